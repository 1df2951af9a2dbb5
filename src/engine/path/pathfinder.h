#pragma once

#include "engine/path/grid_graph.h"
#include "engine/path/grid_path_search.h"
#include "engine/physics/shape_world.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

using PathRequestId = std::uint64_t;

/// An answer to a path request. The points belong to the pathfinder and hold only during the callback; keep a
/// copy to walk them.
struct PathAnswer {
    PathRequestId id = 0;
    PathStatus status = PathStatus::Failed;
    std::span<const glm::vec3> points;
};

using PathCallback = std::function<void(const PathAnswer&)>;

/// The node of any grid nearest to a point.
struct NearestNode {
    const GridGraph* grid = nullptr;
    int node = 0;
    glm::vec2 position{0, 0};
    bool walkable = false;
};

/// The walking grids of a scene, by name ("P1Grid", "map2Grid"...), over one shape world, and the queue of path
/// requests. A request made in one frame is answered in the next, when the game loop calls frame() before the
/// scene's behaviours run; a request whose requester is gone, or that was cancelled, is dropped unanswered.
/// Obstacles that move on their own are followed once a frame and rescanned where they were and where they are.
/// The shape world must outlive the pathfinder; both belong to the game's main thread.
class Pathfinder {
public:
    explicit Pathfinder(const ShapeWorld& world);
    ~Pathfinder();
    Pathfinder(const Pathfinder&) = delete;
    Pathfinder& operator=(const Pathfinder&) = delete;

    /// Reads as this pathfinder while it lives and as null once it is gone: a scene's objects are destroyed in
    /// its order, so a unit may outlive the ground that owns the grids it walks.
    std::shared_ptr<Pathfinder* const> lifeHandle() const { return life_; }

    /// Throws std::invalid_argument when a grid of that name exists already.
    GridGraph& addGrid(GridSettings settings);
    GridGraph* findGrid(std::string_view name);
    const GridGraph* findGrid(std::string_view name) const;
    std::span<const std::unique_ptr<GridGraph>> grids() const { return grids_; }

    /// A full scan of every grid, at once.
    void scanAll();
    /// Marks again the nodes of every grid near the area.
    void rescan(const Rect& area);

    /// Follows an obstacle that moves, appears or goes without anyone asking for a rescan.
    void trackObstacle(ShapeId shape);
    void untrackObstacle(ShapeId shape);

    /// The node nearest to the point over all grids; nothing when there is no grid.
    std::optional<NearestNode> nearestNode(glm::vec2 point) const;
    /// True when the nearest node is impassable: knock-backs and dashes stop there. False with no grid.
    bool isBlocked(glm::vec2 point) const;

    /// Queues a search on the named grid. An unknown grid is answered as failed. The requester, when given, is a
    /// token that its owner drops when it goes; a request from a dropped token is never answered.
    PathRequestId requestPath(std::string_view grid, glm::vec3 from, glm::vec3 to, PathCallback callback,
                              std::weak_ptr<const void> requester = {});
    /// False when the request was already answered, cancelled or never made.
    bool cancel(PathRequestId id);
    std::size_t pending() const;

    /// Once a frame: follows the tracked obstacles, then answers the requests made before this frame. Requests
    /// made by the callbacks wait for the next frame.
    void frame();

    /// The search itself, at once, for tools and tests.
    PathStatus findPath(const GridGraph& grid, glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& points);

private:
    std::shared_ptr<Pathfinder*> life_;

    struct Request {
        PathRequestId id = 0;
        std::string grid;
        glm::vec3 from{0, 0, 0};
        glm::vec3 to{0, 0, 0};
        PathCallback callback;
        std::weak_ptr<const void> requester;
        bool hasRequester = false;
        bool cancelled = false;
    };

    struct TrackedObstacle {
        ShapeId shape;
        Rect bounds;
        bool enabled = false;
    };

    void followObstacles();
    void answer(Request& request);

    const ShapeWorld& world_;
    std::vector<std::unique_ptr<GridGraph>> grids_;
    GridPathSearch search_;
    std::vector<glm::vec3> points_;
    std::vector<Request> queued_;
    std::vector<Request> answering_;
    std::vector<TrackedObstacle> tracked_;
    PathRequestId nextId_ = 1;
};

} // namespace zorvak
