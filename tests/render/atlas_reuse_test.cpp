#include "engine/render/atlas.h"
#include "offscreen_fixture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace zorvak {
namespace {

constexpr int kPage = 64;
constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kOld = 0xFF3DB8F5;
constexpr std::uint32_t kNew = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

class AtlasReuse : public testing::OffscreenTest {
protected:
    std::optional<AtlasSlot> addImage(Atlas& atlas, int side, std::uint32_t colour)
    {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, colour);
        return atlas.add(side, side, pixels.data());
    }

    /// Every texel of a page, copied onto a target and read back.
    std::vector<std::uint32_t> texels(SDL_Texture* page)
    {
        SDL_Renderer* sdl = window->renderer();
        SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kPage, kPage);
        SDL_Texture* shown = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, target);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl, page, nullptr, nullptr);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        std::vector<std::uint32_t> result(static_cast<std::size_t>(kPage) * kPage);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, result.data(), kPage * 4);
        SDL_SetRenderTarget(sdl, shown);
        SDL_DestroyTexture(target);
        return result;
    }
};

// A page dropped at a trim lends its texture to the next frame's first page, which still holds the old images: the
// new image comes out with clear texels all round it, the white block is there again, and what the frame leaves of
// the dropped textures is gone at the next trim.
TEST_F(AtlasReuse, APageTakenAgainShowsItsNewImagesWithClearTexelsAroundThemAndNoMoreTexturesLive)
{
    Atlas atlas(window->renderer(), kPage, Atlas::kFrameHeadroom + 1);
    atlas.trim();
    // Two pages of old images: the first filled with squares of 10, the second begun.
    std::vector<SDL_Texture*> dropped;
    while (atlas.pageCount() < 2) {
        const auto slot = addImage(atlas, 10, kOld);
        ASSERT_TRUE(slot);
        if (std::find(dropped.begin(), dropped.end(), slot->texture) == dropped.end())
            dropped.push_back(slot->texture);
    }
    atlas.trim();
    ASSERT_EQ(atlas.pageCount(), 0);
    EXPECT_EQ(atlas.textureCount(), 2);

    // Smaller than the old squares, so that its ring lies over old texels.
    constexpr int kSide = 6;
    const auto slot = addImage(atlas, kSide, kNew);
    ASSERT_TRUE(slot);
    EXPECT_NE(std::find(dropped.begin(), dropped.end(), slot->texture), dropped.end());
    EXPECT_EQ(atlas.textureCount(), 2);
    const auto page = texels(slot->texture);
    const auto texel = [&](int x, int y) { return page[static_cast<std::size_t>(y) * kPage + x]; };
    const auto white = atlas.whiteTexel(slot->texture);
    ASSERT_TRUE(white);
    EXPECT_EQ(texel(static_cast<int>(white->x * kPage), static_cast<int>(white->y * kPage)), kWhite);
    const int left = static_cast<int>(slot->uvTopLeft.x * kPage);
    const int top = static_cast<int>(slot->uvTopLeft.y * kPage);
    for (int y = std::max(top - 1, 0); y <= top + kSide; ++y) {
        for (int x = std::max(left - 1, 0); x <= left + kSide; ++x) {
            const bool inside = x >= left && x < left + kSide && y >= top && y < top + kSide;
            EXPECT_EQ(texel(x, y), inside ? kNew : kClear) << x << ", " << y;
        }
    }

    atlas.trim();
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.textureCount(), 1);
}

} // namespace
} // namespace zorvak
