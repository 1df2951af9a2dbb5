#pragma once

#include "engine/physics/shape.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorvak {

/// A handle to a shape of a ShapeWorld. It stays valid until the shape is removed; a removed slot that is used again
/// gets a new generation, so an old handle never reaches the new shape.
struct ShapeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const ShapeId&) const = default;
};

/// What a query looks at: shapes on any of the layers, enabled ones only, triggers when asked.
struct QueryFilter {
    LayerMask layers = layers::kAll;
    bool triggers = true;
};

struct RayHit {
    ShapeId shape;
    OwnerId owner = 0;
    float distance = 0;
    glm::vec2 point{0, 0};
    glm::vec2 normal{0, 0};
};

/// The colliders of one battlefield and the questions the fight asks of them: what a ray meets, what lies under a
/// point or inside a circle or box, and what a box meets when pushed along a line. It simulates nothing; shapes
/// move only when told to, and every query sees every change made before it, in the same frame.
class ShapeWorld {
public:
    /// Rays asked to go on for ever stop here, far beyond any map.
    static constexpr float kFarthest = 100000;

    ShapeWorld();
    ~ShapeWorld();
    ShapeWorld(const ShapeWorld&) = delete;
    ShapeWorld& operator=(const ShapeWorld&) = delete;

    /// Throws std::invalid_argument for a box or circle without area or with a size that is not a number.
    ShapeId add(const Shape& shape);
    /// False when the shape was already gone.
    bool remove(ShapeId id);
    bool contains(ShapeId id) const;
    std::size_t size() const { return live_; }

    /// The shape as it stands. These throw std::out_of_range for a handle whose shape is gone.
    const Shape& shape(ShapeId id) const;
    void move(ShapeId id, glm::vec2 center);
    void move(ShapeId id, glm::vec2 center, float angleDegrees);
    void setEnabled(ShapeId id, bool enabled);
    /// Replaces the whole shape, keeping its handle.
    void reshape(ShapeId id, const Shape& shape);

    /// The first shape met along the ray, nearest first. A zero direction asks what lies under the origin instead,
    /// triggers included whatever the filter says, as the pick-up of a dragged unit does.
    std::optional<RayHit> rayCast(glm::vec2 origin, glm::vec2 direction, float maxDistance = kFarthest,
                                  QueryFilter filter = {}) const;
    /// Every shape met along the ray, nearest first, ties in the order the shapes were added. A ray whose origin,
    /// direction or length is not a number meets nothing.
    std::vector<RayHit> rayCastAll(glm::vec2 origin, glm::vec2 direction, float maxDistance = kFarthest,
                                   QueryFilter filter = {}) const;

    /// Shapes that share a point with the probe, in the order they were added.
    std::vector<ShapeId> overlap(const Shape& probe, QueryFilter filter = {}) const;
    std::vector<ShapeId> overlapPoint(glm::vec2 point, QueryFilter filter = {}) const;
    std::vector<ShapeId> overlapCircle(glm::vec2 center, float radius, QueryFilter filter = {}) const;
    std::vector<ShapeId> overlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees = 0,
                                    QueryFilter filter = {}) const;

    /// The first shape that a box meets when pushed from its centre along the direction; with no direction, the
    /// first the box overlaps. Throws std::invalid_argument for a box without area.
    std::optional<RayHit> boxCast(glm::vec2 center, glm::vec2 size, float angleDegrees, glm::vec2 direction,
                                  float maxDistance = kFarthest, QueryFilter filter = {}) const;

    /// Calls back for every shape passing the filter whose bounds may touch the area; the callback makes any exact
    /// test itself. This is what the path grids scan with. Adding or removing shapes from the callback is not
    /// allowed.
    void forEachNear(const Rect& area, QueryFilter filter,
                     const std::function<void(ShapeId, const Shape&)>& visit) const;

private:
    struct Slot;
    struct Tree;

    const Slot& slotOf(ShapeId id) const;
    Slot& slotOf(ShapeId id);
    void refit(Slot& slot);
    bool passes(const Slot& slot, QueryFilter filter) const;
    std::vector<RayHit> pointHits(glm::vec2 point, LayerMask layers) const;
    void castRay(glm::vec2 origin, glm::vec2 direction, float maxDistance, QueryFilter filter,
                 std::vector<RayHit>& hits) const;
    void castBox(const Shape& probe, glm::vec2 direction, float maxDistance, QueryFilter filter,
                 std::vector<RayHit>& hits) const;
    void sortHits(std::vector<RayHit>& hits) const;
    template <class Visit>
    void query(const Rect& area, QueryFilter filter, Visit&& visit) const;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::unique_ptr<Tree> tree_;
    std::size_t live_ = 0;
};

} // namespace zorvak
