/*
 * Owns the grids, keeps them in step with moving obstacles and answers queued path requests.
 * requestPath() adds to queued_, and frame() first rescans round changed obstacles, then swaps the
 * queue into answering_ and runs each live request through answer(). One search object and one
 * point buffer serve all of these requests, so an answer's points are overwritten by the next.
 * Cancelling marks a request in either list and leaves its removal to frame().
 */
#include "engine/path/pathfinder.h"

#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zorvak {
namespace {

/// A tracked obstacle that moved less than this, in world units, is not rescanned yet.
constexpr float kMoveThreshold = 0.05f;

// Comparing both corners also catches an obstacle that grows or turns in place.
bool movedApart(const Rect& a, const Rect& b)
{
    return glm::distance(a.min(), b.min()) > kMoveThreshold || glm::distance(a.max(), b.max()) > kMoveThreshold;
}

} // namespace

Pathfinder::Pathfinder(const ShapeWorld& world) : world_(world)
{
    // The handle's target is set to null by the destructor, which is how holders of lifeHandle()
    // learn that the pathfinder is gone.
    life_ = std::make_shared<Pathfinder*>(this);
}

Pathfinder::~Pathfinder()
{
    *life_ = nullptr;
}

GridGraph& Pathfinder::addGrid(GridSettings settings)
{
    if (findGrid(settings.name))
        throw std::invalid_argument("a grid of that name exists already: " + settings.name);
    // Grids are held by pointer, so references handed out earlier stay valid when the list grows.
    grids_.push_back(std::make_unique<GridGraph>(std::move(settings)));
    return *grids_.back();
}

GridGraph* Pathfinder::findGrid(std::string_view name)
{
    // Casting const away is allowed here because the grids themselves are not const objects.
    return const_cast<GridGraph*>(std::as_const(*this).findGrid(name));
}

const GridGraph* Pathfinder::findGrid(std::string_view name) const
{
    for (const auto& grid : grids_) {
        if (grid->name() == name)
            return grid.get();
    }
    return nullptr;
}

void Pathfinder::scanAll()
{
    for (const auto& grid : grids_)
        grid->scan(world_);
}

void Pathfinder::rescan(const Rect& area)
{
    for (const auto& grid : grids_)
        grid->rescan(world_, area);
}

void Pathfinder::trackObstacle(ShapeId shape)
{
    // Tracking a shape twice refreshes its entry instead of adding a second one.
    untrackObstacle(shape);
    const Shape& current = world_.shape(shape);
    tracked_.push_back({.shape = shape, .bounds = boundsOf(current), .enabled = current.enabled});
}

void Pathfinder::untrackObstacle(ShapeId shape)
{
    std::erase_if(tracked_, [&](const TrackedObstacle& entry) { return entry.shape == shape; });
}

void Pathfinder::followObstacles()
{
    for (TrackedObstacle& entry : tracked_) {
        const bool present = world_.contains(entry.shape);
        const bool enabled = present && world_.shape(entry.shape).enabled;
        // A shape that is gone keeps its last bounds, so the nodes it covered are marked again.
        const Rect bounds = present ? boundsOf(world_.shape(entry.shape)) : entry.bounds;
        // Bounds are compared with those of the last rescan, not of the last frame, so slow
        // movement adds up: at 0.03 a frame the second frame reaches 0.06 and passes the
        // threshold. Movement of a disabled obstacle is ignored until it is enabled.
        if (enabled == entry.enabled && !(enabled && movedApart(bounds, entry.bounds)))
            continue;
        rescan(entry.bounds);
        rescan(bounds);
        entry.bounds = bounds;
        entry.enabled = enabled;
    }
    // Entries are dropped after the loop, so a vanished obstacle gets its last rescan first.
    std::erase_if(tracked_, [&](const TrackedObstacle& entry) { return !world_.contains(entry.shape); });
}

std::optional<NearestNode> Pathfinder::nearestNode(glm::vec2 point) const
{
    std::optional<NearestNode> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& grid : grids_) {
        const int node = grid->nearestNode(point);
        const float distance = glm::distance(point, grid->position(node));
        // On equal distances the grid added first wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = NearestNode{
                .grid = grid.get(), .node = node, .position = grid->position(node), .walkable = grid->isWalkable(node)};
        }
    }
    return best;
}

bool Pathfinder::isBlocked(glm::vec2 point) const
{
    const std::optional<NearestNode> nearest = nearestNode(point);
    return nearest && !nearest->walkable;
}

PathRequestId Pathfinder::requestPath(std::string_view grid, glm::vec3 from, glm::vec3 to, PathCallback callback,
                                      std::weak_ptr<const void> requester)
{
    const PathRequestId id = nextId_++;
    // An empty weak_ptr also reads as expired. The flag tells a request without a token from one
    // whose token is dropped later; without it frame() would skip both.
    const bool hasRequester = !requester.expired();
    queued_.push_back({.id = id,
                       .grid = std::string(grid),
                       .from = from,
                       .to = to,
                       .callback = std::move(callback),
                       .requester = std::move(requester),
                       .hasRequester = hasRequester});
    return id;
}

bool Pathfinder::cancel(PathRequestId id)
{
    // A callback may cancel a request that waits later in the same batch, so both lists are
    // searched. The entry is marked, not erased, because frame() may be walking answering_ by
    // index.
    for (auto* list : {&queued_, &answering_}) {
        for (Request& request : *list) {
            if (request.id == id && !request.cancelled) {
                request.cancelled = true;
                return true;
            }
        }
    }
    return false;
}

std::size_t Pathfinder::pending() const
{
    auto open = [](const Request& request) { return !request.cancelled; };
    return static_cast<std::size_t>(std::count_if(queued_.begin(), queued_.end(), open) +
                                    std::count_if(answering_.begin(), answering_.end(), open));
}

PathStatus Pathfinder::findPath(const GridGraph& grid, glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& points)
{
    return search_.find(grid, from, to, points);
}

void Pathfinder::answer(Request& request)
{
    const GridGraph* grid = findGrid(request.grid);
    PathStatus status = PathStatus::Failed;
    // The buffer still holds the previous answer, which a request on an unknown grid would
    // otherwise pass on.
    points_.clear();
    if (grid)
        status = search_.find(*grid, request.from, request.to, points_);
    else
        logError("path request on a grid that does not exist: {}", request.grid);
    if (!request.callback)
        return;
    // An exception from one callback is logged here, so the remaining requests of the batch are
    // still answered.
    try {
        request.callback({.id = request.id, .status = status, .points = points_});
    } catch (const std::exception& error) {
        logError("a path answer failed: {}", error.what());
    }
}

void Pathfinder::frame()
{
    // Obstacles come first, so this frame's searches see the grids as they are now.
    followObstacles();
    answering_.clear();
    std::swap(queued_, answering_);
    // Taken out of the queue first, so that what the callbacks ask for waits for the next frame.
    for (std::size_t i = 0; i < answering_.size(); ++i) {
        Request& request = answering_[i];
        const bool gone = request.hasRequester && request.requester.expired();
        if (request.cancelled || gone)
            continue;
        // Marked before the callback runs, so pending() no longer counts it and cancel() on its
        // own id returns false.
        request.cancelled = true;
        answer(request);
    }
    answering_.clear();
}

} // namespace zorvak
