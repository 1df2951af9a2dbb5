/*
 * Answers geometric questions about boxes, circles and points: bounds, overlap, containment, ray
 * casts and shape casts. Simple pairs and rays are worked out directly, with turned boxes handled
 * by moving the question into the box's own frame. Overlaps of two boxes or with a turned box, and
 * shape casts, go through Hull to Box2D's distance routines. Hull corners are already in world
 * space, so the transforms passed along are identities. Cast directions are expected to have unit
 * length, because distances are measured along them.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvak {
namespace {

/// Shapes closer than this count as touching, which absorbs the rounding of turned boxes.
constexpr float kTouchTolerance = 1e-5f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Ray components smaller than this count as parallel to a face, which keeps the slab test from
// dividing by almost zero.
constexpr float kParallel = 1e-12f;

/// A shape as Box2D's distance routines take it: a convex hull of up to four corners grown by a radius.
struct Hull {
    std::array<b2Vec2, 4> corners{};
    int count = 0;
    float radius = 0;

    // The proxy points at this hull's corners and does not copy them, so the hull must outlive it.
    b2DistanceProxy proxy() const
    {
        b2DistanceProxy result;
        result.Set(corners.data(), count, radius);
        return result;
    }
};

b2Vec2 toBox2d(glm::vec2 v)
{
    return {v.x, v.y};
}

glm::vec2 fromBox2d(b2Vec2 v)
{
    return {v.x, v.y};
}

glm::vec2 rotated(glm::vec2 v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float angleRadians(const Shape& shape)
{
    return shape.angleDegrees * kDegreesToRadians;
}

Hull hullOf(const Shape& shape)
{
    Hull hull;
    // A circle is one corner grown by its radius, and a point is the same with radius 0.
    if (shape.kind != ShapeKind::Box) {
        hull.corners[0] = toBox2d(shape.center);
        hull.count = 1;
        hull.radius = shape.kind == ShapeKind::Circle ? shape.radius : 0.0f;
        return hull;
    }
    const glm::vec2 half = shape.size / 2.0f;
    // The corners run counter-clockwise from the lower left.
    const std::array<glm::vec2, 4> local{{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    for (std::size_t i = 0; i < local.size(); ++i)
        hull.corners[i] = toBox2d(shape.center + rotated(local[i], angleRadians(shape)));
    hull.count = 4;
    return hull;
}

/// The point in the box's own frame, where the box is axis-aligned round the origin.
glm::vec2 toBoxFrame(const Shape& box, glm::vec2 point)
{
    return rotated(point - box.center, -angleRadians(box));
}

// A direction is turned but not shifted by the centre, unlike a point.
glm::vec2 fromBoxFrame(const Shape& box, glm::vec2 direction)
{
    return rotated(direction, angleRadians(box));
}

// A cast that begins in contact has no entry face, so its normal simply faces back along the cast.
ContactHit startInside(glm::vec2 origin, glm::vec2 direction)
{
    return {.distance = 0, .point = origin, .normal = -direction};
}

/// Slab test in the box's own frame; the normal is that of the face the ray enters through.
std::optional<ContactHit> rayCastBox(const Shape& box, glm::vec2 origin, glm::vec2 direction, float maxDistance)
{
    const glm::vec2 start = toBoxFrame(box, origin);
    const glm::vec2 along = rotated(direction, -angleRadians(box));
    const glm::vec2 half = box.size / 2.0f;
    // The ray is inside the box between the latest entry and the earliest exit over both axes. For
    // a 2 by 2 box at the origin and a ray from (-3, 0) along +x, the x slab gives 2 and 4 and the
    // y slab is parallel and holds the start, so the hit is at distance 2 with normal (-1, 0).
    float enter = 0;
    float leave = maxDistance;
    glm::vec2 normal{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(along[axis]) < kParallel) {
            // A parallel ray stays on its side of the slab, so one that starts outside never
            // enters.
            if (std::abs(start[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        float near = (-half[axis] - start[axis]) / along[axis];
        float far = (half[axis] - start[axis]) / along[axis];
        float side = -1;
        // Along a negative direction the ray meets the high face first, so the two distances and
        // the normal's sign change over.
        if (near > far) {
            std::swap(near, far);
            side = 1;
        }
        if (near > enter) {
            enter = near;
            normal = {0, 0};
            normal[axis] = side;
        }
        // A box behind the origin has a negative exit, which falls below the entry of at least 0
        // and is rejected.
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    // No face was entered past distance 0, so the ray starts in the box or on its edge.
    if (normal == glm::vec2{0, 0})
        return startInside(origin, direction);
    return ContactHit{.distance = enter, .point = origin + direction * enter, .normal = fromBoxFrame(box, normal)};
}

std::optional<ContactHit> rayCastCircle(glm::vec2 center, float radius, glm::vec2 origin, glm::vec2 direction,
                                        float maxDistance)
{
    const glm::vec2 offset = origin - center;
    // The squared distance to the centre less the squared radius: zero or less means the origin is
    // in the circle or on its rim.
    const float startGap = glm::dot(offset, offset) - radius * radius;
    if (startGap <= 0)
        return startInside(origin, direction);
    const float along = glm::dot(offset, direction);
    // Solves for where the ray meets the rim, which holds for a direction of length 1. With radius
    // 1 and an offset of (-3, 0) along +x, the gap is 8, along is -3 and the discriminant 1, so
    // the nearer meeting is at 3 - 1 = 2.
    const float discriminant = along * along - startGap;
    // An outside ray that heads away from the centre, or whose line passes beside the circle,
    // cannot hit.
    if (along > 0 || discriminant < 0)
        return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    if (distance > maxDistance)
        return std::nullopt;
    const glm::vec2 point = origin + direction * distance;
    const glm::vec2 outward = point - center;
    const float length = glm::length(outward);
    return ContactHit{.distance = distance, .point = point, .normal = length > 0 ? outward / length : -direction};
}

/// A point is met when the ray passes it within the touch tolerance.
std::optional<ContactHit> rayCastPoint(glm::vec2 at, glm::vec2 origin, glm::vec2 direction, float maxDistance)
{
    // Clamping keeps the closest point on the ray's own stretch, so a point behind the origin is
    // measured from the origin.
    const float distance = std::clamp(glm::dot(at - origin, direction), 0.0f, maxDistance);
    const glm::vec2 closest = origin + direction * distance;
    if (glm::distance(closest, at) > kTouchTolerance)
        return std::nullopt;
    return ContactHit{.distance = distance, .point = at, .normal = -direction};
}

} // namespace

Shape Shape::box(glm::vec2 center, glm::vec2 size, float angleDegrees)
{
    return {.kind = ShapeKind::Box, .center = center, .size = size, .angleDegrees = angleDegrees};
}

Shape Shape::circle(glm::vec2 center, float radius)
{
    return {.kind = ShapeKind::Circle, .center = center, .radius = radius};
}

Shape Shape::point(glm::vec2 at)
{
    return {.kind = ShapeKind::Point, .center = at, .radius = 0};
}

// Changes the shape in place and returns it, as the next two setters do, so the calls can be
// chained.
Shape& Shape::ownedBy(OwnerId id)
{
    owner = id;
    return *this;
}

Shape& Shape::onLayers(LayerMask mask)
{
    layers = mask;
    return *this;
}

Shape& Shape::asTrigger(bool isTrigger)
{
    trigger = isTrigger;
    return *this;
}

Rect boundsOf(const Shape& shape)
{
    const Hull hull = hullOf(shape);
    glm::vec2 low = fromBox2d(hull.corners[0]);
    glm::vec2 high = low;
    for (int i = 1; i < hull.count; ++i) {
        low = glm::min(low, fromBox2d(hull.corners[i]));
        high = glm::max(high, fromBox2d(hull.corners[i]));
    }
    const glm::vec2 grow{hull.radius, hull.radius};
    // The radius widens both sides: a circle of radius 1 at (3, 4) gives a corner at (2, 3) and a
    // size of 2 by 2.
    return {low.x - grow.x, low.y - grow.y, high.x - low.x + 2 * grow.x, high.y - low.y + 2 * grow.y};
}

namespace {

/// The common questions of grid scans, answered without the general routine.
std::optional<bool> roundOverlap(const Shape& round, const Shape& other)
{
    const float radius = round.kind == ShapeKind::Circle ? round.radius : 0.0f;
    if (other.kind != ShapeKind::Box) {
        const float otherRadius = other.kind == ShapeKind::Circle ? other.radius : 0.0f;
        return glm::distance(round.center, other.center) <= radius + otherRadius + kTouchTolerance;
    }
    // Clamping to the box works along the world axes, so a turned box is left to the general
    // routine.
    if (other.angleDegrees != 0)
        return std::nullopt;
    const glm::vec2 half = other.size / 2.0f;
    // The box's nearest point to the centre, or the centre itself when it lies inside. For a 2 by
    // 2 box at the origin and a centre at (2, 0) this is (1, 0), so a radius of 1 just touches.
    const glm::vec2 closest = glm::clamp(round.center, other.center - half, other.center + half);
    return glm::distance(round.center, closest) <= radius + kTouchTolerance;
}

} // namespace

bool shapesOverlap(const Shape& a, const Shape& b)
{
    std::optional<bool> quick;
    // The first argument of roundOverlap must not be a box, hence the swapped order below. Two
    // boxes get no quick answer.
    if (a.kind != ShapeKind::Box)
        quick = roundOverlap(a, b);
    else if (b.kind != ShapeKind::Box)
        quick = roundOverlap(b, a);
    if (quick)
        return *quick;
    const Hull hullA = hullOf(a);
    const Hull hullB = hullOf(b);
    b2DistanceInput input;
    input.proxyA = hullA.proxy();
    input.proxyB = hullB.proxy();
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The distance is taken between the bare hulls; the radii are added in the comparison below,
    // together with the tolerance.
    input.useRadii = false;
    b2SimplexCache cache;
    // A count of zero tells Box2D that there is no earlier result to start from.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= hullA.radius + hullB.radius + kTouchTolerance;
}

bool shapeContains(const Shape& shape, glm::vec2 point)
{
    switch (shape.kind) {
    case ShapeKind::Box: {
        // Taking absolute values folds the four quarters of the box into one, so one corner is
        // enough to compare with.
        const glm::vec2 local = glm::abs(toBoxFrame(shape, point));
        const glm::vec2 half = shape.size / 2.0f;
        return local.x <= half.x + kTouchTolerance && local.y <= half.y + kTouchTolerance;
    }
    case ShapeKind::Circle:
        return glm::distance(point, shape.center) <= shape.radius + kTouchTolerance;
    case ShapeKind::Point:
        return glm::distance(point, shape.center) <= kTouchTolerance;
    }
    return false;
}

std::optional<ContactHit> rayCastShape(const Shape& shape, glm::vec2 origin, glm::vec2 direction, float maxDistance)
{
    switch (shape.kind) {
    case ShapeKind::Box:
        return rayCastBox(shape, origin, direction, maxDistance);
    case ShapeKind::Circle:
        return rayCastCircle(shape.center, shape.radius, origin, direction, maxDistance);
    case ShapeKind::Point:
        return rayCastPoint(shape.center, origin, direction, maxDistance);
    }
    return std::nullopt;
}

std::optional<ContactHit> castShape(const Shape& moving, glm::vec2 direction, float maxDistance, const Shape& target)
{
    // Box2D's shape cast reports no hit for shapes that overlap at the start, so that case is
    // answered first.
    if (shapesOverlap(moving, target))
        return startInside(moving.center, direction);
    const Hull targetHull = hullOf(target);
    const Hull movingHull = hullOf(moving);
    b2ShapeCastInput input;
    input.proxyA = targetHull.proxy();
    input.proxyB = movingHull.proxy();
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The target stands still as A while the moving shape, as B, carries the whole translation.
    input.translationB = toBox2d(direction * maxDistance);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input))
        return std::nullopt;
    // Lambda is the fraction of the translation covered at contact: 0.25 of a maximum of 8 is a
    // distance of 2.
    return ContactHit{
        .distance = output.lambda * maxDistance, .point = fromBox2d(output.point), .normal = fromBox2d(output.normal)};
}

} // namespace zorvak
