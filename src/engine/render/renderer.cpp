/*
 * Turns sprites, rectangles and texts into one frame-wide list of triangles and sends it to SDL in
 * batches. Each command is placed in window pixels at once, appended to shared vertex and index
 * arrays, and recorded as items naming an index range, texture, clip and order. Sprites whose
 * rasters are not ready are set aside and drawn when the frame ends, with the sequence number and
 * matrices they were given under. Ending the frame then sorts the items, lends textures to plain
 * quads, gathers runs and submits them, unless skipping is on and the picture is unchanged.
 * `beginFrame` has to come before the draws, since it empties the arrays and puts the canvas into
 * the first clip.
 */
#include "engine/render/renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/clip_cut.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/run_gathering.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/triangle_split.h"
#include "engine/render/window.h"
#include "engine/text/fonts.h"
#include "engine/text/line_break.h"
#include "engine/text/text_layout.h"

#include <SDL2/SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>

namespace zorvak {
namespace {

/// How far an italic letter leans: its top moves right by this share of its height.
constexpr float kItalicSlant = 0.2f;
// An index into `clips`, whose first entry `beginFrame` sets to the canvas area.
constexpr int kCanvasClip = 0;
/// A clip rectangle with nothing inside. Its draws are dropped here: SDL's backends disagree on what an empty clip
/// rectangle means.
constexpr int kClippedAway = -1;
constexpr float kUnsquareNudge = 0.01f;

/// A run of triangles that share a texture, a clip rectangle and an order, from the draw command given `sequence`th
/// in the frame.
struct Item {
    DrawOrder order;
    int sequence;
    SDL_Texture* texture;
    // An index into `clips`. `kClippedAway` does not get this far, because `addItem` drops such
    // draws.
    int clip;
    // Counts in `indices`, not in `vertices`. Sorting moves the items and leaves that array alone,
    // so the range stays valid.
    int firstIndex;
    int indexCount;
};

// Items of one command compare equal (the letters of a text, the tiles of a drawing), and the
// stable sort in `endFrame` leaves them as they were added. A sprite that waited is added last but
// carries its old sequence, so number 3 still goes before number 9 of the same space, layer and
// order.
bool drawsBefore(const Item& a, const Item& b)
{
    if (a.order.space != b.order.space)
        return a.order.space < b.order.space;
    if (a.order.layer != b.order.layer)
        return a.order.layer < b.order.layer;
    if (a.order.order != b.order.order)
        return a.order.order < b.order.order;
    return a.sequence < b.sequence;
}

/// A sprite whose drawing (or a tile of it that it shows) is not rasterised yet: it is drawn at the end of the frame,
/// once all such drawings and tiles have been rasterised together, in its place among the others.
struct WaitingSprite {
    SpriteDraw sprite;
    int sequence;
    float pixelsPerUnit;
    std::array<Affine2, 2> spaceToPixels; // the camera may move before the end of the frame
    std::vector<glm::ivec2> tiles;        // of a tiled drawing, those it shows; none for a picture shown whole
};

SDL_Color sdlColor(const Color& color)
{
    // The four bytes are copied as they lie in memory, so `packed()` has to hold them in the order
    // of SDL_Color's fields: r, g, b, a.
    const std::uint32_t packed = color.packed();
    SDL_Color result;
    std::memcpy(&result, &packed, sizeof result);
    return result;
}

SDL_Rect toSdl(glm::vec4 area)
{
    // Rounds the edges rather than the size, so that neighbours share an edge. An area from 0.4,
    // 10.2 wide, ends at 10.6 and becomes 0 to 11, and the next one starts at 11; its width
    // rounded alone would give 10 and leave a gap.
    const int left = static_cast<int>(std::lround(area.x));
    const int top = static_cast<int>(std::lround(area.y));
    return {left, top, static_cast<int>(std::lround(area.x + area.z)) - left,
            static_cast<int>(std::lround(area.y + area.w)) - top};
}

bool drawsInSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // A failed query counts as not software.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

glm::vec2 sizeOf(SDL_Texture* texture)
{
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool isBlank(char32_t codePoint)
{
    // Goes by the line-breaking class, so characters of these classes cost `drawGlyphs` no glyph
    // lookup.
    const auto kind = breakClassOf(codePoint);
    return kind == BreakClass::Space || kind == BreakClass::Newline || kind == BreakClass::Glue ||
           kind == BreakClass::Mark;
}

/// Moves an upright quad onto whole pixels, keeping its size in whole pixels too, so that every letter of a line
/// is drawn texel for pixel, none a pixel wider than its neighbour.
void snapToPixels(std::array<glm::vec2, 4>& corners)
{
    glm::vec2 low = corners[0], high = corners[0];
    for (const auto& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // The low corner and the size are rounded apart. A letter from 10.6 to 18.4 is 7.8 wide and
    // becomes 11 to 19, 8 pixels; rounding both edges would give 11 to 18 and make it 7.
    const glm::vec2 snappedLow = glm::round(low);
    const glm::vec2 snappedHigh = snappedLow + glm::round(high - low);
    for (auto& corner : corners) {
        // The exact comparison works because `low` was copied from the corners themselves. It
        // needs an upright quad: a corner on neither edge would be thrown to the high one.
        corner.x = corner.x == low.x ? snappedLow.x : snappedHigh.x;
        corner.y = corner.y == low.y ? snappedLow.y : snappedHigh.y;
    }
}

/// A placement that a broken rule (a division by zero, say) filled with infinities draws nothing.
bool isFinite(const Affine2& placement)
{
    return std::isfinite(placement.xAxis.x) && std::isfinite(placement.xAxis.y) && std::isfinite(placement.yAxis.x) &&
           std::isfinite(placement.yAxis.y) && std::isfinite(placement.origin.x) && std::isfinite(placement.origin.y);
}

/// The atlas position of a picture point given from the picture's lower-left corner.
SDL_FPoint atlasUv(const AtlasSlot& slot, glm::vec2 uv)
{
    // Pictures count v upwards and the atlas downwards, so v is turned over: in a slot from 0.25
    // to 0.5, v = 0 gives 0.5 and v = 1 gives 0.25.
    return {slot.uvTopLeft.x + uv.x * (slot.uvBottomRight.x - slot.uvTopLeft.x),
            slot.uvTopLeft.y + (1 - uv.y) * (slot.uvBottomRight.y - slot.uvTopLeft.y)};
}

} // namespace

// All state of the renderer. Members are built in the order they are declared, and the order
// matters: `pictures` and `glyphs` are given `atlas`, `glyphs` also `fonts`, and `cutsClips` is
// set from `softwareRaster`, so each of those has to stand before its user.
struct Renderer::Impl {
    Window& window;
    Atlas atlas;
    Pictures pictures;
    Fonts fonts;
    GlyphCache glyphs;
    Camera camera;
    Viewport viewport;
    // Indexed by DrawSpace. Derived from `viewport` and `camera`, so `updateSpaces` has to follow
    // a change of either.
    std::array<Affine2, 2> spaceToPixels;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Item> items;
    int sequence = 0; // of the draw command being turned into items
    std::vector<WaitingSprite> waiting;
    // The canvas first, then rectangles already cut to it. Items refer to them by index, so
    // entries are added during a frame but not removed or reordered.
    std::vector<SDL_Rect> clips;
    // Scratch space for `addShape`, kept between calls so that its memory is reused.
    std::vector<SpriteVertex> shapeVertices;
    std::vector<int> shapeIndices;
    // Indices gathered for the next SDL call; `flush` empties it.
    std::vector<int> batch;
    FrameStats stats;
    bool softwareRaster = false;
    bool cutsClips = true;
    bool keepBatches = false;
    std::vector<BatchCopy> keptBatches;
    Color background;
    bool skipUnchanged = false;
    // Forces the next comparison to count as a change. It starts true because `lastLook` holds no
    // frame yet.
    bool mustDraw = true;
    bool drawn = false;
    std::size_t lastLook = 0;

    /// Everything that decides what the frame shows: the canvas, the triangles in their order with their textures
    /// and clips, and what is on the atlas pages.
    std::size_t look() const
    {
        // Hashes raw memory, which works because the element types have no padding: an SDL_Vertex
        // is two floats, four colour bytes and two floats. A padded type would bring in stray
        // bytes and make equal frames differ.
        const auto bytes = [](const auto& values) {
            return std::hash<std::string_view>{}(
                std::string_view(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0])));
        };
        // The factors keep the arrays apart: in a plain xor, two arrays with equal hashes would
        // cancel out, and swapped contents would go unnoticed.
        std::size_t seed = bytes(vertices) ^ (bytes(indices) * 31) ^ (bytes(clips) * 131);
        const auto mix = [&seed](std::size_t value) {
            // The result depends on the order of the calls, so the same items drawn in another
            // order give another look.
            seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        };
        for (const auto& item : items) {
            mix(reinterpret_cast<std::uintptr_t>(item.texture));
            mix(static_cast<std::size_t>(item.clip));
            mix(static_cast<std::size_t>(item.firstIndex));
            mix(static_cast<std::size_t>(item.indexCount));
        }
        mix(background.packed());
        // The pages' texels are not hashed. These two counts stand for them, since a page may
        // change while the triangles on it stay the same.
        mix(atlas.additions());
        mix(atlas.generation());
        return seed;
    }

