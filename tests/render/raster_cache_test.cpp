/*
 * Writes small rasters to a cache on disk and reads them back, checking when a read must hit and
 * when it must miss. A key made from the drawing, its size and the wanted part leads to one file,
 * which the tests damage or backdate directly through its path. Each test starts with an empty
 * folder of its own process.
 */
#include "engine/render/raster_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace zorvak {
namespace {

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("zorvak-rasters-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    // Six different values, so a raster read back with rows or pixels swapped would not compare
    // equal.
    const std::vector<std::uint32_t> pixels{1, 2, 3, 4, 5, 6};
};

TEST_F(RasterCacheTest, GivesBackOnlyTheRasterOfTheSameDrawingSizeAndPart)
{
    const RasterCache cache(folder);
    const auto key = RasterCache::keyOf("ab12", 300, 200, 0, 0, 3, 2);
    // The last argument is the length of a row in bytes: 3 pixels of 4 bytes, 12 in all.
    cache.write(key, 3, 2, pixels.data(), 3 * 4);
    std::vector<std::uint32_t> read(6);
    ASSERT_TRUE(cache.read(key, 3, 2, read.data()));
    EXPECT_EQ(read, pixels);
    // The drawing changed, or another size or part is wanted: a miss, never the old pixels.
    EXPECT_FALSE(cache.read(RasterCache::keyOf("ab13", 300, 200, 0, 0, 3, 2), 3, 2, read.data()));
    EXPECT_FALSE(cache.read(RasterCache::keyOf("ab12", 301, 200, 0, 0, 3, 2), 3, 2, read.data()));
    EXPECT_FALSE(cache.read(RasterCache::keyOf("ab12", 300, 200, 3, 0, 3, 2), 3, 2, read.data()));
    // The right key with the sides swapped: 2 × 3 is also six pixels, so comparing the pixel count
    // alone would wrongly hit.
    EXPECT_FALSE(cache.read(key, 2, 3, read.data()));
}

TEST_F(RasterCacheTest, ABrokenEntryIsAMissAndIsMadeAgain)
{
    const RasterCache cache(folder);
    const auto key = RasterCache::keyOf("ab12", 3, 2, 0, 0, 3, 2);
    cache.write(key, 3, 2, pixels.data(), 3 * 4);
    const auto path = cache.pathOf(key);
    const auto size = std::filesystem::file_size(path);
    std::vector<std::uint32_t> read(6);
    struct Damage {
        const char* what;
        std::uintmax_t keep; // bytes left of the entry
        bool garbage;        // its start overwritten
    };
    const Damage damages[] = {{"cut short", size - 1, false}, {"empty", 0, false}, {"overwritten", size, true}};
    for (const auto& damage : damages) {
        std::filesystem::resize_file(path, damage.keep);
        // Opening with in as well as out keeps the file from being truncated. Only the first 8
        // bytes change and the length stays right, so the size can't give this damage away.
        if (damage.garbage)
            std::ofstream(path, std::ios::binary | std::ios::in) << "garbage!";
        EXPECT_FALSE(cache.read(key, 3, 2, read.data())) << damage.what;
        // Writing over the broken entry must make it whole, and the next round's damage starts
        // from that full file.
        cache.write(key, 3, 2, pixels.data(), 3 * 4);
        ASSERT_TRUE(cache.read(key, 3, 2, read.data())) << damage.what;
        EXPECT_EQ(read, pixels) << damage.what;
    }
    // One longer than it should be is no entry of this size either.
    std::ofstream(path, std::ios::binary | std::ios::app) << "x";
    EXPECT_FALSE(cache.read(key, 3, 2, read.data()));
}

TEST_F(RasterCacheTest, KeepsWithinItsBudgetDroppingTheLeastRecentlyRead)
{
    const auto first = RasterCache::keyOf("a", 3, 2, 0, 0, 3, 2);
    const auto second = RasterCache::keyOf("b", 3, 2, 0, 0, 3, 2);
    const auto third = RasterCache::keyOf("c", 3, 2, 0, 0, 3, 2);
    // Measured from a real entry, as the file may hold more than its 24 bytes of pixels. The
    // budget below is 2.5 times this: two entries fit, three don't.
    const auto entryBytes = [&] {
        const RasterCache probe(folder / "probe");
        probe.write(first, 3, 2, pixels.data(), 12);
        return std::filesystem::file_size(probe.pathOf(first));
    }();
    // Room for two of the three entries.
    const RasterCache cache(folder, entryBytes * 5 / 2);
    cache.write(first, 3, 2, pixels.data(), 12);
    cache.write(second, 3, 2, pixels.data(), 12);
    // Second was written after first, so its file time is set an hour before first's to make it
    // plainly the oldest. The trim must then drop it and keep the other two.
    std::filesystem::last_write_time(cache.pathOf(second),
                                     std::filesystem::last_write_time(cache.pathOf(first)) - std::chrono::hours(1));
    cache.write(third, 3, 2, pixels.data(), 12);
    cache.trim();
    std::vector<std::uint32_t> read(6);
    EXPECT_FALSE(cache.read(second, 3, 2, read.data()));
    EXPECT_TRUE(cache.read(first, 3, 2, read.data()));
    EXPECT_TRUE(cache.read(third, 3, 2, read.data()));
}

} // namespace
} // namespace zorvak
