#pragma once

// Drag-to-place: before a fight starts the player drags the own units (hero roots and squad roots) about the
// battlefield. A unit that overlaps anything else - another unit of either side, scenery, an obstacle that marks
// forbidden ground - turns red and, when let go or when the fight starts, snaps back to the last spot where it
// overlapped nothing. Once the fight runs nothing can be dragged.
//
// It hears the pointer through the input system: a press that no widget takes goes to the battlefield object under
// it (the world-press hook of `world_point.h`), and the controller picks that object up when it is one of the
// player's. Several controllers may stand in one scene (one per wave); one press is held by one of them only.

#include "engine/base/color.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <string>

namespace zorvak {

class BoxCollider;
class GameObject;
class SpriteRenderer;

class SpriteDragger : public Behaviour, public PointerWatcher {
public:
    static constexpr float kSquadProbeRadius = 0.8f;
    static constexpr float kUnitProbeRadius = 0.1f;

    /// In a tournament round, the side of the map the player holds: "左" or "右".
    std::string curMePos = "左";

    /// The fight starts: a red unit goes back to its last free spot with its colour from before the drag.
    void Go();
    bool isDeploymentPhase() const;
    bool isDragging() const { return isDragging_; }
    bool isRed() const { return isRed_; }
    GameObject* draggedObject() const { return draggedObject_.get(); }

    bool IsValidDragTarget(const GameObject& target) const;
    /// A unit that this controller would pick up now.
    bool canPickUp(const GameObject& target) const;

    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;

    std::string_view typeName() const override { return "SpriteDragger"; }

protected:
    void onEnable() override;
    void onFrame() override;

private:
    void HandleDragStart(const PointerEvent& event);
    void HandleDrag(const PointerEvent& event);
    void HandleDragEnd();
    void CheckForCollisionsAndChangeColor(glm::vec3 position);
    bool overlapsSomethingElse(GameObject& unit, glm::vec3 position) const;
    void clear();

    glm::vec3 offset_{0, 0, 0};
    bool isDragging_ = false;
    Ref<GameObject> draggedObject_;
    Color originalColor_ = palette::kWhite;
    glm::vec3 src_pos_{0, 0, 0};
    bool isRed_ = false;
    int pointerId_ = -1;
};

/// The unit's own sprite, else its first child's (squad roots carry theirs on the soldiers); nullptr for none.
SpriteRenderer* unitSpriteOf(GameObject& unit);
/// The unit's collider by the same rule.
BoxCollider* unitColliderOf(GameObject& unit);

} // namespace zorvak
