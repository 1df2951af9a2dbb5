/*
 * Keeps shapes in a vector of slots and answers spatial queries in two steps: a Box2D dynamic tree
 * picks candidates by their bounds, then the exact tests of shape.h decide. The tree's leaves
 * carry slot indices, which lead back to the shape and its handle. Adding, removing and reshaping
 * change slot and leaf together, while enabling only sets a flag that the filter reads. Overlaps
 * and casts gather their results and then sort them, because the tree hands out candidates in an
 * order of its own.
 */
#include "engine/physics/shape_world.h"

#include <box2d/b2_dynamic_tree.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace zorvak {
namespace {

/// A direction shorter than this counts as none.
constexpr float kNoDirection = 1e-6f;

// Turns corner and size into two corners: x 2, y 3, width 4, height 5 becomes (2, 3) to (6, 8).
b2AABB toBox2d(const Rect& area)
{
    b2AABB box;
    box.lowerBound = {area.x, area.y};
    box.upperBound = {area.x + area.width, area.y + area.height};
    return box;
}

Rect merged(const Rect& a, const Rect& b)
{
    const glm::vec2 low = glm::min(a.min(), b.min());
    const glm::vec2 high = glm::max(a.max(), b.max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool finite(glm::vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

void validate(const Shape& shape)
{
    // The comparison with 0 already fails for NaN; the finite test is there for infinity. A point
    // passes whatever its size and radius hold.
    const bool sized = shape.kind != ShapeKind::Box || (shape.size.x > 0 && shape.size.y > 0 && finite(shape.size));
    const bool round = shape.kind != ShapeKind::Circle || (shape.radius > 0 && std::isfinite(shape.radius));
    if (!sized || !round || !finite(shape.center) || !std::isfinite(shape.angleDegrees))
        throw std::invalid_argument("a shape needs a finite position and an area");
}

// The pointer holds the slot's number, not its address, because growing the vector moves the
// slots. Slot 0 becomes a null pointer, which is fine since it is never dereferenced.
void* slotData(std::uint32_t slot)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(slot));
}

std::uint32_t dataSlot(void* data)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data));
}

RayHit hitOn(ShapeId id, const Shape& shape, const ContactHit& contact)
{
    return {.shape = id,
            .owner = shape.owner,
            .distance = contact.distance,
            .point = contact.point,
            .normal = contact.normal};
}

} // namespace

struct ShapeWorld::Slot {
    Shape shape;
    // The shape's leaf in the tree, or b2_nullNode while the slot is free.
    std::int32_t proxy = b2_nullNode;
    // Survives removal and goes up at each reuse. The first shape in a slot gets 1, so a handle
    // with generation 0 matches no live shape.
    std::uint32_t generation = 0;
    /// Counts additions, so that results can keep the order in which shapes were added.
    std::uint64_t serial = 0;
    bool used = false;
};

struct ShapeWorld::Tree {
    b2DynamicTree tree;
    std::uint64_t nextSerial = 1;
};

ShapeWorld::ShapeWorld() : tree_(std::make_unique<Tree>()) {}

// Defined here, where Slot and Tree are complete, as destroying the vector and the unique_ptr
// requires.
ShapeWorld::~ShapeWorld() = default;

