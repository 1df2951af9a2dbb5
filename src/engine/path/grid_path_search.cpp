#include "engine/path/grid_path_search.h"

#include "engine/path/grid_graph.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zorvak {
namespace {

constexpr float kDiagonal = 1.41421356f;

struct Step {
    int dx;
    int dy;
    float cost;
};

constexpr std::array<Step, 8> kSteps{{
    {.dx = 1, .dy = 0, .cost = 1},
    {.dx = -1, .dy = 0, .cost = 1},
    {.dx = 0, .dy = 1, .cost = 1},
    {.dx = 0, .dy = -1, .cost = 1},
    {.dx = 1, .dy = 1, .cost = kDiagonal},
    {.dx = 1, .dy = -1, .cost = kDiagonal},
    {.dx = -1, .dy = 1, .cost = kDiagonal},
    {.dx = -1, .dy = -1, .cost = kDiagonal},
}};

/// The cost of the shortest eight-way walk between two nodes on an open field, in node steps.
float octile(const GridGraph& grid, int a, int b)
{
    const int dx = std::abs(grid.column(a) - grid.column(b));
    const int dy = std::abs(grid.row(a) - grid.row(b));
    return static_cast<float>(std::max(dx, dy)) + (kDiagonal - 1) * static_cast<float>(std::min(dx, dy));
}

bool walkableAt(const GridGraph& grid, int x, int y)
{
    return x >= 0 && y >= 0 && x < grid.width() && y < grid.depth() && grid.isWalkable(grid.nodeAt(x, y));
}

} // namespace

bool GridPathSearch::later(const Open& a, const Open& b)
{
    return a.estimate > b.estimate || (a.estimate == b.estimate && a.cost < b.cost);
}

void GridPathSearch::prepare(int nodeCount)
{
    const auto count = static_cast<std::size_t>(nodeCount);
    if (cost_.size() < count) {
        cost_.resize(count);
        parent_.resize(count);
        stamp_.resize(count, 0);
        closedStamp_.resize(count, 0);
    }
    ++search_;
    if (search_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        std::fill(closedStamp_.begin(), closedStamp_.end(), 0);
        search_ = 1;
    }
    open_.clear();
    expanded_ = 0;
}

void GridPathSearch::push(int node, int parent, float cost, float estimate)
{
    const auto index = static_cast<std::size_t>(node);
    stamp_[index] = search_;
    cost_[index] = cost;
    parent_[index] = parent;
    open_.push_back({.estimate = estimate, .cost = cost, .node = node});
    std::push_heap(open_.begin(), open_.end(), later);
}

int GridPathSearch::run(const GridGraph& grid, int start, int goal)
{
    push(start, -1, 0, octile(grid, start, goal));
    int nearest = start;
    float nearestLeft = octile(grid, start, goal);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const Open top = open_.back();
        open_.pop_back();
        if (closed(top.node) || top.cost > cost_[static_cast<std::size_t>(top.node)])
            continue;
        closedStamp_[static_cast<std::size_t>(top.node)] = search_;
        ++expanded_;
        if (top.node == goal)
            return goal;
        const float left = top.estimate - top.cost;
        if (left < nearestLeft) {
            nearestLeft = left;
            nearest = top.node;
        }
        const int x = grid.column(top.node);
        const int y = grid.row(top.node);
        for (const Step& step : kSteps) {
            const int nx = x + step.dx;
            const int ny = y + step.dy;
            if (!walkableAt(grid, nx, ny))
                continue;
            const bool diagonal = step.dx != 0 && step.dy != 0;
            if (diagonal && (!walkableAt(grid, nx, y) || !walkableAt(grid, x, ny)))
                continue;
            const int next = grid.nodeAt(nx, ny);
            if (closed(next))
                continue;
            const float cost = top.cost + step.cost;
            if (!visited(next) || cost < cost_[static_cast<std::size_t>(next)])
                push(next, top.node, cost, cost + octile(grid, next, goal));
        }
    }
    return nearest;
}

void GridPathSearch::trace(const GridGraph& grid, int last, float z, std::vector<glm::vec3>& points) const
{
    for (int node = last; node >= 0; node = parent_[static_cast<std::size_t>(node)]) {
        const glm::vec2 at = grid.position(node);
        points.emplace_back(at.x, at.y, z);
    }
    std::reverse(points.begin(), points.end());
}

PathStatus GridPathSearch::find(const GridGraph& grid, glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& points)
{
    points.clear();
    const std::optional<int> start = grid.nearestWalkableNode({from.x, from.y});
    const std::optional<int> goal = grid.nearestWalkableNode({to.x, to.y});
    if (!start || !goal)
        return PathStatus::Failed;
    prepare(grid.nodeCount());
    const int last = run(grid, *start, *goal);
    trace(grid, last, from.z, points);
    return last == *goal ? PathStatus::Complete : PathStatus::Partial;
}

} // namespace zorvak
