#include "engine/render/atlas.h"
#include "offscreen_fixture.h"

#include <vector>

namespace zorvak {
namespace {

class AtlasPages : public testing::OffscreenTest {
protected:
    static constexpr int kPage = 64;

    /// An image that fills a page of its own.
    static void addPage(Atlas& atlas)
    {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPage - 1) * (kPage - 1), 0xFFFFFFFF);
        EXPECT_TRUE(atlas.add(kPage - 1, kPage - 1, pixels.data()));
    }
};

TEST_F(AtlasPages, PassingTheBudgetDropsEveryPageSaveWhenOneFrameAloneFilledThem)
{
    Atlas atlas(window->renderer(), kPage, 2);
    // The first frame fills three pages: that screen needs them, and they stay.
    addPage(atlas);
    addPage(atlas);
    addPage(atlas);
    atlas.trim();
    EXPECT_EQ(atlas.pageCount(), 3);
    const auto generation = atlas.generation();
    atlas.trim();
    EXPECT_EQ(atlas.generation(), generation);
    // A later screen adds to them: the budget is passed, and everything goes.
    addPage(atlas);
    atlas.trim();
    EXPECT_EQ(atlas.pageCount(), 0);
    EXPECT_NE(atlas.generation(), generation);
}

TEST_F(AtlasPages, AFrameStartsWithRoomForItsNewPicturesWithinTheBudget)
{
    // A scene's first frame adds its pages before anything can be dropped: pages that leave less than the headroom
    // free go at the next frame's start, so old and new pages together stay within the budget.
    constexpr int kBudget = 4;
    Atlas atlas(window->renderer(), kPage, kBudget);
    atlas.trim();
    for (int page = 1; page <= kBudget - Atlas::kFrameHeadroom; ++page) {
        addPage(atlas);
        atlas.trim();
        EXPECT_EQ(atlas.pageCount(), page);
    }
    const auto generation = atlas.generation();
    addPage(atlas);
    atlas.trim();
    EXPECT_EQ(atlas.pageCount(), 0);
    EXPECT_NE(atlas.generation(), generation);
}

TEST_F(AtlasPages, ThePageBudgetFollowsTheWindowsSize)
{
    struct Case {
        glm::ivec2 window;
        int pages;
    };
    const Case cases[] = {
        {{405, 720}, Atlas::kLeastPageBudget}, {{1280, 720}, 3}, {{1920, 1080}, 4}, {{3840, 2160}, Atlas::kPageBudget}};
    for (const auto& c : cases)
        EXPECT_EQ(Atlas::pageBudgetFor(c.window), c.pages) << c.window.x << " x " << c.window.y;
}

} // namespace
} // namespace zorvak