ShapeId ShapeWorld::add(const Shape& shape)
{
    validate(shape);
    std::uint32_t index = static_cast<std::uint32_t>(slots_.size());
    if (freeSlots_.empty()) {
        slots_.emplace_back();
    } else {
        // The slot freed last is reused first, so slot numbers say nothing about age; the serial
        // does.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.shape = shape;
    // If slot 3 held generation 1 and was freed, its next shape gets {3, 2}, and the old handle
    // {3, 1} fails in contains().
    slot.generation += 1;
    slot.serial = tree_->nextSerial++;
    slot.used = true;
    slot.proxy = tree_->tree.CreateProxy(toBox2d(boundsOf(shape)), slotData(index));
    ++live_;
    return {index, slot.generation};
}

bool ShapeWorld::remove(ShapeId id)
{
    if (!contains(id))
        return false;
    Slot& slot = slots_[id.slot];
    tree_->tree.DestroyProxy(slot.proxy);
    // The slot stays in the vector, so other handles keep their indices and the generation is
    // still there for the next add().
    slot.proxy = b2_nullNode;
    slot.used = false;
    freeSlots_.push_back(id.slot);
    --live_;
    return true;
}

bool ShapeWorld::contains(ShapeId id) const
{
    return id.slot < slots_.size() && slots_[id.slot].used && slots_[id.slot].generation == id.generation;
}

const ShapeWorld::Slot& ShapeWorld::slotOf(ShapeId id) const
{
    if (!contains(id))
        throw std::out_of_range("the shape is gone");
    return slots_[id.slot];
}

ShapeWorld::Slot& ShapeWorld::slotOf(ShapeId id)
{
    // Casting const away is sound here because this overload runs only on a world that is not
    // const itself.
    return const_cast<Slot&>(std::as_const(*this).slotOf(id));
}

const Shape& ShapeWorld::shape(ShapeId id) const
{
    return slotOf(id).shape;
}

void ShapeWorld::move(ShapeId id, glm::vec2 center)
{
    move(id, center, shape(id).angleDegrees);
}

void ShapeWorld::move(ShapeId id, glm::vec2 center, float angleDegrees)
{
    // Works on a copy, so a position that validate() refuses leaves the stored shape as it was.
    Shape moved = shape(id);
    moved.center = center;
    moved.angleDegrees = angleDegrees;
    reshape(id, moved);
}

void ShapeWorld::setEnabled(ShapeId id, bool enabled)
{
    // The leaf stays in the tree; passes() skips a disabled shape, so switching it back on needs
    // no insertion.
    slotOf(id).shape.enabled = enabled;
}

void ShapeWorld::reshape(ShapeId id, const Shape& shape)
{
    validate(shape);
    Slot& slot = slotOf(id);
    // Must be taken before the old centre is overwritten. Box2D uses it to stretch the leaf's box
    // ahead along the motion, which saves reinsertions while a shape keeps moving.
    const glm::vec2 displacement = shape.center - slot.shape.center;
    slot.shape = shape;
    tree_->tree.MoveProxy(slot.proxy, toBox2d(boundsOf(shape)), {displacement.x, displacement.y});
}

bool ShapeWorld::passes(const Slot& slot, QueryFilter filter) const
{
    const Shape& shape = slot.shape;
    return shape.enabled && (shape.layers & filter.layers) != 0 && (filter.triggers || !shape.trigger);
}

template <class Visit>
void ShapeWorld::query(const Rect& area, QueryFilter filter, Visit&& visit) const
{
    // The tree calls QueryCallback for each leaf whose box touches the area. Those boxes are
    // padded, so a visited shape may lie slightly outside it.
    struct Callback {
        const ShapeWorld& world;
        QueryFilter filter;
        Visit& visit;

        bool QueryCallback(std::int32_t proxy)
        {
            const std::uint32_t index = dataSlot(world.tree_->tree.GetUserData(proxy));
            const Slot& slot = world.slots_[index];
            if (world.passes(slot, filter))
                visit(ShapeId{index, slot.generation}, slot);
            // Returning false would end the walk at this leaf.
            return true;
        }
    };
    Callback callback{*this, filter, visit};
    tree_->tree.Query(&callback, toBox2d(area));
}

void ShapeWorld::forEachNear(const Rect& area, QueryFilter filter,
                             const std::function<void(ShapeId, const Shape&)>& visit) const
{
    // The visitor gets a reference into the slots during the tree walk; an add() from it could
    // move the slots and rebuild the branches being walked.
    query(area, filter, [&](ShapeId id, const Slot& slot) { visit(id, slot.shape); });
}

std::vector<ShapeId> ShapeWorld::overlap(const Shape& probe, QueryFilter filter) const
{
    std::vector<std::pair<std::uint64_t, ShapeId>> found;
    query(boundsOf(probe), filter, [&](ShapeId id, const Slot& slot) {
        if (shapesOverlap(probe, slot.shape))
            found.emplace_back(slot.serial, id);
    });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShapeId> result;
    result.reserve(found.size());
    for (const auto& entry : found)
        result.push_back(entry.second);
    return result;
}

std::vector<ShapeId> ShapeWorld::overlapPoint(glm::vec2 point, QueryFilter filter) const
{
    return overlap(Shape::point(point), filter);
}

std::vector<ShapeId> ShapeWorld::overlapCircle(glm::vec2 center, float radius, QueryFilter filter) const
{
    return overlap(Shape::circle(center, radius), filter);
}

std::vector<ShapeId> ShapeWorld::overlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                            QueryFilter filter) const
{
    return overlap(Shape::box(center, size, angleDegrees), filter);
}

std::vector<RayHit> ShapeWorld::pointHits(glm::vec2 point, LayerMask layers) const
{
    std::vector<RayHit> hits;
    // Hits keep the order of overlap(), at distance 0 and with a zero normal, since no direction
    // was given.
    for (ShapeId id : overlapPoint(point, {.layers = layers, .triggers = true}))
        hits.push_back({.shape = id, .owner = shape(id).owner, .distance = 0, .point = point});
    return hits;
}