    Impl(Window& window, const std::filesystem::path& picturesRoot)
        : window(window), atlas(window.renderer()), pictures(atlas, picturesRoot), glyphs(atlas, fonts),
          softwareRaster(drawsInSoftware(window.renderer())), cutsClips(!softwareRaster)
    {
    }

    const Affine2& toPixels(DrawSpace space) const { return spaceToPixels[static_cast<std::size_t>(space)]; }

    // World positions go through the camera into design units first and then through the viewport,
    // the right-hand factor being applied first.
    void updateSpaces()
    {
        spaceToPixels[static_cast<std::size_t>(DrawSpace::Screen)] = viewport.designToPixels();
        spaceToPixels[static_cast<std::size_t>(DrawSpace::World)] =
            viewport.designToPixels() * camera.worldToDesign(viewport.design);
    }

    // Returns an index into `clips`, adding the rectangle if needed, or `kClippedAway` when
    // nothing of it lies on the canvas.
    int clipFor(DrawSpace space, const std::optional<Rect>& clip)
    {
        if (!clip)
            return kCanvasClip;
        const auto& map = toPixels(space);
        const glm::vec2 a = map.apply(clip->min());
        const glm::vec2 b = map.apply(clip->max());
        // The mapping may turn an axis over, so the mapped minimum can be the larger one; the
        // corners are sorted again before a width is taken.
        const glm::vec2 low = glm::min(a, b);
        const glm::vec2 high = glm::max(a, b);
        const SDL_Rect wanted = toSdl({low.x, low.y, high.x - low.x, high.y - low.y});
        SDL_Rect inside{0, 0, 0, 0};
        if (!SDL_IntersectRect(&wanted, &clips[kCanvasClip], &inside))
            return kClippedAway;
        // Batches compare clip indices, not rectangles, so draws in a row with the same clip must
        // get the same index. Just the last entry is looked at: clips A, A, B, A get 1, 1, 2, 3.
        if (clips.size() > 1 && SDL_RectEquals(&clips.back(), &inside))
            return static_cast<int>(clips.size() - 1);
        clips.push_back(inside);
        return static_cast<int>(clips.size() - 1);
    }

