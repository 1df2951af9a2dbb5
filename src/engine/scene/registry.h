#pragma once

#include "engine/scene/scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;

/// Scenes and object templates are C++ that an editor would otherwise have saved. Each file of `content/` registers
/// its own under its scene name or resource path with a static registration, so that folders never touch a shared
/// list:
///
///     const SceneRegistration kLogin{"0Login", Orientation::Portrait, buildLoginScene};
///
/// A scene's build function fills the empty scene; the content layer wraps it in its declarative builder.
///     const TemplateRegistration kFireball{"Prefabs/Skill/Skill_火球", buildFireballTemplate};
using SceneBuildFunction = std::function<void(Scene&)>;
/// Fills a fresh root object (already named "<template>(Clone)") with the template's children and behaviours.
using TemplateBuildFunction = std::function<void(GameObject&)>;

struct SceneRecipe {
    std::string name;
    Orientation orientation;
    SceneBuildFunction build;
};

struct SceneRegistration {
    SceneRegistration(std::string name, Orientation orientation, SceneBuildFunction build);
};

struct TemplateRegistration {
    TemplateRegistration(std::string path, TemplateBuildFunction build);
};

const SceneRecipe* findSceneRecipe(std::string_view name);
const TemplateBuildFunction* findTemplate(std::string_view path);
/// Every registered scene name, sorted.
std::vector<std::string> registeredSceneNames();
std::vector<std::string> registeredTemplatePaths();
/// Scene names and template paths that more than one file registered: the later one wins, which is a mistake.
const std::vector<std::string>& registeredTwice();

} // namespace zorvak
