/*
 * Turns a picture over a rectangle into indexed triangles: a plain quad, up to nine slices, or the
 * shown part of a fill. Shapes are worked out as fractions from 0 to 1, which are then mapped to
 * both the local area and the picture's area, so a partial fill cuts the picture instead of
 * squeezing it. Only slices use separate fractions for the two. Output is appended to the caller's
 * lists.
 */
#include "engine/render/sprite_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The point of `area` and of `uvArea` that lies `t` of the way across each (0 to 1 on both axes).
SpriteVertex at(const SpriteShape& shape, glm::vec2 t)
{
    return {shape.area.min() + shape.area.size() * t, shape.uvArea.min() + shape.uvArea.size() * t};
}

void addQuad(std::vector<SpriteVertex>& vertices, std::vector<int>& indices, const std::array<SpriteVertex, 4>& corners)
{
    // Taken before the corners are appended, because indices count from the start of the list:
    // with 8 vertices already there, the quad gets 8, 9, 10 and 8, 10, 11.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const int corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(first + corner);
}

/// The quad over the part of the shape from `low` to `high` (0 to 1 on both axes).
void addPart(const SpriteShape& shape, glm::vec2 low, glm::vec2 high, std::vector<SpriteVertex>& vertices,
             std::vector<int>& indices)
{
    addQuad(vertices, indices,
            {at(shape, low), at(shape, {high.x, low.y}), at(shape, high), at(shape, {low.x, high.y})});
}

/// Cuts across one axis at the borders: the fractions of the area and of the picture where each slice begins.
struct Cuts {
    std::array<float, 4> area;
    std::array<float, 4> uv;
};

// Borders that together exceed the length are scaled to fill it: with length 16 and borders 8 and
// 24, shrink is 0.5 and the area cuts are 0, 0.25, 0.25, 1. The picture's cuts do not shrink, so
// border art is squeezed, not cropped. A length of 0 gives 0, 0, 1, 1 without dividing by it.
Cuts cutsFor(float length, float lowBorder, float highBorder, float uvLow, float uvHigh)
{
    const float borders = lowBorder + highBorder;
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    const float low = length > 0 ? lowBorder * shrink / length : 0;
    const float high = length > 0 ? highBorder * shrink / length : 0;
    return {{0, low, 1 - high, 1}, {0, uvLow, 1 - uvHigh, 1}};
}

void addSliced(const SpriteShape& shape, std::vector<SpriteVertex>& vertices, std::vector<int>& indices)
{
    const auto& local = *shape.localBorders;
    const auto& uv = shape.uvBorders;
    const auto columns = cutsFor(shape.area.width, local.left, local.right, uv.left, uv.right);
    const auto rows = cutsFor(shape.area.height, local.bottom, local.top, uv.bottom, uv.top);
    const auto place = [&shape](float x, float y, float u, float v) {
        return SpriteVertex{shape.area.min() + shape.area.size() * glm::vec2{x, y},
                            shape.uvArea.min() + shape.uvArea.size() * glm::vec2{u, v}};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const float x0 = columns.area[column], x1 = columns.area[column + 1];
            const float y0 = rows.area[row], y1 = rows.area[row + 1];
            // Drops slices of no size, such as those of a zero border or the middle when the
            // borders meet.
            if (x1 <= x0 || y1 <= y0)
                continue;
            const float u0 = columns.uv[column], u1 = columns.uv[column + 1];
            const float v0 = rows.uv[row], v1 = rows.uv[row + 1];
            addQuad(vertices, indices,
                    {place(x0, y0, u0, v0), place(x1, y0, u1, v0), place(x1, y1, u1, v1), place(x0, y1, u0, v1)});
        }
    }
}

/// Where a ray from the centre at `angle` (clockwise from straight up) leaves the unit square, as 0 to 1 fractions.
glm::vec2 edgePoint(float angle)
{
    const glm::vec2 direction{std::sin(angle), std::cos(angle)};
    // Scales the larger component to 0.5, half the square's side, which puts the point on an edge.
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2{0.5f, 0.5f} + direction * reach;
}

// Builds a fan from the centre along the rim: top middle, the corners already passed, then the end
// point. With amount 0.3 the end is at 108 degrees, past the corner at 45 but not the one at 135,
// so the rim has three points and the fan two triangles.
void addRadial(const SpriteShape& shape, float amount, bool anticlockwise, std::vector<SpriteVertex>& vertices,
               std::vector<int>& indices)
{
    const float end = amount * kFullTurn;
    // The square's corners, clockwise from the top-right, at the angles they are seen at from the centre.
    constexpr std::array<glm::vec2, 4> kCorners{glm::vec2{1, 1}, glm::vec2{1, 0}, glm::vec2{0, 0}, glm::vec2{0, 1}};
    constexpr float kQuarter = kFullTurn / 4;
    std::vector<glm::vec2> rim{edgePoint(0)};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const float cornerAngle = kQuarter / 2 + kQuarter * static_cast<float>(i);
        if (cornerAngle < end)
            rim.push_back(kCorners[i]);
    }
    rim.push_back(edgePoint(end));
    // Mirrors the fraction before it is mapped, so the sweep changes side but the picture is not
    // flipped.
    const auto mirrored = [anticlockwise](glm::vec2 t) { return anticlockwise ? glm::vec2{1 - t.x, t.y} : t; };
    const int centre = static_cast<int>(vertices.size());
    vertices.push_back(at(shape, {0.5f, 0.5f}));
    for (const auto point : rim)
        vertices.push_back(at(shape, mirrored(point)));
    for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i) {
        indices.push_back(centre);
        indices.push_back(centre + 1 + i);
        indices.push_back(centre + 2 + i);
    }
}

void addFilled(const SpriteShape& shape, const Fill& fill, std::vector<SpriteVertex>& vertices,
               std::vector<int>& indices)
{
    const float amount = std::min(fill.amount, 1.0f);
    if (amount <= 0)
        return;
    switch (fill.method) {
    case FillMethod::Horizontal:
        if (fill.reverse)
            addPart(shape, {1 - amount, 0}, {1, 1}, vertices, indices);
        else
            addPart(shape, {0, 0}, {amount, 1}, vertices, indices);
        return;
    case FillMethod::Vertical:
        if (fill.reverse)
            addPart(shape, {0, 1 - amount}, {1, 1}, vertices, indices);
        else
            addPart(shape, {0, 0}, {1, amount}, vertices, indices);
        return;
    case FillMethod::Radial:
        // A full turn ends where it starts, so the quad covers it with two triangles instead of
        // the fan's five.
        if (amount >= 1)
            addPart(shape, {0, 0}, {1, 1}, vertices, indices);
        else
            addRadial(shape, amount, fill.reverse, vertices, indices);
        return;
    }
}

} // namespace

void buildSpriteGeometry(const SpriteShape& shape, std::vector<SpriteVertex>& vertices, std::vector<int>& indices)
{
    // Borders win over a fill: a shape with both is sliced and its fill ignored.
    if (shape.localBorders)
        addSliced(shape, vertices, indices);
    else if (shape.fill)
        addFilled(shape, *shape.fill, vertices, indices);
    else
        addPart(shape, {0, 0}, {1, 1}, vertices, indices);
}

} // namespace zorvak