    // Makes an item of all indices from `firstIndex` to the end, so the caller must have appended
    // its own last and nothing after them.
    void addItem(const DrawOrder& order, SDL_Texture* texture, int clip, int firstIndex)
    {
        if (clip == kClippedAway) {
            // Takes back the caller's indices. Its vertices stay in the array, where nothing
            // refers to them.
            indices.resize(static_cast<std::size_t>(firstIndex));
            return;
        }
        // Cut to its clip, a draw goes out in the batch of the draws around it.
        if (cutsClips && clip != kCanvasClip &&
            cutToClip(vertices, indices, firstIndex, clips[static_cast<std::size_t>(clip)]))
            clip = kCanvasClip;
        // Comes after the cut, so that it works on the triangles that will really be drawn. Plain
        // quads have no texture to measure and are left whole.
        if (softwareRaster && texture)
            splitForSoftwareRaster(vertices, indices, firstIndex, sizeOf(texture));
        // Counted afresh, since cutting and splitting change the number of indices. A draw cut
        // down to nothing makes no item, so each item in the list has at least one triangle.
        const int count = static_cast<int>(indices.size()) - firstIndex;
        if (count > 0) {
            items.push_back({order, sequence, texture, clip, firstIndex, count});
            stats.triangles += count / 3;
        }
    }

    void addQuad(const std::array<glm::vec2, 4>& corners, const std::array<SDL_FPoint, 4>& uvs, SDL_Color color)
    {
        const int first = static_cast<int>(vertices.size());
        for (std::size_t i = 0; i < 4; ++i)
            vertices.push_back({{corners[i].x, corners[i].y}, color, uvs[i]});
        // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must be
        // given going round the quad. With `first` at 7 the indices are 7, 8, 9, 7, 9, 10.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(first + corner);
    }

    float pixelsPerPictureUnit(const SpriteDraw& sprite, const Affine2& full, glm::vec2 local, glm::vec2 source) const
    {
        // A sliced sprite's borders keep their own scale however far it is stretched, so its size
        // does not count here.
        if (sprite.slice)
            return full.largestScale() * sprite.sliceScale;
        // The larger of the two axes, so that a stretched sprite stays sharp along both. A source
        // of 100 × 100 shown as 200 × 100 with axes 1.5 long needs 3 across and 1.5 up, and gets
        // 3.
        return std::max(glm::length(full.xAxis) * local.x / source.x, glm::length(full.yAxis) * local.y / source.y);
    }