void ShapeWorld::sortHits(std::vector<RayHit>& hits) const
{
    auto order = [this](const RayHit& a, const RayHit& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        // std::sort may swap equal elements, so the serial settles ties, for instance between
        // several shapes that a ray starts inside at distance 0.
        return slots_[a.shape.slot].serial < slots_[b.shape.slot].serial;
    };
    std::sort(hits.begin(), hits.end(), order);
}

void ShapeWorld::castRay(glm::vec2 origin, glm::vec2 direction, float maxDistance, QueryFilter filter,
                         std::vector<RayHit>& hits) const
{
    struct Callback {
        const ShapeWorld& world;
        QueryFilter filter;
        glm::vec2 origin;
        glm::vec2 direction;
        float maxDistance;
        std::vector<RayHit>& hits;

        float RayCastCallback(const b2RayCastInput& input, std::int32_t proxy)
        {
            const std::uint32_t index = dataSlot(world.tree_->tree.GetUserData(proxy));
            const Slot& slot = world.slots_[index];
            if (!world.passes(slot, filter))
                return input.maxFraction;
            if (const auto contact = rayCastShape(slot.shape, origin, direction, maxDistance))
                hits.push_back(hitOn(ShapeId{index, slot.generation}, slot.shape, *contact));
            // Box2D clips the ray to the returned fraction. Handing back the current one keeps its
            // full length, so shapes behind a hit are still found.
            return input.maxFraction;
        }
    };
    Callback callback{*this, filter, origin, direction, maxDistance, hits};
    b2RayCastInput input;
    input.p1 = {origin.x, origin.y};
    const glm::vec2 end = origin + direction * maxDistance;
    input.p2 = {end.x, end.y};
    input.maxFraction = 1;
    tree_->tree.RayCast(&callback, input);
    sortHits(hits);
}

void ShapeWorld::castBox(const Shape& probe, glm::vec2 direction, float maxDistance, QueryFilter filter,
                         std::vector<RayHit>& hits) const
{
    Shape moved = probe;
    moved.center += direction * maxDistance;
    // The box slides without turning, so its start and end bounds together cover the sweep: a 2 by
    // 2 box pushed 10 along x from (0, 0) gives x from -1 to 11. A diagonal push covers far more
    // than the path, hence the exact test below.
    const Rect area = merged(boundsOf(probe), boundsOf(moved));
    query(area, filter, [&](ShapeId id, const Slot& slot) {
        if (const auto contact = castShape(probe, direction, maxDistance, slot.shape))
            hits.push_back(hitOn(id, slot.shape, *contact));
    });
    sortHits(hits);
}

std::vector<RayHit> ShapeWorld::rayCastAll(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                           QueryFilter filter) const
{
    if (!finite(origin) || !finite(direction) || std::isnan(maxDistance))
        return {};
    const float length = glm::length(direction);
    if (length < kNoDirection)
        return pointHits(origin, filter.layers);
    std::vector<RayHit> hits;
    // The direction is made a unit vector so that distances come out in map units. A zero or
    // negative length becomes 1e-6 and an infinite one kFarthest.
    castRay(origin, direction / length, std::clamp(maxDistance, kNoDirection, kFarthest), filter, hits);
    return hits;
}

std::optional<RayHit> ShapeWorld::rayCast(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                          QueryFilter filter) const
{
    // Collects and sorts the full list even for one result, since the tree does not visit shapes
    // by distance.
    const std::vector<RayHit> hits = rayCastAll(origin, direction, maxDistance, filter);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::optional<RayHit> ShapeWorld::boxCast(glm::vec2 center, glm::vec2 size, float angleDegrees, glm::vec2 direction,
                                          float maxDistance, QueryFilter filter) const
{
    const Shape probe = Shape::box(center, size, angleDegrees);
    validate(probe);
    if (!finite(direction) || std::isnan(maxDistance))
        return std::nullopt;
    const float length = glm::length(direction);
    std::vector<RayHit> hits;
    // Without a sweep the hits come in order of addition, so the oldest overlapping shape wins;
    // its point is the box's centre and its normal stays zero.
    if (length < kNoDirection || maxDistance <= 0) {
        for (ShapeId id : overlap(probe, filter))
            hits.push_back({.shape = id, .owner = shape(id).owner, .distance = 0, .point = center});
    } else {
        castBox(probe, direction / length, std::min(maxDistance, kFarthest), filter, hits);
    }
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

} // namespace zorvak
