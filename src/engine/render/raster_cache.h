#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvak {

/// Rasters of large drawings kept on disk between runs, in a folder of the game's data: a full-screen backdrop or a
/// map's ground then comes back in a few milliseconds instead of being rasterised again. An entry is found by a key
/// that names the drawing's bytes and the raster's size and part, and is read back only when its header holds that
/// same key and size and the file is whole; anything else is a miss and is simply made again. The folder is kept
/// under a budget by dropping the entries read least recently.
class RasterCache {
public:
    static constexpr std::uintmax_t kBudgetBytes = 256ull << 20;

    explicit RasterCache(std::filesystem::path folder, std::uintmax_t budgetBytes = kBudgetBytes);

    /// The key of a raster: the drawing's digest, the whole raster's size and the part of it in pixels.
    static std::string keyOf(std::string_view drawingDigest, int wholeWidth, int wholeHeight, int left, int top,
                             int width, int height);

    /// Reads the raster of `key`, `width` × `height` RGBA pixels in packed rows, into `pixels`; false on a miss.
    bool read(std::string_view key, int width, int height, std::uint32_t* pixels) const;

    /// Keeps the raster of `key`; rows are `pitch` bytes apart. A failure to write only costs the next run a raster.
    void write(std::string_view key, int width, int height, const std::uint32_t* pixels, int pitch) const;

    /// Drops the entries read least recently until the folder is within its budget.
    void trim() const;

    std::filesystem::path pathOf(std::string_view key) const;

private:
    std::filesystem::path folder_;
    std::uintmax_t budgetBytes_;
};

} // namespace zorvak