    // Draws at once, hands over to `drawTiles`, or queues the sprite in `waiting`. With `mayWait`
    // false it does not queue, which `drawWaitingSprites` relies on: it is walking through
    // `waiting` at that time, and an insertion would invalidate its loop.
    void drawSprite(const SpriteDraw& sprite, bool mayWait)
    {
        const glm::vec2 natural = pictures.naturalSize(sprite.picture);
        if (!sprite.picture || natural.x <= 0 || natural.y <= 0)
            return;
        const Rect source = sprite.source.value_or(Rect{0, 0, natural.x, natural.y});
        if (source.width <= 0 || source.height <= 0)
            return;
        // Unless both sides are positive, the size falls back to that of the source.
        const glm::vec2 local = sprite.size.x > 0 && sprite.size.y > 0 ? sprite.size : source.size();
        const Affine2 flip = Affine2::scaling({sprite.flipX ? -1.0f : 1.0f, sprite.flipY ? -1.0f : 1.0f});
        // The flip is applied first, around the local origin. `area` below puts the pivot there,
        // so a flipped sprite turns over about its pivot and stays in place.
        const Affine2 full = toPixels(sprite.order.space) * sprite.transform * flip;
        if (!isFinite(full) || !std::isfinite(local.x) || !std::isfinite(local.y))
            return;
        const float pixelsPerUnit = pixelsPerPictureUnit(sprite, full, local, source.size());
        // With a pivot of 0.5, 0.5 and a size of 200 × 100 the rectangle starts at -100, -50.
        const Rect area{-sprite.pivot.x * local.x, -sprite.pivot.y * local.y, local.x, local.y};
        const Rect uvArea{source.x / natural.x, source.y / natural.y, source.width / natural.x,
                          source.height / natural.y};
        // Sliced and partly filled sprites are built by `buildSpriteGeometry` over a single slot,
        // so they are not offered for tiling.
        if (!sprite.slice && !sprite.fill) {
            if (const auto grid = pictures.tiles(sprite.picture, pixelsPerUnit)) {
                drawTiles(sprite, *grid, pixelsPerUnit, full, area, uvArea, mayWait);
                return;
            }
        }
        if (mayWait && !pictures.isReady(sprite.picture, pixelsPerUnit)) {
            // `tiles` is left empty, which tells `drawWaitingSprites` to ask for the whole
            // picture.
            waiting.push_back({sprite, sequence, pixelsPerUnit, spaceToPixels});
            return;
        }
        const AtlasSlot* slot = pictures.image(sprite.picture, pixelsPerUnit);
        if (!slot)
            return;

        SpriteShape shape{.area = area, .uvArea = uvArea, .fill = sprite.fill};
        if (sprite.slice) {
            const auto& b = *sprite.slice;
            const float s = sprite.sliceScale;
            // Borders are in picture units. One of 20 at a slice scale of 1.5 covers 30 local
            // units, while its uv share is taken from the source without the scale: 0.2 of a
            // source 100 wide.
            shape.localBorders = SliceBorders{b.left * s, b.bottom * s, b.right * s, b.top * s};
            shape.uvBorders = {b.left / source.width, b.bottom / source.height, b.right / source.width,
                               b.top / source.height};
        }
        addShape(shape, *slot, full, sdlColor(sprite.tint), sprite.order, clipFor(sprite.order.space, sprite.clip));
    }

    void addShape(const SpriteShape& shape, const AtlasSlot& slot, const Affine2& full, SDL_Color color,
                  const DrawOrder& order, int clip)
    {
        shapeVertices.clear();
        shapeIndices.clear();
        buildSpriteGeometry(shape, shapeVertices, shapeIndices);
        // The shape's indices count from 0, so they are shifted by the number of vertices already
        // in the frame.
        const int firstVertex = static_cast<int>(vertices.size());
        const int firstIndex = static_cast<int>(indices.size());
        for (const auto& vertex : shapeVertices) {
            const glm::vec2 at = full.apply(vertex.position);
            vertices.push_back({{at.x, at.y}, color, atlasUv(slot, vertex.uv)});
        }
        // Has to come before `addItem`, which may cut or split the triangles.
        unsquare(full, firstVertex);
        for (const int index : shapeIndices)
            indices.push_back(firstVertex + index);
        addItem(order, slot.texture, clip, firstIndex);
    }

