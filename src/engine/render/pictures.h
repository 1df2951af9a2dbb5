#pragma once

#include "engine/render/atlas.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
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

/// A raster a frame shows for the first time: a picture at a scale, whole or one of its tiles.
struct WantedRaster {
    PictureId picture;
    float pixelsPerUnit = 1;
    std::optional<glm::ivec2> tile; // of the picture's `TileGrid`; none for the whole picture
};

/// What a preparation drew: the rasters it drew (not those read back from the disk), the items they were drawn in
/// (strips of rows of the large ones, small pictures whole) and the threads that shared those items.
struct PreparedWork {
    int rasters = 0;
    int items = 0;
    std::size_t threads = 0;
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
    /// Whether `tile` would answer at once: the tile is on the atlas, or the picture is not tiled or cannot be drawn.
    bool isReady(PictureId picture, float pixelsPerUnit, glm::ivec2 tile);

    /// Rasterises those of `wanted` that are not ready and puts them on the atlas. Every strip of rows of every
    /// raster it draws (and every small picture, drawn whole) is one item of a single list shared by several
    /// threads, so a new screen's pictures cost their total work over the threads, not their largest picture.
    void prepare(std::span<const WantedRaster> wanted);

    /// What the last `prepare` drew.
    PreparedWork lastPrepared() const;

    /// How the drawing is cut into tiles at `pixelsPerUnit`; nothing when it is shown whole (a PNG, or a raster of at
    /// most two tiles a side).
    std::optional<TileGrid> tiles(PictureId picture, float pixelsPerUnit) const;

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
