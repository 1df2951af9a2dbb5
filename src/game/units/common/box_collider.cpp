/*
 * Ties a scene object's box to a shape in the fight's shape world and to an owner number by which
 * the collider can be found. The number is registered at construction; the shape is added on
 * enabling, then switched off and on, moved by sync and removed on destruction.
 */
#include "game/units/common/box_collider.h"

#include "engine/scene/game_object.h"
#include "game/units/common/fight_context.h"

#include <unordered_map>

namespace zorvak {
namespace {

std::unordered_map<OwnerId, BoxCollider*>& directory()
{
    static std::unordered_map<OwnerId, BoxCollider*> colliders;
    return colliders;
}

OwnerId nextOwner()
{
    static OwnerId last = 0;
    // The first number given out is 1, so looking up owner 0 finds nothing.
    return ++last;
}

} // namespace

BoxCollider::BoxCollider(glm::vec2 size, glm::vec2 offset, LayerMask layers)
    : size_(size), offset_(offset), layers_(layers), owner_(nextOwner())
{
    directory()[owner_] = this;
}

BoxCollider::~BoxCollider()
{
    directory().erase(owner_);
}

BoxCollider* BoxCollider::ofOwner(OwnerId owner)
{
    auto found = directory().find(owner);
    return found == directory().end() ? nullptr : found->second;
}

glm::vec2 BoxCollider::center() const
{
    const glm::vec3 position = transform().position();
    return glm::vec2(position.x, position.y) + offset_;
}

Rect BoxCollider::bounds() const
{
    return Rect::centered(center(), size_);
}

void BoxCollider::sync()
{
    // A world kept from an earlier fight is only compared with the current one, not followed.
    if (world_ && shape_ && world_ == fightContext().shapes)
        world_->move(shape_, center());
}

void BoxCollider::onEnable()
{
    ShapeWorld* shapes = fightContext().shapes;
    if (!shapes)
        return;
    if (world_ == shapes && shape_) {
        shapes->setEnabled(shape_, true);
        // The object may have moved while its shape was off.
        sync();
        return;
    }
    world_ = shapes;
    shape_ = shapes->add(Shape::box(center(), size_).ownedBy(owner_).onLayers(layers_));
}

void BoxCollider::onDisable()
{
    if (world_ && shape_ && world_ == fightContext().shapes)
        world_->setEnabled(shape_, false);
}

void BoxCollider::onDestroy()
{
    if (world_ && shape_ && world_ == fightContext().shapes)
        world_->remove(shape_);
    shape_ = {};
    // Erased here so that lookups fail from now on; the destructor's own erase then finds no entry
    // and does nothing.
    directory().erase(owner_);
}

} // namespace zorvak
