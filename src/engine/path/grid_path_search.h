#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace zorvak {

class GridGraph;

enum class PathStatus : std::uint8_t {
    /// The path ends on the node nearest to the goal.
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
    struct Open {
        float estimate;
        float cost;
        std::int32_t node;
    };

    /// Heap order: the smallest estimate first; among equals the one farther along, which reaches the goal sooner.
    static bool later(const Open& a, const Open& b);
    void prepare(int nodeCount);
    bool visited(int node) const { return stamp_[static_cast<std::size_t>(node)] == search_; }
    bool closed(int node) const { return closedStamp_[static_cast<std::size_t>(node)] == search_; }
    void push(int node, int parent, float cost, float estimate);
    /// Returns the node where the search stopped: the goal, or the reached node nearest to it.
    int run(const GridGraph& grid, int start, int goal);
    void trace(const GridGraph& grid, int last, float z, std::vector<glm::vec3>& points) const;

    std::vector<float> cost_;
    std::vector<std::int32_t> parent_;
    std::vector<std::uint32_t> stamp_;
    std::vector<std::uint32_t> closedStamp_;
    std::vector<Open> open_;
    std::uint32_t search_ = 0;
    int expanded_ = 0;
};

} // namespace zorvak
