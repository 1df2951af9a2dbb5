#include "engine/render/triangle_split.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zorvak {
namespace {

/// The rasteriser works on half pixels, so its doubled area is four times ours; it must stay, times the largest
/// texel coordinate, below 2³¹. Half of that leaves room for rounding.
constexpr double kLargestAreaTimesTexel = 0x1p31 / 4 / 2;
/// Far finer than any picture on screen needs; this only bounds what a broken input can cost.
constexpr int kMostPieces = 64;

double doubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c)
{
    const double abx = b.position.x - a.position.x;
    const double aby = b.position.y - a.position.y;
    const double acx = c.position.x - a.position.x;
    const double acy = c.position.y - a.position.y;
    return std::abs(abx * acy - aby * acx);
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t)
{
    return static_cast<std::uint8_t>(std::lround(mix(static_cast<float>(a), static_cast<float>(b), t)));
}

SDL_Vertex mix(const SDL_Vertex& a, const SDL_Vertex& b, float t)
{
    return {{mix(a.position.x, b.position.x, t), mix(a.position.y, b.position.y, t)},
            {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
             mix(a.color.a, b.color.a, t)},
            {mix(a.tex_coord.x, b.tex_coord.x, t), mix(a.tex_coord.y, b.tex_coord.y, t)}};
}

/// Cuts a triangle into pieces² smaller ones on an even grid. Points on an edge are found from the edge's two
/// corners alone, in the order of their indices, so a neighbour cut as finely meets them exactly: no cracks.
struct Grid {
    std::vector<SDL_Vertex>& vertices;
    std::array<int, 3> corners;
    int pieces;

    const SDL_Vertex& corner(std::size_t which) const { return vertices[static_cast<std::size_t>(corners[which])]; }

    SDL_Vertex onEdge(std::size_t from, std::size_t to, int steps) const
    {
        const float t = static_cast<float>(steps) / static_cast<float>(pieces);
        if (corners[from] > corners[to])
            return mix(corner(to), corner(from), 1 - t);
        return mix(corner(from), corner(to), t);
    }

    /// The grid point `towardsB` steps from a towards b and `towardsC` towards c.
    SDL_Vertex point(int towardsB, int towardsC) const
    {
        const int rest = pieces - towardsB - towardsC;
        if (towardsC == 0)
            return onEdge(0, 1, towardsB);
        if (towardsB == 0)
            return onEdge(0, 2, towardsC);
        if (rest == 0)
            return onEdge(1, 2, towardsC);
        const SDL_Vertex row = onEdge(0, 2, towardsC);
        const SDL_Vertex end = onEdge(1, 2, towardsC);
        return mix(row, end, static_cast<float>(towardsB) / static_cast<float>(pieces - towardsC));
    }

    void cut(std::vector<int>& out)
    {
        std::vector<int> ids;
        const auto id = [this](int towardsB, int towardsC) {
            const int row = towardsC;
            const int before = row * (pieces + 1) - row * (row - 1) / 2;
            return before + towardsB;
        };
        const int first = static_cast<int>(vertices.size());
        for (int c = 0; c <= pieces; ++c)
            for (int b = 0; b + c <= pieces; ++b)
                vertices.push_back(point(b, c));
        for (int c = 0; c < pieces; ++c) {
            for (int b = 0; b + c < pieces; ++b) {
                out.insert(out.end(), {first + id(b, c), first + id(b + 1, c), first + id(b, c + 1)});
                if (b + c + 1 < pieces)
                    out.insert(out.end(), {first + id(b + 1, c), first + id(b + 1, c + 1), first + id(b, c + 1)});
            }
        }
    }
};

/// How finely a triangle must be cut. It depends on the texture's size rather than on the texels the triangle
/// samples, so that the two halves of a quad are cut alike and meet along their shared edge.
int piecesFor(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, glm::vec2 textureSize)
{
    const double largestTexel = std::max(textureSize.x, textureSize.y);
    const double ratio = doubledArea(a, b, c) * largestTexel / kLargestAreaTimesTexel;
    if (!(ratio > 1))
        return 1;
    return std::min(kMostPieces, static_cast<int>(std::ceil(std::sqrt(ratio))));
}

} // namespace

void splitForSoftwareRaster(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int firstIndex,
                            glm::vec2 textureSize)
{
    const auto first = static_cast<std::size_t>(firstIndex);
    if (textureSize.x <= 0 || textureSize.y <= 0 || first >= indices.size())
        return;
    const std::vector<int> given(indices.begin() + firstIndex, indices.end());
    indices.resize(first);
    for (std::size_t i = 0; i + 2 < given.size(); i += 3) {
        const std::array<int, 3> corners{given[i], given[i + 1], given[i + 2]};
        const auto& at = [&vertices](int index) -> const SDL_Vertex& {
            return vertices[static_cast<std::size_t>(index)];
        };
        const int pieces = piecesFor(at(corners[0]), at(corners[1]), at(corners[2]), textureSize);
        if (pieces == 1)
            indices.insert(indices.end(), corners.begin(), corners.end());
        else
            Grid{vertices, corners, pieces}.cut(indices);
    }
}

} // namespace zorvak
