/*
 * Keeps a grid of square nodes, marks which of them obstacles leave walkable, and finds the node
 * for a point. `walkable_` and `exits_` hold one entry per node under the same index. A rescan
 * reopens a span of nodes, blocks those that obstacles cover and then recomputes the exits, which
 * are derived from `walkable_` and so must come last. `version_` rises with each reshape and
 * rescan, so a change can be noticed by comparing numbers.
 */
#include "engine/path/grid_graph.h"

#include "engine/physics/shape_world.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zorvak {
namespace {

Rect grown(const Rect& area, float margin)
{
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

/// The cell index of a coordinate counted in node sizes, kept on the grid; a coordinate that is not a number,
/// as a broken position gives, lands on the first cell.
int clampedCell(float cell, int count)
{
    // Written as a negation because comparisons with a NaN are false: `cell < 0` would let it
    // through to the cast.
    if (!(cell >= 0))
        return 0;
    // Tested before the cast, since converting a float beyond the range of int is undefined.
    if (cell >= static_cast<float>(count))
        return count - 1;
    return static_cast<int>(cell);
}

void validate(const GridSettings& settings)
{
    if (settings.width < 1 || settings.depth < 1 || !(settings.nodeSize > 0) || !std::isfinite(settings.nodeSize))
        throw std::invalid_argument("a grid needs nodes of a positive size");
}

} // namespace

GridGraph::GridGraph(GridSettings settings) : settings_(std::move(settings))
{
    reshape(settings_);
}

void GridGraph::reshape(const GridSettings& settings)
{
    // Checked before anything changes, so a call that throws leaves the existing grid intact.
    validate(settings);
    settings_ = settings;
    walkable_.assign(static_cast<std::size_t>(nodeCount()), 1);
    exits_.assign(static_cast<std::size_t>(nodeCount()), 0);
    const Span all{0, 0, width() - 1, depth() - 1};
    clear(all);
    updateExits(all);
    ++version_;
}

// The grid's lower-left corner: 4 by 2 nodes of size 10 centred on (0, 0) start at (-20, -10).
glm::vec2 GridGraph::origin() const
{
    return settings_.center - glm::vec2{static_cast<float>(width()), static_cast<float>(depth())} * nodeSize() / 2.0f;
}

Rect GridGraph::bounds() const
{
    const glm::vec2 low = origin();
    return {low.x, low.y, static_cast<float>(width()) * nodeSize(), static_cast<float>(depth()) * nodeSize()};
}

// The diameter is counted in nodes: 0.8 with nodes of 10 gives a radius of 4.
float GridGraph::probeRadius() const
{
    return settings_.probeDiameter * nodeSize() / 2;
}

glm::vec2 GridGraph::position(int node) const
{
    const glm::vec2 cell{static_cast<float>(column(node)) + 0.5f, static_cast<float>(row(node)) + 0.5f};
    return origin() + cell * nodeSize();
}

bool GridGraph::isBorder(int node) const
{
    const int x = column(node);
    const int y = row(node);
    return x == 0 || y == 0 || x == width() - 1 || y == depth() - 1;
}

// Spans the nodes whose centres lie in the area. Centres sit half a node in, hence the 0.5: with
// origin 0 and nodes of 10, an area from 12 to 38 gives 0.7 and 3.3, so columns 1 to 3, centred on
// 15, 25 and 35. An area off the grid leaves a maximum below its minimum, and loops over it do
// nothing.
GridGraph::Span GridGraph::centresIn(const Rect& area) const
{
    const glm::vec2 low = (area.min() - origin()) / nodeSize() - 0.5f;
    const glm::vec2 high = (area.max() - origin()) / nodeSize() - 0.5f;
    Span span;
    span.minX = std::max(0, static_cast<int>(std::ceil(low.x)));
    span.minY = std::max(0, static_cast<int>(std::ceil(low.y)));
    span.maxX = std::min(width() - 1, static_cast<int>(std::floor(high.x)));
    span.maxY = std::min(depth() - 1, static_cast<int>(std::floor(high.y)));
    return span;
}

void GridGraph::clear(const Span& span)
{
    for (int y = span.minY; y <= span.maxY; ++y) {
        for (int x = span.minX; x <= span.maxX; ++x) {
            const int node = nodeAt(x, y);
            // Border nodes stay closed whatever the obstacles, which lets `updateExits` read
            // neighbours without bounds checks.
            walkable_[static_cast<std::size_t>(node)] = isBorder(node) ? 0 : 1;
        }
    }
}

void GridGraph::block(const Shape& obstacle, const Span& limit)
{
    const Span reach = centresIn(grown(boundsOf(obstacle), probeRadius()));
    // Kept within `limit`, because nodes blocked outside it could leave stale exits around them.
    const Span span{std::max(reach.minX, limit.minX), std::max(reach.minY, limit.minY),
                    std::min(reach.maxX, limit.maxX), std::min(reach.maxY, limit.maxY)};
    for (int y = span.minY; y <= span.maxY; ++y) {
        for (int x = span.minX; x <= span.maxX; ++x) {
            const int node = nodeAt(x, y);
            const glm::vec2 at = position(node);
            // Without a probe radius only the node's centre has to be clear of the obstacle.
            const bool covered = probeRadius() > 0 ? shapesOverlap(Shape::circle(at, probeRadius()), obstacle)
                                                   : shapeContains(obstacle, at);
            if (covered)
                walkable_[static_cast<std::size_t>(node)] = 0;
        }
    }
}

void GridGraph::scan(const ShapeWorld& world)
{
    rescan(world, bounds());
}

void GridGraph::rescan(const ShapeWorld& world, const Rect& area)
{
    // A node centred just outside the area can still reach into it with its probe.
    const Span span = centresIn(grown(area, probeRadius()));
    ++version_;
    if (span.empty())
        return;
    clear(span);
    const glm::vec2 low = position(nodeAt(span.minX, span.minY));
    const glm::vec2 high = position(nodeAt(span.maxX, span.maxY));
    // Clearing also forgot blocks made by obstacles outside `area`, so the search covers the
    // probes of all cleared nodes, not just the area given.
    const Rect centres{low.x, low.y, high.x - low.x, high.y - low.y};
    const QueryFilter filter{.layers = settings_.obstacleLayers, .triggers = true};
    world.forEachNear(grown(centres, probeRadius()), filter,
                      [&](ShapeId, const Shape& obstacle) { block(obstacle, span); });
    updateExits(span);
}

void GridGraph::updateExits(const Span& span)
{
    // One node wider than the span, since a node's exits depend on its neighbours.
    const int minX = std::max(0, span.minX - 1);
    const int minY = std::max(0, span.minY - 1);
    const int maxX = std::min(width() - 1, span.maxX + 1);
    const int maxY = std::min(depth() - 1, span.maxY + 1);
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const int node = nodeAt(x, y);
            // A passable node is never on the border, so all its neighbours exist.
            std::uint8_t bits = 0;
            for (std::size_t i = 0; i < kGridSteps.size() && isWalkable(node); ++i) {
                const GridStep& step = kGridSteps[i];
                // For a diagonal step both nodes beside it must be open too, so paths cut no
                // corners: in a grid 10 wide, going from 55 by (1, 1) needs 66, 56 and 65. For a
                // straight step the extra tests repeat the neighbour or the node itself.
                const int across = step.dy * width();
                const bool open =
                    isWalkable(node + across + step.dx) && isWalkable(node + step.dx) && isWalkable(node + across);
                if (open)
                    bits = static_cast<std::uint8_t>(bits | (1u << i));
            }
            exits_[static_cast<std::size_t>(node)] = bits;
        }
    }
}