    /// A large drawing, tile by tile: only the tiles whose part of the sprite lies inside its clip are drawn, and so
    /// rasterised (at the end of the frame, with the frame's other new pictures, when it `mayWait`). Neighbouring
    /// tiles meet at corners computed from the same numbers, so nothing shows between them.
    void drawTiles(const SpriteDraw& sprite, const TileGrid& grid, float pixelsPerUnit, const Affine2& full,
                   const Rect& area, const Rect& uvArea, bool mayWait)
    {
        const int clip = clipFor(sprite.order.space, sprite.clip);
        if (clip == kClippedAway)
            return;
        // A reference into `clips`: it holds because nothing further down adds a clip, which could
        // move the array.
        const SDL_Rect& visible = clips[static_cast<std::size_t>(clip)];
        // A point of the picture (0 to 1 from its lower-left corner) in the sprite's local rectangle.
        const auto local = [&](glm::vec2 uv) { return area.min() + (uv - uvArea.min()) / uvArea.size() * area.size(); };
        struct Piece {
            glm::ivec2 tile;
            std::array<glm::vec2, 4> corners; // local, from the lower-left, anticlockwise
            std::array<glm::vec2, 4> uvs;     // of the tile, the same way round
        };
        std::vector<Piece> pieces;
        const glm::ivec2 count = grid.count();
        const glm::vec2 raster(grid.raster);
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                // Tile pixels are counted from the top and picture points from the bottom, hence
                // the "1 -" below. In a raster 1024 high, a top tile 256 high spans 0.75 to 1.
                const glm::ivec4 pixels = grid.area({column, row});
                const glm::vec2 tileLow{static_cast<float>(pixels.x) / raster.x,
                                        1 - static_cast<float>(pixels.y + pixels.w) / raster.y};
                const glm::vec2 tileHigh{static_cast<float>(pixels.x + pixels.z) / raster.x,
                                         1 - static_cast<float>(pixels.y) / raster.y};
                // Cuts the tile to the part of the picture that the sprite shows; tiles without
                // any such part are skipped.
                const glm::vec2 low = glm::max(tileLow, uvArea.min());
                const glm::vec2 high = glm::min(tileHigh, uvArea.max());
                if (high.x <= low.x || high.y <= low.y)
                    continue;
                const glm::vec2 a = local(low), b = local(high);
                const std::array<glm::vec2, 4> corners{a, glm::vec2{b.x, a.y}, b, glm::vec2{a.x, b.y}};
                if (!isSeen(full, corners, visible))
                    continue;
                // From a share of the picture to a share of the tile: in a tile from 0.25 to 0.5,
                // a cut at 0.375 lies at 0.5.
                const glm::vec2 uvLow = (low - tileLow) / (tileHigh - tileLow);
                const glm::vec2 uvHigh = (high - tileLow) / (tileHigh - tileLow);
                pieces.push_back({{column, row},
                                  corners,
                                  {uvLow, glm::vec2{uvHigh.x, uvLow.y}, uvHigh, glm::vec2{uvLow.x, uvHigh.y}}});
            }
        }
        // True when there are no pieces, so a sprite with nothing in view does not wait. It must
        // not: an entry in `waiting` without tiles would ask for the whole picture.
        const bool allReady = std::all_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
            return pictures.isReady(sprite.picture, pixelsPerUnit, piece.tile);
        });
        // One missing tile makes the whole sprite wait, so its tiles are still drawn together
        // under one sequence number.
        if (mayWait && !allReady) {
            std::vector<glm::ivec2> tiles;
            for (const auto& piece : pieces)
                tiles.push_back(piece.tile);
            waiting.push_back({sprite, sequence, pixelsPerUnit, spaceToPixels, std::move(tiles)});
            return;
        }
        const SDL_Color color = sdlColor(sprite.tint);
        for (const auto& piece : pieces) {
            const AtlasSlot* slot = pictures.tile(sprite.picture, pixelsPerUnit, piece.tile);
            // A tile without a slot leaves its place empty; the others are still drawn.
            if (!slot)
                continue;
            const int firstVertex = static_cast<int>(vertices.size());
            const int firstIndex = static_cast<int>(indices.size());
            std::array<glm::vec2, 4> placed;
            std::array<SDL_FPoint, 4> uvs;
            for (std::size_t i = 0; i < 4; ++i) {
                placed[i] = full.apply(piece.corners[i]);
                uvs[i] = atlasUv(*slot, piece.uvs[i]);
            }
            addQuad(placed, uvs, color);
            unsquare(full, firstVertex);
            // An item for each tile, because each slot names its own texture and tiles may lie on
            // different pages.
            addItem(sprite.order, slot->texture, clip, firstIndex);
        }
    }

    /// Whether any of the quad with local `corners`, placed by `full`, falls inside `visible` (window pixels).
    static bool isSeen(const Affine2& full, const std::array<glm::vec2, 4>& corners, const SDL_Rect& visible)
    {
        // Tests the box around the placed quad. A turned quad may count as seen when just its box
        // reaches in, which costs a draw but does not lose one. Touching an edge is not enough.
        glm::vec2 low = full.apply(corners[0]);
        glm::vec2 high = low;
        for (const glm::vec2 corner : corners) {
            low = glm::min(low, full.apply(corner));
            high = glm::max(high, full.apply(corner));
        }
        return high.x > static_cast<float>(visible.x) && low.x < static_cast<float>(visible.x + visible.w) &&
               high.y > static_cast<float>(visible.y) && low.y < static_cast<float>(visible.y + visible.h);
    }

    /// SDL's software renderer draws an upright quad as a plain copy, and then loses a quarter turn of its
    /// picture. A quad turned that way is moved by a fraction of a pixel, which no one sees, so it is drawn as
    /// triangles.
    void unsquare(const Affine2& full, int firstVertex)
    {
        // True when the x axis runs more up or down than sideways, as after a quarter turn (0, 1)
        // but not a half turn (-1, 0). Moving one corner is enough to stop the quad being a
        // rectangle.
        const bool turned = std::abs(full.xAxis.x) < std::abs(full.xAxis.y);
        // The bounds check covers a shape that produced no vertices.
        if (turned && firstVertex < static_cast<int>(vertices.size()))
            vertices[static_cast<std::size_t>(firstVertex)].position.x += kUnsquareNudge;
    }

    void drawRect(const RectDraw& rect)
    {
        const Affine2 full = toPixels(rect.order.space) * rect.transform;
        if (!isFinite(full))
            return;
        const int firstIndex = static_cast<int>(indices.size());
        const Rect& r = rect.rect;
        // The empty uvs are zeros and the texture is null; `borrowWhiteTexels` looks for that null
        // and replaces both where it can.
        addQuad({full.apply(r.min()), full.apply({r.x + r.width, r.y}), full.apply(r.max()),
                 full.apply({r.x, r.y + r.height})},
                {}, sdlColor(rect.color));
        addItem(rect.order, nullptr, clipFor(rect.order.space, rect.clip), firstIndex);
    }

    /// One pass over the letters: all outlines first, then all letters, so no outline covers a neighbour.
    void drawGlyphs(const TextDraw& text, const Affine2& full, int clip, int outlinePixels)
    {
        const float scale = full.largestScale();
        const bool snap = full.isAxisAligned();
        for (const auto& glyph : text.layout.glyphs) {
            if (isBlank(glyph.codePoint))
                continue;
            // Letters are rasterised at the size they have on screen, in whole pixels and at least
            // 1: size 16 at a scale of 1.33 gives 21.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(glyph.size) * scale)));
            const auto& image = glyphs.find(glyph.codePoint, glyph.face, pixelSize, outlinePixels);
            if (image.blank())
                continue;
            // Uses the rounded size, not `scale`, to bring the image's pixels back to layout
            // units. An image 21 pixels wide is then 16 units, lands on 21.28 pixels, and is
            // snapped back to 21.
            const float pixelsPerUnit = static_cast<float>(pixelSize) / static_cast<float>(glyph.size);
            // The image's offset counts downwards and the layout upwards, hence the minus sign.
            const glm::vec2 topLeft = glyph.pen + glm::vec2{image.offset.x, -image.offset.y} / pixelsPerUnit;
            const glm::vec2 extent = glm::vec2{image.slot.width, image.slot.height} / pixelsPerUnit;
            const float lean = glyph.italic ? kItalicSlant : 0;
            const auto place = [&](glm::vec2 point) {
                // Leans about the pen's height: a point 10 units above moves 2 to the right, one
                // below moves left, and the baseline stays put.
                return full.apply({point.x + (point.y - glyph.pen.y) * lean, point.y});
            };
            std::array<glm::vec2, 4> corners{place({topLeft.x, topLeft.y - extent.y}),
                                             place({topLeft.x + extent.x, topLeft.y - extent.y}),
                                             place({topLeft.x + extent.x, topLeft.y}), place(topLeft)};
            // Italic quads are not upright, and `snapToPixels` would straighten them.
            if (snap && !glyph.italic)
                snapToPixels(corners);
            // `text.outline` is set whenever `outlinePixels` is above 0, as `drawText` checks it
            // first. Emoji are tinted white, which keeps the colours of their image, and take just
            // the alpha of the text.
            const Color base = outlinePixels > 0               ? text.outline->color
                               : glyph.face == FontFace::Emoji ? palette::kWhite.withAlpha(glyph.color.a)
                                                               : glyph.color;
            const int firstIndex = static_cast<int>(indices.size());
            const auto& slot = image.slot;
            addQuad(corners,
                    {SDL_FPoint{slot.uvTopLeft.x, slot.uvBottomRight.y},
                     SDL_FPoint{slot.uvBottomRight.x, slot.uvBottomRight.y},
                     SDL_FPoint{slot.uvBottomRight.x, slot.uvTopLeft.y},
                     SDL_FPoint{slot.uvTopLeft.x, slot.uvTopLeft.y}},
                    sdlColor(base.withAlpha(base.a * text.alpha)));
            addItem(text.order, slot.texture, clip, firstIndex);
        }
    }

    void drawText(const TextDraw& text)
    {
        const Affine2 full = toPixels(text.order.space) * text.transform;
        if (!isFinite(full))
            return;
        const int clip = clipFor(text.order.space, text.clip);
        if (text.outline && text.outline->width > 0) {
            const float pixels = text.outline->width * full.largestScale();
            // At least 1 pixel: a thin outline rounded to 0 would be taken for the letters' own
            // pass and drawn in their colour.
            drawGlyphs(text, full, clip, std::max(1, static_cast<int>(std::lround(pixels))));
        }
        drawGlyphs(text, full, clip, 0);
    }

    /// The waiting sprites' drawings and tiles rasterised together, then the sprites drawn in their places.
    void drawWaitingSprites()
    {
        if (waiting.empty())
            return;
        std::vector<WantedRaster> wanted;
        for (const auto& entry : waiting) {
            // An entry without tiles was queued by `drawSprite` and wants its picture whole.
            if (entry.tiles.empty())
                wanted.push_back({.picture = entry.sprite.picture, .pixelsPerUnit = entry.pixelsPerUnit});
            for (const auto tile : entry.tiles)
                wanted.push_back({.picture = entry.sprite.picture, .pixelsPerUnit = entry.pixelsPerUnit, .tile = tile});
        }
        // Has to come before the loop below, where the sprites may no longer wait for their
        // rasters.
        pictures.prepare(wanted);
        const auto spaces = spaceToPixels;
        for (const auto& entry : waiting) {
            // Gives the sprite back the sequence and matrices of its own command, so that it sorts
            // and lands as if it had been drawn then, even if the camera has moved since.
            sequence = entry.sequence;
            spaceToPixels = entry.spaceToPixels;
            drawSprite(entry.sprite, false);
        }
        // Puts back the matrices that belong to the current camera.
        spaceToPixels = spaces;
        waiting.clear();
    }

    /// Untextured quads (plain fills, bars, veils) take the white texel of the atlas page drawn just before them, or
    /// else just after, so that they go out in one batch with the pictures around them instead of breaking it. The
    /// colour is the same: a white texel times the quad's colour.
    void borrowWhiteTexels()
    {
        // Overwrites the coordinates in the shared vertex array, which works because an item's
        // vertices are used by no other item.
        const auto borrow = [&](Item& item, SDL_Texture* neighbour) {
            const auto white = neighbour ? atlas.whiteTexel(neighbour) : std::nullopt;
            if (!white)
                return;
            const auto first = indices.begin() + item.firstIndex;
            for (auto index = first; index != first + item.indexCount; ++index)
                vertices[static_cast<std::size_t>(*index)].tex_coord = {white->x, white->y};
            item.texture = neighbour;
        };
        // Going forwards, a quad that has just borrowed lends to the next one, so a whole row of
        // plain quads after a picture takes its page. This needs the items already sorted, as
        // neighbours are meant in drawing order.
        for (std::size_t i = 1; i < items.size(); ++i)
            if (!items[i].texture)
                borrow(items[i], items[i - 1].texture);
        // Going backwards serves the plain quads before the first picture. With three items `i` is
        // 2, then 1, and items 1 and 0 are looked at; with none the loop does not start.
        for (std::size_t i = items.size(); i-- > 1;)
            if (!items[i - 1].texture)
                borrow(items[i - 1], items[i].texture);
    }

    /// The pixels an item can touch: its corners' box, a pixel wider on each side for filtering and rounding.
    glm::vec4 boxOf(const Item& item) const
    {
        // Starts inside out, so the first corner sets both ends. An item has at least one
        // triangle, so the box is never left that way.
        glm::vec2 low{std::numeric_limits<float>::max()};
        glm::vec2 high{std::numeric_limits<float>::lowest()};
        const auto first = indices.begin() + item.firstIndex;
        for (auto index = first; index != first + item.indexCount; ++index) {
            const SDL_FPoint at = vertices[static_cast<std::size_t>(*index)].position;
            low = glm::min(low, glm::vec2{at.x, at.y});
            high = glm::max(high, glm::vec2{at.x, at.y});
        }
        return {low - 1.0f, high + 1.0f};
    }

    /// Gathers the runs of each texture and clip, where that changes nothing in the picture (`gatherRuns`).
    void gatherBatches()
    {
        std::vector<RunItem> runItems;
        runItems.reserve(items.size());
        for (const auto& item : items)
            runItems.push_back({item.texture, item.clip, boxOf(item)});
        // The answer lists positions in `items`; the frame is rebuilt from it, so a position left
        // out would drop that item.
        const std::vector<std::size_t> order = gatherRuns(runItems);
        std::vector<Item> gathered;
        gathered.reserve(items.size());
        for (const std::size_t i : order)
            gathered.push_back(items[i]);
        items.swap(gathered);
    }

    void keepBatch(SDL_Texture* texture, const SDL_Rect& area)
    {
        BatchCopy& copy = keptBatches.emplace_back();
        // A plain batch has no texture to measure and keeps the default size.
        if (texture)
            copy.textureSize = glm::ivec2(sizeOf(texture));
        copy.clip = {area.x, area.y, area.w, area.h};
        copy.corners.reserve(batch.size());
        // One corner for each index, so a quad gives six. The colour is packed again by the same
        // byte copy that `sdlColor` makes the other way.
        for (const int index : batch) {
            const SDL_Vertex& vertex = vertices[static_cast<std::size_t>(index)];
            std::uint32_t color = 0;
            std::memcpy(&color, &vertex.color, sizeof color);
            copy.corners.push_back(
                {{vertex.position.x, vertex.position.y}, {vertex.tex_coord.x, vertex.tex_coord.y}, color});
        }
    }

    void flush(SDL_Renderer* renderer, SDL_Texture* texture, int clip)
    {
        // The first change of texture or clip in a frame may come before anything is gathered;
        // this makes that call do nothing.
        if (batch.empty())
            return;
        const SDL_Rect& area = clips[static_cast<std::size_t>(clip)];
        SDL_RenderSetClipRect(renderer, &area);
        // SDL gets the whole vertex array each time, and the batch's indices pick from it.
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), batch.data(),
                           static_cast<int>(batch.size()));
        ++stats.batches;
        if (keepBatches)
            keepBatch(texture, area);
        batch.clear();
    }
};

