#pragma once

#include "engine/base/rect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

namespace zorvak {

/// A collider of the battlefield as the shape queries see it: a unit's box, a tree's trunk, a fissure piece, the
/// circle of a squad. Shapes live in the plane of the map; z plays no part in any query. The owner is whatever
/// scene object the shape stands for, kept as an opaque number so that this layer knows nothing of scenes.
enum class ShapeKind : std::uint8_t { Box, Circle, Point };

/// A set of layers, one bit each. Queries and grid scans pick the layers they look at.
using LayerMask = std::uint32_t;
using OwnerId = std::uint64_t;

namespace layers {
inline constexpr LayerMask kDefault = 1u << 0;
/// Shapes that the path grids treat as impassable.
inline constexpr LayerMask kObstacle = 1u << 1;
inline constexpr LayerMask kAll = ~LayerMask{0};
} // namespace layers

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec2 center{0, 0};
    /// Full width and height of a box before it is turned.
    glm::vec2 size{1, 1};
    float radius = 0.5f;
    /// Counter-clockwise turn of a box about its centre, with y up.
    float angleDegrees = 0;
    OwnerId owner = 0;
    LayerMask layers = layers::kDefault;
    /// A trigger notices what enters it but blocks nothing; queries may leave triggers out.
    bool trigger = false;
    bool enabled = true;

    static Shape box(glm::vec2 center, glm::vec2 size, float angleDegrees = 0);
    static Shape circle(glm::vec2 center, float radius);
    static Shape point(glm::vec2 at);

    Shape& ownedBy(OwnerId id);
    Shape& onLayers(LayerMask mask);
    Shape& asTrigger(bool isTrigger = true);
};

/// The smallest axis-aligned rectangle holding the shape.
Rect boundsOf(const Shape& shape);

/// True when the two shapes share at least one point; shapes that only touch overlap.
bool shapesOverlap(const Shape& a, const Shape& b);

/// True when the point lies inside the shape or on its edge.
bool shapeContains(const Shape& shape, glm::vec2 point);

/// Where a ray or a moving shape first meets a shape: the distance travelled, the meeting point and the outward
/// normal of the shape that was met there.
struct ContactHit {
    float distance = 0;
    glm::vec2 point{0, 0};
    glm::vec2 normal{0, 0};
};

/// The ray from origin along a unit direction, up to maxDistance. A ray that starts inside the shape meets it at
/// once, at distance 0, with the normal facing back along the ray.
std::optional<ContactHit> rayCastShape(const Shape& shape, glm::vec2 origin, glm::vec2 direction, float maxDistance);

/// The shape `moving` swept along a unit direction, up to maxDistance, against `target`. Shapes that overlap
/// already meet at distance 0, at the moving shape's centre.
std::optional<ContactHit> castShape(const Shape& moving, glm::vec2 direction, float maxDistance, const Shape& target);

} // namespace zorvak
