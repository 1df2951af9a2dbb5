#include "engine/render/atlas.h"
#include "offscreen_fixture.h"

#include <vector>

namespace zorvak {
namespace {

class AtlasPages : public testing::OffscreenTest {
protected:
    static constexpr int kPage = 64;

    /// An image that fills a page of its own.
    AtlasSlot addPage(Atlas& atlas)
    {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPage - 1) * (kPage - 1), 0xFFFFFFFF);
        auto slot = atlas.add(kPage - 1, kPage - 1, pixels.data());
        EXPECT_TRUE(slot);
        return slot.value_or(AtlasSlot{});
    }
};

TEST_F(AtlasPages, PassingTheBudgetDropsThePagesUsedLeastRecentlyNeverOneTheLastFrameUsed)
{
    Atlas atlas(window->renderer(), kPage, 2);
    const AtlasSlot old = addPage(atlas);
    const AtlasSlot shown = addPage(atlas);
    atlas.trim();
    atlas.markUsed(shown.texture);
    atlas.trim();
    // A later frame draws the page shown before and fills a third.
    atlas.markUsed(shown.texture);
    const AtlasSlot added = addPage(atlas);
    atlas.trim();
    EXPECT_FALSE(atlas.holds(old));
    EXPECT_TRUE(atlas.holds(shown));
    EXPECT_TRUE(atlas.holds(added));
    EXPECT_EQ(atlas.pageCount(), 2);

    // A screen that draws from more pages than the budget keeps them all.
    atlas.markUsed(shown.texture);
    atlas.markUsed(added.texture);
    const AtlasSlot more = addPage(atlas);
    atlas.markUsed(more.texture);
    atlas.trim();
    EXPECT_EQ(atlas.pageCount(), 3);
    EXPECT_TRUE(atlas.holds(shown) && atlas.holds(added) && atlas.holds(more));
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