// A point off the grid gives the nearest edge cell: with origin 0 and 5 columns of size 10, x = 73
// gives column 4.
int GridGraph::nearestNode(glm::vec2 point) const
{
    const glm::vec2 cell = (point - origin()) / nodeSize();
    return nodeAt(clampedCell(cell.x, width()), clampedCell(cell.y, depth()));
}

std::optional<int> GridGraph::nearestWalkableNode(glm::vec2 point) const
{
    const int start = nearestNode(point);
    if (isWalkable(start))
        return start;
    const int startX = column(start);
    const int startY = row(start);
    std::optional<int> best;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width() || y >= depth() || !isWalkable(nodeAt(x, y)))
            return;
        const float distance = glm::distance(point, position(nodeAt(x, y)));
        // On a tie the node considered first stays. A NaN distance is never smaller, so such a
        // point gets no result from the search.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = nodeAt(x, y);
        }
    };
    const int rings = std::max(width(), depth());
    // The first hit need not be the nearest. With nodes of 10 and the point on its node's
    // lower-left corner, the upper-right diagonal neighbour is 21.2 away, while a node two columns
    // to the left is only 15.8 away.
    for (int ring = 1; ring < rings; ++ring) {
        // Every node of this ring lies at least this far from the point, which lies in or beyond the start node.
        if (best && (static_cast<float>(ring) - 0.5f) * nodeSize() > bestDistance)
            break;
        for (int x = startX - ring; x <= startX + ring; ++x) {
            consider(x, startY - ring);
            consider(x, startY + ring);
        }
        // The corners are left out, as the rows above have covered them.
        for (int y = startY - ring + 1; y <= startY + ring - 1; ++y) {
            consider(startX - ring, y);
            consider(startX + ring, y);
        }
    }
    return best;
}

} // namespace zorvak
