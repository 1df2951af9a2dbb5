/*
 * Finds walks over a grid by A*, with a ring of buckets as its open list. find() moves both ends
 * onto passable nodes, prepare() readies the per-node arrays, run() expands nodes until it takes
 * the goal or none are left, and trace() follows the parents back from where run() stopped.
 * prepare() has to come before run(), because a node counts as visited or closed when its stamp
 * equals the current search number.
 */
#include "engine/path/grid_path_search.h"

#include "engine/path/grid_graph.h"

#include <algorithm>
#include <cstdlib>

namespace zorvak {
namespace {

/// The cost of the shortest eight-way walk over an open field, for a distance in columns and rows.
int octile(int dx, int dy)
{
    dx = std::abs(dx);
    dy = std::abs(dy);
    // The shorter distance is walked diagonally and the rest straight: 5 columns and 2 rows cost
    // 10 * 5 + 4 * 2 = 58, which is two diagonal steps (28) and three straight ones (30).
    return kStraightStep * std::max(dx, dy) + (kDiagonalStep - kStraightStep) * std::min(dx, dy);
}

} // namespace

void GridPathSearch::prepare(int nodeCount)
{
    const auto count = static_cast<std::size_t>(nodeCount);
    if (cost_.size() < count) {
        cost_.resize(count);
        parent_.resize(count);
        stamp_.resize(count, 0);
        closedStamp_.resize(count, 0);
    }
    // A new number outdates the stamps of earlier searches at once, so the arrays need no
    // clearing.
    ++search_;
    // After the counter wraps round, old stamps could match again and 0 is what new entries hold,
    // so the stamps are wiped and counting restarts at 1.
    if (search_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        std::fill(closedStamp_.begin(), closedStamp_.end(), 0);
        search_ = 1;
    }
    // A search that stopped at its goal leaves open nodes behind in the buckets.
    for (auto& bucket : buckets_)
        bucket.clear();
    openCount_ = 0;
    expanded_ = 0;
}

void GridPathSearch::open(int node, int parent, int cost, int estimate)
{
    static_assert(2 * kDiagonalStep < static_cast<int>(kBuckets));
    const auto index = static_cast<std::size_t>(node);
    stamp_[index] = search_;
    cost_[index] = cost;
    parent_[index] = parent;
    buckets_[static_cast<std::size_t>(estimate) % kBuckets].push_back(node);
    ++openCount_;
}

int GridPathSearch::takeNext()
{
    while (openCount_ > 0) {
        auto& bucket = buckets_[static_cast<std::size_t>(lowestEstimate_) % kBuckets];
        if (bucket.empty()) {
            // The estimate never has to step back, since no step lowers the estimated total; an
            // estimate of 70 is looked up in bucket 70 % 32 = 6.
            ++lowestEstimate_;
            continue;
        }
        const int node = bucket.back();
        bucket.pop_back();
        --openCount_;
        // A node opened again at a lower cost left its older entry behind; the newer one closed it already.
        if (!closed(node))
            return node;
    }
    return -1;
}

int GridPathSearch::run(const GridGraph& grid, int start, int goal)
{
    const int width = grid.width();
    const int goalX = grid.column(goal);
    const int goalY = grid.row(goal);
    std::array<int, kGridSteps.size()> offsets{};
    for (std::size_t i = 0; i < kGridSteps.size(); ++i)
        offsets[i] = kGridSteps[i].dy * width + kGridSteps[i].dx;

    const int startLeft = octile(grid.column(start) - goalX, grid.row(start) - goalY);
    lowestEstimate_ = startLeft;
    open(start, -1, 0, startLeft);
    int nearest = start;
    int nearestLeft = startLeft;
    for (int node = takeNext(); node >= 0; node = takeNext()) {
        closedStamp_[static_cast<std::size_t>(node)] = search_;
        ++expanded_;
        if (node == goal)
            return goal;
        const int x = node % width;
        const int y = node / width;
        const int left = octile(x - goalX, y - goalY);
        // On equal distances the node taken first stays the nearest.
        if (left < nearestLeft) {
            nearestLeft = left;
            nearest = node;
        }
        const int cost = cost_[static_cast<std::size_t>(node)];
        const std::uint8_t exits = grid.exits(node);
        for (std::size_t i = 0; i < kGridSteps.size(); ++i) {
            if ((exits & (1u << i)) == 0)
                continue;
            // Exits lead to passable neighbours, so the offset needs no range check here.
            const int next = node + offsets[i];
            const int nextCost = cost + kGridSteps[i].cost;
            if (closed(next) || (visited(next) && nextCost >= cost_[static_cast<std::size_t>(next)]))
                continue;
            const int nextLeft = octile(x + kGridSteps[i].dx - goalX, y + kGridSteps[i].dy - goalY);
            open(next, node, nextCost, nextCost + nextLeft);
        }
    }
    return nearest;
}

void GridPathSearch::trace(const GridGraph& grid, int last, float z, std::vector<glm::vec3>& points) const
{
    // The start was opened with parent -1, which ends the walk back.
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
