/*
 * Turns widget recipes into placed objects. SceneBuilder::place builds the recipe under its parent
 * and then overwrites its anchors, pivot and position, while placeIn goes the same way through a
 * temporary builder on the current scene.
 */
#include "content/builder/scene_builder.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace zorvak {

GameObject& SceneBuilder::canvas(std::string name, int sortOrder)
{
    GameObject& root = world().createObject(std::move(name));
    root.add<Canvas>().setSortOrder(sortOrder);
    return root;
}

GameObject& SceneBuilder::object(std::string name, GameObject* parent)
{
    return world().createObject(std::move(name), parent);
}

GameObject& SceneBuilder::place(GameObject& parent, Anchor anchor, glm::vec2 offset, const Widget& widget)
{
    GameObject& made = widget.buildUnder(parent);
    RectTransform& rect = rectTransformOf(made);
    if (anchor == Anchor::Stretch) {
        rect.setAnchors({0, 0}, {1, 1});
        rect.setPivot({0.5f, 0.5f});
        // With anchors at opposite corners the delta is added to the parent's size: an offset of
        // (10, 20) gives (-20, -40), 10 off each side and 20 off top and bottom.
        rect.setSizeDelta(-2.0f * offset);
        rect.setAnchoredPosition({0, 0});
        return made;
    }
    const glm::vec2 point = anchorPoint(anchor);
    // Read before the anchors change and written back after, so the recipe's own size survives.
    const glm::vec2 size = rect.sizeDelta();
    rect.setAnchor(point);
    rect.setPivot(point);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(offset);
    return made;
}

// The builder lives only while `build` runs, so callbacks made there must not capture it.
SceneEntry::SceneEntry(std::string name, Orientation orientation, void (*build)(SceneBuilder&))
    : registration_(std::move(name), orientation, [build](Scene& scene) {
          SceneBuilder builder(scene);
          build(builder);
      })
{
}

GameObject& placeIn(GameObject& parent, Anchor anchor, glm::vec2 offset, const Widget& widget)
{
    SceneBuilder builder(world().scene());
    return builder.place(parent, anchor, offset, widget);
}

} // namespace zorvak
