#pragma once

#include "engine/base/rect.h"
#include "engine/physics/shape.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class ShapeWorld;

struct GridSettings {
    std::string name;
    glm::vec2 center{0, 0};
    int width = 82;
    int depth = 50;
    float nodeSize = 0.5f;
    /// Shapes on these layers make the nodes they cover impassable.
    LayerMask obstacleLayers = layers::kObstacle;
    /// The circle tested round each node's centre, in node sizes: 1 touches the four neighbouring nodes' edges.
    float probeDiameter = 1;
};

/// A step from a node to one of its eight neighbours. Costs are whole tenths of a node size, the diagonal rounded
/// to 14, so that a search can sort its open nodes into a few buckets instead of a heap.
struct GridStep {
    int dx;
    int dy;
    int cost;
};

inline constexpr int kStraightStep = 10;
inline constexpr int kDiagonalStep = 14;

/// Straight steps first, then diagonal ones.
inline constexpr std::array<GridStep, 8> kGridSteps{{
    {.dx = 1, .dy = 0, .cost = kStraightStep},
    {.dx = -1, .dy = 0, .cost = kStraightStep},
    {.dx = 0, .dy = 1, .cost = kStraightStep},
    {.dx = 0, .dy = -1, .cost = kStraightStep},
    {.dx = 1, .dy = 1, .cost = kDiagonalStep},
    {.dx = 1, .dy = -1, .cost = kDiagonalStep},
    {.dx = -1, .dy = 1, .cost = kDiagonalStep},
    {.dx = -1, .dy = -1, .cost = kDiagonalStep},
}};

/// One battlefield's walking grid: square nodes round a centre, each passable or not. A scan asks the shape world
/// which nodes its obstacles cover; the outermost ring of nodes is never passable, so nothing walks off the map.
/// Nodes are numbered row by row from the lower-left corner.
class GridGraph {
public:
    /// Throws std::invalid_argument for a grid without nodes or with a node size that is not positive.
    explicit GridGraph(GridSettings settings);

    const std::string& name() const { return settings_.name; }
    const GridSettings& settings() const { return settings_; }
    int width() const { return settings_.width; }
    int depth() const { return settings_.depth; }
    int nodeCount() const { return settings_.width * settings_.depth; }
    float nodeSize() const { return settings_.nodeSize; }
    /// The area the nodes cover.
    Rect bounds() const;

    /// Changes the layout; every node is passable but the border until the next scan.
    void reshape(const GridSettings& settings);

    /// Marks every node from the obstacles that stand now.
    void scan(const ShapeWorld& world);
    /// Marks again only the nodes whose test circle reaches into the area; much cheaper than a scan when one
    /// obstacle appears, moves or goes.
    void rescan(const ShapeWorld& world, const Rect& area);

    int nodeAt(int x, int y) const { return y * settings_.width + x; }
    int column(int node) const { return node % settings_.width; }
    int row(int node) const { return node / settings_.width; }
    glm::vec2 position(int node) const;
    bool isWalkable(int node) const { return walkable_[static_cast<std::size_t>(node)] != 0; }
    bool isBorder(int node) const;
    /// The steps a walker may take from a passable node, one bit for each entry of kGridSteps: to a passable
    /// neighbour, and diagonally only when both nodes beside the diagonal are passable too.
    std::uint8_t exits(int node) const { return exits_[static_cast<std::size_t>(node)]; }

    /// The node whose square holds the point, or the nearest node on the edge for a point outside the grid.
    int nearestNode(glm::vec2 point) const;
    /// The passable node nearest to the point; nothing when no node is passable.
    std::optional<int> nearestWalkableNode(glm::vec2 point) const;

    /// Counts scans and rescans, so that a caller can tell the grid has changed.
    std::uint64_t version() const { return version_; }

private:
    struct Span {
        int minX = 0;
        int minY = 0;
        int maxX = -1;
        int maxY = -1;
        bool empty() const { return maxX < minX || maxY < minY; }
    };

    glm::vec2 origin() const;
    float probeRadius() const;
    /// The nodes whose centres lie inside the area.
    Span centresIn(const Rect& area) const;
    void clear(const Span& span);
    void block(const Shape& obstacle, const Span& limit);
    /// Works out the exits of the nodes of the span and of the ring round it, whose exits lead into it.
    void updateExits(const Span& span);

    GridSettings settings_;
    std::vector<std::uint8_t> walkable_;
    std::vector<std::uint8_t> exits_;
    std::uint64_t version_ = 0;
};

} // namespace zorvak
