/*
 * Lets the player move units about the field before the fight starts. A press that hits no UI
 * picks up its target if canPickUp allows it; moves of the same pointer place the unit, test it
 * for overlaps and store each free spot in src_pos_. Release keeps a free position and sends a
 * blocked unit back to the stored one. The holder is shared by all controllers, so one drags at a
 * time, and each way out of a drag ends in clear(), which gives the holder up.
 */
#include "game/units/view/sprite_dragger.h"

#include "engine/physics/shape_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/state/constant.h"
#include "game/core/state/play_type.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/units/view/world_point.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr std::string_view kSquadTag = "P1_Group";
constexpr std::string_view kLeft = "左";
constexpr std::string_view kRight = "右";
constexpr Color kBlocked{1, 0, 0, 1};

/// The controller holding a drag now: one press belongs to one controller.
Ref<SpriteDragger>& holder()
{
    static Ref<SpriteDragger> dragging;
    return dragging;
}

bool isWithin(const GameObject* object, const GameObject& ancestor)
{
    for (; object; object = object->parent())
        if (object == &ancestor)
            return true;
    return false;
}

/// The unit's own behaviour of the type, else its first child's.
template <class T>
T* ownOrFirstChild(GameObject& unit)
{
    // Only the first child is tried, not deeper ones, so a squad root without the component is
    // represented by its first soldier.
    if (T* own = unit.get<T>())
        return own;
    return unit.childCount() > 0 ? unit.child(0).get<T>() : nullptr;
}

/// A squad root that carries a sprite of its own carries a blank one, so its soldiers show the tint with it.
void tintSoldiers(GameObject& unit, Color color)
{
    if (!unit.compareTag(kSquadTag) || !unit.get<SpriteRenderer>())
        return;
    for (const auto& soldier : unit.children())
        if (auto* sprite = soldier->get<SpriteRenderer>())
            sprite->color = color;
}

glm::vec3 withoutDepth(glm::vec2 point)
{
    return {point.x, point.y, 0};
}

} // namespace

SpriteRenderer* unitSpriteOf(GameObject& unit)
{
    return ownOrFirstChild<SpriteRenderer>(unit);
}

BoxCollider* unitColliderOf(GameObject& unit)
{
    return ownOrFirstChild<BoxCollider>(unit);
}

void SpriteDragger::onEnable()
{
    connectWorldPress();
}

bool SpriteDragger::isDeploymentPhase() const
{
    return !Constant::isFightStart;
}

bool SpriteDragger::IsValidDragTarget(const GameObject& target) const
{
    // Outside the tournament, or on its left half, a squad root or a parentless "P1" unit may be
    // dragged; the parent test keeps a soldier from being pulled out of its squad. On the right
    // half it is "P2" units, and with any other position nothing.
    if (currentPlayType() != PlayType::锦标赛模式 || curMePos == kLeft)
        return target.compareTag(kSquadTag) || (target.compareTag("P1") && !target.parent());
    if (curMePos == kRight)
        return target.compareTag("P2");
    return false;
}

bool SpriteDragger::canPickUp(const GameObject& target) const
{
    if (!isActiveAndEnabled() || !isDeploymentPhase())
        return false;
    // A holder that no longer exists tests false and blocks nobody.
    const bool heldElsewhere = holder() && holder().get() != this;
    if (heldElsewhere)
        return false;
    // A squad root may lack a sprite of its own, so its tag is enough.
    const bool shaped = target.compareTag(kSquadTag) || target.get<SpriteRenderer>();
    return shaped && IsValidDragTarget(target);
}

void SpriteDragger::onFrame()
{
    // This only lets go and leaves the unit where it is. Go() needs the drag state to send a
    // blocked unit back, so it has to run before this does.
    if (!isDeploymentPhase())
        clear();
}

void SpriteDragger::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    if (!isDeploymentPhase())
        return;
    if (event.phase == PointerPhase::Down && hits.empty() && !isDragging_)
        HandleDragStart(event);
    else if (event.phase == PointerPhase::Move && isDragging_ && event.pointerId == pointerId_)
        HandleDrag(event);
    else if (event.phase == PointerPhase::Up && isDragging_ && event.pointerId == pointerId_)
        HandleDragEnd();
}

