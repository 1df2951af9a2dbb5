#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace zorvak {

class GridGraph;

enum class PathStatus : std::uint8_t {
    /// The path ends on the passable node nearest to the goal.
    Complete,
    /// The goal cannot be reached; the path ends on the reachable node nearest to it.
    Partial,
    /// No path at all: no such grid, or no passable node on it.
    Failed,
};

/// A* over a grid's passable nodes, eight ways, never cutting the corner of an impassable node. The working
/// buffers are kept from one search to the next, so that a search in a running fight allocates nothing.
class GridPathSearch {
public:
    /// Fills points (emptied first) with the centres of the nodes from the passable node nearest to `from` to the
    /// one nearest to `to`, all at the height of `from`.
    PathStatus find(const GridGraph& grid, glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& points);

    /// Nodes taken from the open list by the last search.
    int expanded() const { return expanded_; }

private:
    /// Open nodes by estimated total cost. One step raises the estimate of what it opens by at most two diagonal
    /// steps over the node it leaves, so every open node falls within a window this wide, and the buckets can be
    /// used round and round. Within a bucket the node opened last comes first, which follows the walk deepest in.
    static constexpr std::size_t kBuckets = 32;

    void prepare(int nodeCount);
    bool visited(int node) const { return stamp_[static_cast<std::size_t>(node)] == search_; }
    bool closed(int node) const { return closedStamp_[static_cast<std::size_t>(node)] == search_; }
    void open(int node, int parent, int cost, int estimate);
    /// Takes the open node of least estimate; -1 when none is left.
    int takeNext();
    /// Returns the node where the search stopped: the goal, or the reached node nearest to it.
    int run(const GridGraph& grid, int start, int goal);
    void trace(const GridGraph& grid, int last, float z, std::vector<glm::vec3>& points) const;

    std::vector<std::int32_t> cost_;
    std::vector<std::int32_t> parent_;
    std::vector<std::uint32_t> stamp_;
    std::vector<std::uint32_t> closedStamp_;
    std::array<std::vector<std::int32_t>, kBuckets> buckets_;
    std::size_t openCount_ = 0;
    int lowestEstimate_ = 0;
    std::uint32_t search_ = 0;
    int expanded_ = 0;
};

} // namespace zorvak
