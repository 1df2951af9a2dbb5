#pragma once

#include "content/builder/anchor.h"
#include "content/builder/widget.h"
#include "engine/base/orientation.h"
#include "engine/scene/registry.h"

#include <glm/vec2.hpp>

#include <string>

namespace zorvak {

class GameObject;
class Scene;

/// Builds a scene as a picture of its screen: canvases, widgets placed by anchor and offset, world objects.
///
///     void buildLoginScene(SceneBuilder& scene)
///     {
///         GameObject& canvas = scene.canvas();
///         auto& menu = canvas.add<StartMenu>();
///         menu.开始冒险obj = scene.place(canvas, Anchor::Bottom, {0, 220}, primaryButton("开始冒险", [&menu] { ...
///         }));
///     }
class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    Scene& scene() { return scene_; }

    /// A new canvas at the root, spanning the scene's design size, drawn above those of a lower sort order.
    GameObject& canvas(std::string name = "Canvas", int sortOrder = 0);

    /// A new empty object in the world, at the root or under `parent`.
    GameObject& object(std::string name, GameObject* parent = nullptr);

    /// Makes the widget under `parent`, hung at the anchor and moved by `offset` (design pixels, y up). A stretched
    /// widget covers its parent, inset by `offset` on every side.
    GameObject& place(GameObject& parent, Anchor anchor, glm::vec2 offset, const Widget& widget);

private:
    Scene& scene_;
};

/// Places a widget as `SceneBuilder::place` does, from code that has no builder at hand: a template, or a row that
/// a screen makes while it runs.
GameObject& placeIn(GameObject& parent, Anchor anchor, glm::vec2 offset, const Widget& widget);

/// A scene registered by name, built through the builder.
struct SceneEntry {
    SceneEntry(std::string name, Orientation orientation, void (*build)(SceneBuilder&));

private:
    SceneRegistration registration_;
};

} // namespace zorvak