void SpriteDragger::HandleDragStart(const PointerEvent& event)
{
    logInfo("HandleDragStart");
    GameObject* target = event.pressTarget;
    if (!target || !canPickUp(*target))
        return;
    const glm::vec3 point = withoutDepth(worldPointOf(event.position));
    draggedObject_ = Ref<GameObject>(*target);
    // Keeps the unit from jumping to the pointer: a unit at (3, 2) pressed at (2.5, 1.8) has the
    // offset (0.5, 0.2), and a pointer at (4, 3) then puts it at (4.5, 3.2).
    offset_ = target->transform().position() - point;
    isDragging_ = true;
    pointerId_ = event.pointerId;
    // The first place to return to, in case the drag never crosses a free spot.
    src_pos_ = target->transform().position();
    if (const SpriteRenderer* sprite = unitSpriteOf(*target))
        originalColor_ = sprite->color;
    holder() = Ref<SpriteDragger>(*this);
    logInfo("抓住了对象: {}", target->name());
}

void SpriteDragger::HandleDrag(const PointerEvent& event)
{
    if (!draggedObject_) {
        clear();
        return;
    }
    glm::vec3 position = withoutDepth(worldPointOf(event.position)) + offset_;
    // The press point has depth 0, so the offset carries the unit's own depth; it is dropped here.
    position.z = 0;
    draggedObject_->transform().setPosition(position);
    CheckForCollisionsAndChangeColor(position);
}

void SpriteDragger::CheckForCollisionsAndChangeColor(glm::vec3 position)
{
    GameObject& unit = *draggedObject_;
    // The unit already stands at the new position, which the collider test relies on; the position
    // argument serves only the circle probe.
    isRed_ = overlapsSomethingElse(unit, position);
    if (!isRed_)
        src_pos_ = unit.transform().position();
    if (SpriteRenderer* sprite = unitSpriteOf(unit))
        sprite->color = isRed_ ? kBlocked : palette::kWhite;
    tintSoldiers(unit, isRed_ ? kBlocked : palette::kWhite);
}

bool SpriteDragger::overlapsSomethingElse(GameObject& unit, glm::vec3 position) const
{
    const ShapeWorld* shapes = fightContext().shapes;
    if (!shapes)
        return false;
    std::vector<ShapeId> candidates;
    if (BoxCollider* collider = unitColliderOf(unit)) {
        // The unit was moved just before, so the collider is brought up to date before its bounds
        // are read.
        collider->sync();
        const Rect bounds = collider->bounds();
        candidates = shapes->overlapBox(bounds.center(), bounds.size());
    } else {
        const float radius = unit.compareTag(kSquadTag) ? kSquadProbeRadius : kUnitProbeRadius;
        candidates = shapes->overlapCircle({position.x, position.y}, radius);
    }
    for (ShapeId id : candidates) {
        const BoxCollider* other = BoxCollider::ofOwner(shapes->shape(id).owner);
        const GameObject* owner = other && other->hasObject() ? &other->object() : nullptr;
        // Relation counts both ways: a dragged squad ignores its own soldiers' shapes, and a
        // dragged child ignores those of its ancestors. A shape whose owner cannot be found is
        // unrelated and blocks.
        const bool related = owner && (isWithin(owner, unit) || isWithin(&unit, *owner));
        if (!related)
            return true;
    }
    return false;
}

void SpriteDragger::HandleDragEnd()
{
    if (GameObject* unit = draggedObject_.get()) {
        // A press released without a move was never tested, so it is not red and the unit stays in
        // place.
        if (isRed_)
            unit->transform().setPosition(src_pos_);
        else
            src_pos_ = unit->transform().position();
        // Either branch may leave the collider behind the unit; later overlap tests need it at the
        // final place.
        if (BoxCollider* collider = unitColliderOf(*unit))
            collider->sync();
        if (SpriteRenderer* sprite = unitSpriteOf(*unit))
            sprite->color = palette::kWhite;
        tintSoldiers(*unit, palette::kWhite);
    }
    clear();
}

void SpriteDragger::Go()
{
    GameObject* unit = draggedObject_.get();
    // Only a blocked unit is sent back, with its colour from the pick-up; one on a free spot stays
    // there and the drag simply ends.
    if (unit && isDragging_ && isRed_) {
        if (SpriteRenderer* sprite = unitSpriteOf(*unit))
            sprite->color = originalColor_;
        tintSoldiers(*unit, palette::kWhite);
        unit->transform().setPosition(src_pos_);
        if (BoxCollider* collider = unitColliderOf(*unit))
            collider->sync();
    }
    clear();
}

void SpriteDragger::clear()
{
    draggedObject_.reset();
    isDragging_ = false;
    isRed_ = false;
    pointerId_ = -1;
    // Once the fight has started each enabled controller clears itself every frame; without this
    // test one could drop another's claim.
    if (holder().get() == this)
        holder().reset();
}

} // namespace zorvak
