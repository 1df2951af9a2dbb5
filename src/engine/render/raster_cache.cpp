/*
 * Keeps each raster as one file: a fixed header, the key's text, then the pixel rows without
 * padding. Writing fills a temporary file and renames it into place; reading checks header, key
 * and length in turn before it reports a hit. A hit stamps the file's modification time and
 * trimming sorts by that time, so the file system holds the order of use and no index lives in
 * memory. Writing does not trim, so the budget is enforced when `trim` is called.
 */
#include "engine/render/raster_cache.h"

#include "platform/crypto.h"
#include "platform/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zorvak {
namespace {

// Compared on each read, so a new value turns all earlier entries into misses; a change of the
// file's layout needs one.
constexpr std::array<char, 4> kMagic{'Z', 'R', 'C', '1'};
constexpr std::string_view kExtension = ".raster";
/// Enough of the key's digest to tell the entries of one folder apart; the header holds the whole key.
constexpr std::size_t kNameDigits = 32;

// Written and read as raw memory: four fields of four bytes, without padding, in the machine's own
// byte order.
struct Header {
    std::array<char, 4> magic = kMagic;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t keyLength = 0;
};

std::uintmax_t pixelBytes(int width, int height)
{
    // Widened before multiplying: 40000 × 40000 × 4 is 6.4 billion, too much for an int.
    return static_cast<std::uintmax_t>(width) * static_cast<std::uintmax_t>(height) * 4;
}

} // namespace

RasterCache::RasterCache(std::filesystem::path folder, std::uintmax_t budgetBytes)
    : folder_(std::move(folder)), budgetBytes_(budgetBytes)
{
}

std::string RasterCache::keyOf(std::string_view drawingDigest, int wholeWidth, int wholeHeight, int left, int top,
                               int width, int height)
{
    // For example "abc 4096x2048 0,512 1024x512": the 1024 × 512 part at 0,512 of a 4096 × 2048
    // raster.
    return fmt::format("{} {}x{} {},{} {}x{}", drawingDigest, wholeWidth, wholeHeight, left, top, width, height);
}

std::filesystem::path RasterCache::pathOf(std::string_view key) const
{
    return folder_ / (hexText(sha256(key)).substr(0, kNameDigits) + std::string(kExtension));
}

bool RasterCache::read(std::string_view key, int width, int height, std::uint32_t* pixels) const
{
    const auto path = pathOf(key);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // The length must match before the key is read, so the buffer below is sized by the caller's
    // key and not by the file.
    if (!in || header.magic != kMagic || header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height) || header.keyLength != key.size())
        return false;
    std::string storedKey(key.size(), '\0');
    in.read(storedKey.data(), static_cast<std::streamsize>(storedKey.size()));
    if (!in || storedKey != key)
        return false;
    const auto bytes = pixelBytes(width, height);
    // Fills the caller's buffer before the length is proven, so a miss may leave it partly
    // overwritten.
    in.read(reinterpret_cast<char*>(pixels), static_cast<std::streamsize>(bytes));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes) || in.peek() != std::ifstream::traits_type::eof())
        return false;
    // Read recently: the budget drops it last.
    std::error_code error;
    // An error here is ignored: the read still counts, the entry merely looks older to `trim`.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), error);
    return true;
}

void RasterCache::write(std::string_view key, int width, int height, const std::uint32_t* pixels, int pitch) const
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const auto path = pathOf(key);
    // Written beside its place and renamed over it, so that a reader never finds half an entry under the name.
    auto temporary = path;
    temporary += fmt::format(".tmp-{}-{}", ::getpid(), std::hash<std::string_view>{}(key));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const Header header{.width = static_cast<std::uint32_t>(width),
                            .height = static_cast<std::uint32_t>(height),
                            .keyLength = static_cast<std::uint32_t>(key.size())};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        const auto* rows = reinterpret_cast<const char*>(pixels);
        // Steps by `pitch` but writes `width` × 4 bytes, which drops the padding that `read` does
        // not expect.
        for (int row = 0; row < height; ++row)
            out.write(rows + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::streamsize>(width) * 4);
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            logWarning("Cannot keep a raster in {}", folder_.string());
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::filesystem::remove(temporary, error);
}

void RasterCache::trim() const
{
    struct Entry {
        std::filesystem::path path;
        std::uintmax_t size;
        std::filesystem::file_time_type read;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    // A missing folder gives an empty listing through `error`, so the total stays 0 and nothing
    // happens.
    for (const auto& file : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code fileError;
        if (!file.is_regular_file(fileError))
            continue;
        const auto size = file.file_size(fileError);
        const auto read = file.last_write_time(fileError);
        if (fileError)
            continue;
        entries.push_back({file.path(), size, read});
        total += size;
    }
    if (total <= budgetBytes_)
        return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.read < b.read; });
    for (const auto& entry : entries) {
        if (total <= budgetBytes_)
            break;
        // Subtracts what was really removed. With a budget of 256, a total of 300 and oldest
        // entries of 30, 20 and 10, the first two go (270, 250) and the third stays.
        if (std::filesystem::remove(entry.path, error))
            total -= entry.size;
    }
}

} // namespace zorvak
