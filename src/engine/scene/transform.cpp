/*
 * Converts between an object's local frame and the world by recursing through the parents. A point
 * going out is scaled, turned and shifted at each level, innermost first; coming back, the same
 * steps are undone from the root down. The setters store only local values, so a world value given
 * to them holds until an ancestor changes.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

glm::vec2 turned(glm::vec2 v, float degrees)
{
    const float radians = degrees * kRadiansPerDegree;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

const Transform* Transform::parentTransform() const
{
    const GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const
{
    const glm::vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    const glm::vec2 placed = turned(scaled, localRotation_);
    // With position (10, 0), rotation 90 and scale 2, the local point (1, 0) becomes (2, 0), then
    // (0, 2), then (10, 2).
    const glm::vec3 inParent{placed.x + localPosition_.x, placed.y + localPosition_.y,
                             local.z * localScale_.z + localPosition_.z};
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(inParent) : inParent;
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const
{
    const Transform* parent = parentTransform();
    const glm::vec3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    const glm::vec2 unplaced = turned({inParent.x - localPosition_.x, inParent.y - localPosition_.y}, -localRotation_);
    // A zero scale flattens an axis and can't be undone, so that axis reads 0 instead of infinity
    // or NaN.
    auto divide = [](float value, float scale) { return scale == 0 ? 0.0f : value / scale; };
    return {divide(unplaced.x, localScale_.x), divide(unplaced.y, localScale_.y),
            divide(inParent.z - localPosition_.z, localScale_.z)};
}

glm::vec3 Transform::position() const
{
    const Transform* parent = parentTransform();
    // Starts at the parent: an object's own turn and scale don't move its origin.
    return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(glm::vec3 position)
{
    const Transform* parent = parentTransform();
    localPosition_ = parent ? parent->inverseTransformPoint(position) : position;
}

float Transform::rotation() const
{
    const Transform* parent = parentTransform();
    // The sum isn't wrapped: 350 under a parent at 20 gives 370.
    return parent ? parent->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float degrees)
{
    const Transform* parent = parentTransform();
    localRotation_ = parent ? degrees - parent->rotation() : degrees;
}

glm::vec3 Transform::lossyScale() const
{
    const Transform* parent = parentTransform();
    return parent ? parent->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::right() const
{
    // Uses the rotation alone, so a negative scale doesn't flip the axis.
    const glm::vec2 axis = turned({1, 0}, rotation());
    return {axis.x, axis.y, 0};
}

glm::vec3 Transform::up() const
{
    const glm::vec2 axis = turned({0, 1}, rotation());
    return {axis.x, axis.y, 0};
}

} // namespace zorvak
