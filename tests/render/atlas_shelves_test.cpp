#include "engine/render/atlas.h"
#include "offscreen_fixture.h"

#include <vector>

namespace zorvak {
namespace {

constexpr int kPage = 64;

std::optional<AtlasSlot> addImage(Atlas& atlas, int width, int height)
{
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFFFFFFFF);
    return atlas.add(width, height, pixels.data());
}

using AtlasShelves = testing::OffscreenTest;

// A screen's letters used to take the room beside its large picture, one row of them on a shelf of the picture's
// height, and a middling picture after them found the page full at half its texels: it went onto a page of its own,
// and every frame broke its batch there.
TEST_F(AtlasShelves, LettersBesideALargePictureLeaveItsRoomForAnotherPicture)
{
    Atlas atlas(window->renderer(), kPage, 2);
    const auto large = addImage(atlas, 41, 40);
    ASSERT_TRUE(large);
    std::vector<AtlasSlot> slots{*large};
    for (int letter = 0; letter < 10; ++letter)
        slots.push_back(*addImage(atlas, 5, 5));
    slots.push_back(*addImage(atlas, 20, 16));
    EXPECT_EQ(atlas.pageCount(), 1);
    for (const auto& slot : slots)
        EXPECT_EQ(slot.texture, large->texture);
}

} // namespace
} // namespace zorvak
