#include "engine/render/clip_cut.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvak {
namespace {

/// A corner of a piece: an existing vertex (its index), or a new one.
struct Corner {
    int index = -1;
    SDL_Vertex vertex{};
};

/// One side of the rectangle: the points with `axis` (0 for x, 1 for y) at least, or at most, `edge`.
struct Side {
    int axis;
    float edge;
    bool keepsAbove;

    float along(const SDL_Vertex& v) const { return axis == 0 ? v.position.x : v.position.y; }
    bool inside(const SDL_Vertex& v) const { return keepsAbove ? along(v) >= edge : along(v) <= edge; }
};

bool before(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x != b.position.x ? a.position.x < b.position.x : a.position.y < b.position.y;
}

/// Where the edge from `a` to `b` crosses the side. Worked out from the same end whichever way round the edge is
/// met, so that two triangles sharing it get the same point and leave no crack between them.
SDL_Vertex crossing(const SDL_Vertex& a, const SDL_Vertex& b, const Side& side)
{
    const SDL_Vertex& from = before(a, b) ? a : b;
    const SDL_Vertex& to = before(a, b) ? b : a;
    const float t = (side.edge - side.along(from)) / (side.along(to) - side.along(from));
    SDL_Vertex at = from;
    at.position.x = side.axis == 0 ? side.edge : from.position.x + (to.position.x - from.position.x) * t;
    at.position.y = side.axis == 1 ? side.edge : from.position.y + (to.position.y - from.position.y) * t;
    at.tex_coord.x = from.tex_coord.x + (to.tex_coord.x - from.tex_coord.x) * t;
    at.tex_coord.y = from.tex_coord.y + (to.tex_coord.y - from.tex_coord.y) * t;
    return at;
}

/// The part of `piece` on the inside of `side` (Sutherland and Hodgman's step).
std::vector<Corner> cut(const std::vector<Corner>& piece, const Side& side)
{
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Corner& a = piece[i];
        const Corner& b = piece[(i + 1) % piece.size()];
        if (side.inside(a.vertex))
            kept.push_back(a);
        if (side.inside(a.vertex) != side.inside(b.vertex))
            kept.push_back({-1, crossing(a.vertex, b.vertex, side)});
    }
    return kept;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// Whether `piece` is an upright rectangle over which its texture runs a quarter turned. SDL's software renderer
/// draws two triangles that make an upright rectangle as a plain copy of a rectangle of the texture, which cannot
/// turn it: such a piece would show its picture unturned. A whole quad is kept from that by a nudge of its first
/// corner, but a piece cut out of a triangle can come out as such a rectangle, all its corners new.
bool isTurnedRectangle(const std::vector<Corner>& piece)
{
    if (piece.size() != 4)
        return false;
    const SDL_Vertex& first = piece[0].vertex;
    const SDL_Vertex* across = nullptr; // a corner level with the first
    for (const Corner& corner : piece) {
        const SDL_FPoint at = corner.vertex.position;
        if (at.x != first.position.x && at.x != piece[2].vertex.position.x)
            return false;
        if (at.y != first.position.y && at.y != piece[2].vertex.position.y)
            return false;
        if (at.y == first.position.y && at.x != first.position.x)
            across = &corner.vertex;
    }
    if (!across)
        return false;
    return std::abs(across->tex_coord.x - first.tex_coord.x) < std::abs(across->tex_coord.y - first.tex_coord.y);
}

} // namespace

bool cutToClip(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int firstIndex, const SDL_Rect& area)
{
    const std::vector<int> triangles(indices.begin() + firstIndex, indices.end());
    if (triangles.empty())
        return true;
    const SDL_Color colour = vertices[static_cast<std::size_t>(triangles.front())].color;
    const bool oneColour = std::all_of(triangles.begin(), triangles.end(), [&](int index) {
        return sameColour(vertices[static_cast<std::size_t>(index)].color, colour);
    });
    if (!oneColour)
        return false;
    const auto left = static_cast<float>(area.x), top = static_cast<float>(area.y);
    const std::array<Side, 4> sides{Side{0, left, true}, Side{0, left + static_cast<float>(area.w), false},
                                    Side{1, top, true}, Side{1, top + static_cast<float>(area.h), false}};
    std::vector<std::vector<Corner>> pieces;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        std::vector<Corner> piece;
        for (std::size_t i = first; i < first + 3; ++i)
            piece.push_back({triangles[i], vertices[static_cast<std::size_t>(triangles[i])]});
        for (const Side& side : sides)
            piece = cut(piece, side);
        if (piece.size() < 3)
            continue;
        if (isTurnedRectangle(piece))
            return false;
        pieces.push_back(std::move(piece));
    }
    indices.resize(static_cast<std::size_t>(firstIndex));
    for (auto& piece : pieces) {
        for (Corner& corner : piece) {
            if (corner.index < 0) {
                corner.index = static_cast<int>(vertices.size());
                vertices.push_back(corner.vertex);
            }
        }
        for (std::size_t i = 1; i + 1 < piece.size(); ++i)
            indices.insert(indices.end(), {piece[0].index, piece[i].index, piece[i + 1].index});
    }
    return true;
}

} // namespace zorvak
