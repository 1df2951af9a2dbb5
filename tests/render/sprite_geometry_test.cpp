/*
 * Builds the triangles of a sprite from its shape and measures them: the area covered, the
 * distinct x and u positions and the bounds of the texture coordinates. The checks rest on these
 * measures and not on vertex order, so the builder may arrange its triangles differently and still
 * pass. Nine-slice panels come first, then partial fills.
 */
#include "engine/render/sprite_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zorvak {
namespace {

struct Geometry {
    std::vector<SpriteVertex> vertices;
    std::vector<int> indices;

    float area() const
    {
        float total = 0;
        // Written as i + 2 < size, because size() - 2 would wrap around to a huge number when
        // there are no indices.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto a = vertices[static_cast<std::size_t>(indices[i])].position;
            const auto b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
            const auto c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
            // The absolute value makes the winding irrelevant, but triangles lying over each other
            // count twice, so an overlap shows as too large an area.
            total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return total;
    }

    /// The distinct x positions, to a thousandth.
    std::set<float> xs() const
    {
        // Rounding before the insert lets positions that differ only by float error fall together
        // as one.
        std::set<float> result;
        for (const auto& vertex : vertices)
            result.insert(std::round(vertex.position.x * 1000) / 1000);
        return result;
    }

    std::set<float> us() const
    {
        std::set<float> result;
        for (const auto& vertex : vertices)
            result.insert(std::round(vertex.uv.x * 1000) / 1000);
        return result;
    }
};

Geometry build(const SpriteShape& shape)
{
    Geometry geometry;
    buildSpriteGeometry(shape, geometry.vertices, geometry.indices);
    return geometry;
}

TEST(SpriteGeometry, NineSliceKeepsBordersAndStretchesTheMiddle)
{
    // A 200 × 100 panel from a picture whose borders are a quarter of it on each side, shown 20 units wide.
    const auto geometry = build({.area = {0, 0, 200, 100},
                                 .localBorders = SliceBorders{20, 20, 20, 20},
                                 .uvBorders = {0.25f, 0.25f, 0.25f, 0.25f}});
    // Three columns by three rows make 9 quads, each of two triangles with 6 indices.
    EXPECT_EQ(geometry.indices.size(), 9u * 6);
    EXPECT_EQ(geometry.xs(), (std::set<float>{0, 20, 180, 200}));
    EXPECT_EQ(geometry.us(), (std::set<float>{0, 0.25f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(geometry.area(), 200 * 100);
}

TEST(SpriteGeometry, NineSliceBordersShrinkEvenlyWhenTheAreaIsSmaller)
{
    const auto geometry =
        build({.area = {0, 0, 30, 100}, .localBorders = SliceBorders{20, 0, 40, 0}, .uvBorders = {0.25f, 0, 0.5f, 0}});
    // The borders ask for 20 + 40 = 60 units but only 30 are there, so both are halved to 10 and
    // 20. The middle column has no width left: its two edges meet at x 10, which leaves three
    // positions instead of four.
    EXPECT_EQ(geometry.xs(), (std::set<float>{0, 10, 30}));
    EXPECT_FLOAT_EQ(geometry.area(), 30 * 100);
}

TEST(SpriteGeometry, FillsShowTheirShareOfThePicture)
{
    struct Case {
        Fill fill;
        float area; // of a 100 × 100 sprite
        glm::vec2 uvLow;
        glm::vec2 uvHigh;
    };
    // An amount of 1.5 must act as 1. The radial quarters, forward and reversed, share the line
    // from the centre to the middle of the v = 1 edge, so the sweep starts there and goes towards
    // larger u unless reversed. An eighth has the same uv bounds as a quarter, and only the area,
    // 1250 against 2500, tells them apart.
    const Case cases[] = {
        {{FillMethod::Horizontal, 0.3f}, 3000, {0, 0}, {0.3f, 1}},
        {{FillMethod::Horizontal, 0.3f, true}, 3000, {0.7f, 0}, {1, 1}},
        {{FillMethod::Vertical, 0.6f}, 6000, {0, 0}, {1, 0.6f}},
        {{FillMethod::Vertical, 0.6f, true}, 6000, {0, 0.4f}, {1, 1}},
        {{FillMethod::Horizontal, 1.5f}, 10000, {0, 0}, {1, 1}},
        {{FillMethod::Radial, 0.25f}, 2500, {0.5f, 0.5f}, {1, 1}},
        {{FillMethod::Radial, 0.125f}, 1250, {0.5f, 0.5f}, {1, 1}},
        {{FillMethod::Radial, 0.25f, true}, 2500, {0, 0.5f}, {0.5f, 1}},
        {{FillMethod::Radial, 0.75f}, 7500, {0, 0}, {1, 1}},
        {{FillMethod::Radial, 1}, 10000, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        const auto geometry = build({.area = {0, 0, 100, 100}, .fill = c.fill});
        EXPECT_NEAR(geometry.area(), c.area, 0.5f) << static_cast<int>(c.fill.method) << " " << c.fill.amount;
        // Each starts at the opposite end of the 0 to 1 range, so the first vertex already pulls
        // both to itself.
        glm::vec2 low{1, 1}, high{0, 0};
        for (const auto& vertex : geometry.vertices) {
            low = glm::min(low, vertex.uv);
            high = glm::max(high, vertex.uv);
        }
        EXPECT_NEAR(low.x, c.uvLow.x, 1e-5f);
        EXPECT_NEAR(low.y, c.uvLow.y, 1e-5f);
        EXPECT_NEAR(high.x, c.uvHigh.x, 1e-5f);
        EXPECT_NEAR(high.y, c.uvHigh.y, 1e-5f);
    }
}

TEST(SpriteGeometry, EmptyFillDrawsNothing)
{
    for (const auto method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
        const auto geometry = build({.area = {0, 0, 100, 100}, .fill = Fill{method, 0}});
        // Without indices no triangle is drawn; whether vertices were left behind is not checked.
        EXPECT_TRUE(geometry.indices.empty());
    }
}

} // namespace
} // namespace zorvak
