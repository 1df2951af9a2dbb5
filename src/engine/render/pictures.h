#pragma once

#include "engine/render/atlas.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace zorvak {

/// A picture found by its resource path; the empty id stands for one that is missing, and draws nothing.
struct PictureId {
    std::uint32_t index = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const PictureId&) const = default;
};

/// How a large drawing is cut for showing it at a scale: its whole raster's size in pixels, in square tiles of a side
/// from the top-left corner (those of the right and bottom edges are smaller).
struct TileGrid {
    glm::ivec2 raster{0, 0};
    int side = 0;

    glm::ivec2 count() const { return (raster + side - 1) / side; }
    /// The pixels of the tile at `column`, `row` in the whole raster: left, top, width, height.
    glm::ivec4 area(glm::ivec2 tile) const;
};

/// What to do about a missing template, picture or animation: the game counts it as a fault.
using FaultHandler = std::function<void(std::string_view message)>;

/// The game's pictures, by resource path. Drawings are rasterised at the size they are shown, rounded up to the next
/// of a few fixed steps per doubling so that a zoom does not draw them again every frame, and kept on atlas pages.
/// A drawing whose raster would be wider or taller than two tiles is rasterised in tiles, only those that are seen,
/// so that a map's ground costs the part under the camera and not the whole map. Large rasters can be kept on disk
/// between runs.
class Pictures {
public:
    Pictures(Atlas& atlas, std::filesystem::path root);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    /// The picture at `resourcePath`. A missing or unreadable picture is reported as a fault, once, and gives the
    /// empty id.
    PictureId find(std::string_view resourcePath);

    /// Its own size, from the drawing's width and height (or viewBox), or the PNG's pixels; zero for the empty id.
    glm::vec2 naturalSize(PictureId picture) const;

    /// The picture as pixels for showing it at `pixelsPerUnit` pixels per unit of its natural size; nothing when it
    /// cannot be drawn (reported as a fault the first time).
    const AtlasSlot* image(PictureId picture, float pixelsPerUnit);

    /// Whether `image` would answer at once, with no drawing to rasterise: a raster already on the atlas, a PNG, a
    /// tiled drawing (drawn by `tile`), or a picture that cannot be drawn.
    bool isReady(PictureId picture, float pixelsPerUnit);

    /// Rasterises the drawings of `wanted` (picture, pixels per unit) that are not ready, several on threads at once,
    /// and puts them on the atlas: a new screen's pictures then cost about the slowest of them, not their sum.
    void prepareImages(std::span<const std::pair<PictureId, float>> wanted);

    /// How the drawing is cut into tiles at `pixelsPerUnit`; nothing when it is shown whole (a PNG, or a raster of at
    /// most two tiles a side).
    std::optional<TileGrid> tiles(PictureId picture, float pixelsPerUnit) const;

    /// Rasterises those of `tiles` that are not on the atlas yet, on several threads at once.
    void prepareTiles(PictureId picture, float pixelsPerUnit, std::span<const glm::ivec2> tiles);

    /// One tile of the drawing at `pixelsPerUnit` as pixels; nothing when it cannot be drawn. Its neighbours'
    /// edges are rasterised around it, so that filtering at its edge blends what the whole raster would.
    const AtlasSlot* tile(PictureId picture, float pixelsPerUnit, glm::ivec2 tile);

    /// Keeps large rasters in `folder` and reads them back in later runs.
    void keepRastersIn(const std::filesystem::path& folder);

    void setFaultHandler(FaultHandler handler);
    int faultCount() const;

    /// The scale a drawing is rasterised at to be shown at `pixelsPerUnit`: the next step at or above it.
    static float rasterScale(float pixelsPerUnit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