Renderer::Renderer(Window& window, const std::filesystem::path& picturesRoot)
    : impl_(std::make_unique<Impl>(window, picturesRoot))
{
}

// Defined here because destroying the unique_ptr needs the complete `Impl`.
Renderer::~Renderer() = default;

Pictures& Renderer::pictures()
{
    return impl_->pictures;
}

Fonts& Renderer::fonts()
{
    return impl_->fonts;
}

void Renderer::beginFrame(Color background)
{
    auto& impl = *impl_;
    impl.atlas.setPageBudget(Atlas::pageBudgetFor(impl.window.pixelSize()));
    // Trimmed before the frame's first draw, while no vertex of this frame refers to a place on a
    // page.
    impl.atlas.trim();
    impl.viewport = impl.window.viewport();
    impl.updateSpaces();
    // Emptied here and not at the end of the frame, so that `stats` and `lastBatches` can be read
    // between frames.
    impl.vertices.clear();
    impl.indices.clear();
    impl.items.clear();
    impl.sequence = 0;
    impl.waiting.clear();
    // Makes entry 0 the canvas, which `clipFor` cuts against and `endFrame` fills.
    impl.clips.assign(1, toSdl(impl.viewport.pixelArea()));
    impl.stats = {};
    impl.keptBatches.clear();
    impl.background = background;
}

void Renderer::setCamera(const Camera& camera)
{
    impl_->camera = camera;
    // Affects later draws. Earlier ones are already in pixels, and waiting sprites keep a copy of
    // their matrices.
    impl_->updateSpaces();
}

const Camera& Renderer::camera() const
{
    return impl_->camera;
}

void Renderer::draw(const SpriteDraw& sprite)
{
    // Counts commands given, including those that turn out to draw nothing.
    ++impl_->stats.draws;
    ++impl_->sequence;
    impl_->drawSprite(sprite, true);
}

void Renderer::draw(const RectDraw& rect)
{
    ++impl_->stats.draws;
    ++impl_->sequence;
    impl_->drawRect(rect);
}

void Renderer::draw(const TextDraw& text)
{
    ++impl_->stats.draws;
    ++impl_->sequence;
    impl_->drawText(text);
}

void Renderer::endFrame()
{
    auto& impl = *impl_;
    impl.drawWaitingSprites();
    // Runs after the waiting sprites have added their items and before the steps that look at
    // neighbours. Borrowing then comes before gathering, because a borrowed texture decides which
    // run a quad can join.
    std::stable_sort(impl.items.begin(), impl.items.end(), drawsBefore);
    impl.borrowWhiteTexels();
    impl.gatherBatches();
    if (impl.skipUnchanged) {
        const std::size_t look = impl.look();
        // With skipping on, a frame that looks like the last one ends here: nothing is sent to
        // SDL, and the batch count stays 0.
        impl.drawn = impl.mustDraw || look != impl.lastLook;
        impl.lastLook = look;
        impl.mustDraw = false;
        if (!impl.drawn)
            return;
    }
    impl.drawn = true;
    SDL_Renderer* renderer = impl.window.renderer();
    // The bars beside the canvas stay black.
    SDL_RenderSetClipRect(renderer, nullptr);
    // The whole window is cleared first, then the canvas alone is filled with the background.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Color fill = sdlColor(impl.background);
    SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(renderer, &impl.clips[kCanvasClip]);
    SDL_Texture* texture = nullptr;
    int clip = kCanvasClip;
    for (const auto& item : impl.items) {
        // Compares clip indices, so equal rectangles under different indices still start a new
        // batch.
        if (item.texture != texture || item.clip != clip) {
            impl.flush(renderer, texture, clip);
            texture = item.texture;
            clip = item.clip;
        }
        const auto first = impl.indices.begin() + item.firstIndex;
        impl.batch.insert(impl.batch.end(), first, first + item.indexCount);
    }
    // The last batch has no following change to send it.
    impl.flush(renderer, texture, clip);
    // Lifts the clip, so that later drawing to the window is not cut by the last item's.
    SDL_RenderSetClipRect(renderer, nullptr);
}

FrameStats Renderer::stats() const
{
    return impl_->stats;
}

void Renderer::cutClippedDraws(bool cut)
{
    // Replaces the default chosen by the constructor, for items added from now on.
    impl_->cutsClips = cut;
}

void Renderer::keepBatches(bool keep)
{
    impl_->keepBatches = keep;
    // Drops copies made under the old setting; new ones appear when the next drawn frame is
    // flushed.
    impl_->keptBatches.clear();
}

const std::vector<BatchCopy>& Renderer::lastBatches() const
{
    return impl_->keptBatches;
}

void Renderer::skipUnchangedFrames(bool skip)
{
    impl_->skipUnchanged = skip;
    // `lastLook` is not updated while skipping is off, so it may describe an old frame; the next
    // one is drawn without trusting it.
    impl_->mustDraw = true;
}

bool Renderer::frameDrawn() const
{
    // Tells of the last `endFrame`: true whenever skipping is off, and false before the first
    // frame.
    return impl_->drawn;
}

void Renderer::redrawNextFrame()
{
    // Stays set until an `endFrame` with skipping on uses it up.
    impl_->mustDraw = true;
}

} // namespace zorvak
