#include "engine/render/atlas.h"

#include "platform/log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvak {
namespace {

/// Clear texels between images, so that filtering at an image's edge never picks up its neighbour.
constexpr int kGutter = 1;
/// The white block at the top-left corner of every shared page. Filtering at its middle reads only white texels,
/// and a position that close to the page's corner keeps SDL's software rasteriser's texel products small.
constexpr int kWhiteSide = 4;
/// An image on a shelf more than one and a half times its height goes into a column there (`Page::placeInColumn`).
constexpr int kTallShelfDividend = 3;
constexpr int kTallShelfDivisor = 2;

struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
};

/// Part of a tall shelf's width, filled from the top with images much shorter than the shelf.
struct Column {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int used = 0;
};

struct Page {
    SDL_Texture* texture = nullptr;
    int size = 0;
    std::vector<Shelf> shelves;
    bool own = false; // holds one image too large for a shared page
    glm::vec2 whiteUv{0, 0};
    std::vector<Column> columns;

    /// A free spot of width × height on this page, best on the shelf that wastes the least height.
    std::optional<SDL_Rect> place(int width, int height)
    {
        const int paddedWidth = width + kGutter;
        const int paddedHeight = height + kGutter;
        Shelf* best = nullptr;
        for (auto& shelf : shelves) {
            const bool fits = shelf.height >= paddedHeight && shelf.used + paddedWidth <= size;
            if (fits && (!best || shelf.height < best->height))
                best = &shelf;
        }
        if (best && best->height * kTallShelfDivisor > paddedHeight * kTallShelfDividend)
            return placeInColumn(*best, width, height);
        if (!best) {
            const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
            if (top + paddedHeight > size || paddedWidth > size)
                return std::nullopt;
            shelves.push_back({top, paddedHeight, 0});
            best = &shelves.back();
        }
        const SDL_Rect spot{best->used, best->top, width, height};
        best->used += paddedWidth;
        return spot;
    }

    /// A short image alone on a tall shelf would leave the height above it empty: a screen's letters beside its
    /// large pictures filled the page at half its texels. Short images stack in columns cut from the tall shelf's
    /// width instead, the narrowest column that takes the image first.
    SDL_Rect placeInColumn(Shelf& tall, int width, int height)
    {
        const int paddedWidth = width + kGutter;
        const int paddedHeight = height + kGutter;
        Column* best = nullptr;
        for (auto& column : columns) {
            const bool fits = column.width >= paddedWidth && column.used + paddedHeight <= column.height;
            if (fits && (!best || column.width < best->width))
                best = &column;
        }
        if (!best) {
            columns.push_back({tall.used, tall.top, paddedWidth, tall.height, 0});
            tall.used += paddedWidth;
            best = &columns.back();
        }
        const SDL_Rect spot{best->left, best->top + best->used, width, height};
        best->used += paddedHeight;
        return spot;
    }
};

/// Clears the ring of texels around `spot` that filtering at its edges reads, as far as the page reaches. A page is
/// never cleared whole: a reused page still holds the images it had before its drop, and a fresh texture whatever
/// the driver left there, but only the rings of the images on it are ever read. Every texel of a ring lies in a
/// gutter or in room no image takes, so clearing it never touches another image.
void clearRing(SDL_Texture* texture, const SDL_Rect& spot, int pageSize, const std::vector<std::uint32_t>& zeros)
{
    const int left = std::max(spot.x - kGutter, 0);
    const int right = std::min(spot.x + spot.w + kGutter, pageSize);
    const int top = std::max(spot.y - kGutter, 0);
    const int bottom = std::min(spot.y + spot.h + kGutter, pageSize);
    const auto update = [&](SDL_Rect strip) {
        if (strip.w > 0 && strip.h > 0)
            SDL_UpdateTexture(texture, &strip, zeros.data(), strip.w * 4);
    };
    update({left, top, right - left, spot.y - top});
    update({left, spot.y + spot.h, right - left, bottom - spot.y - spot.h});
    update({left, spot.y, spot.x - left, spot.h});
    update({spot.x + spot.w, spot.y, right - spot.x - spot.w, spot.h});
}

} // namespace

struct Atlas::Impl {
    SDL_Renderer* renderer = nullptr;
    int pageSize = 0;
    int pageBudget = 0;
    std::vector<Page> pages;
    /// The textures of the shared pages dropped at the last trim, taken again by the pages the next frame needs: a
    /// fresh page cost the software GL 15 to 35 ms, most of it faulting in its memory. What that frame leaves goes
    /// at the next trim, so no more textures are alive than before the drop.
    std::vector<SDL_Texture*> spares;
    /// Enough clear texels for any strip of a ring.
    std::vector<std::uint32_t> zeros;
    std::uint32_t generation = 1;
    std::uint64_t additions = 0;
    int framesSinceDrop = 0;
    /// What the one frame after a drop filled, when more than the budget: the screen needs that many.
    int screenPages = 0;

    ~Impl()
    {
        dropPages();
        dropSpares();
    }

    void dropPages()
    {
        for (auto& page : pages)
            SDL_DestroyTexture(page.texture);
        pages.clear();
    }

    void dropSpares()
    {
        for (auto* texture : spares)
            SDL_DestroyTexture(texture);
        spares.clear();
    }

    /// Drops every page, keeping the shared pages' textures as spares.
    void sparePages()
    {
        for (auto& page : pages) {
            if (page.own)
                SDL_DestroyTexture(page.texture);
            else
                spares.push_back(page.texture);
        }
        pages.clear();
    }

    SDL_Texture* makeTexture(int width, int height, bool own)
    {
        if (!own && !spares.empty()) {
            SDL_Texture* texture = spares.back();
            spares.pop_back();
            return texture;
        }
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) {
            logError("Cannot make a texture of {} × {}: {}", width, height, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    Page* newPage(int width, int height, bool own)
    {
        SDL_Texture* texture = makeTexture(width, height, own);
        if (!texture)
            return nullptr;
        pages.push_back({texture, std::max(width, height), {}, own});
        Page& page = pages.back();
        if (!own)
            addWhiteBlock(page);
        return &page;
    }

    /// Puts an image's pixels on its spot, its ring cleared on a shared page.
    void upload(const Page& page, const SDL_Rect& spot, const std::uint32_t* pixels)
    {
        SDL_UpdateTexture(page.texture, &spot, pixels, spot.w * 4);
        if (!page.own)
            clearRing(page.texture, spot, page.size, zeros);
    }

    void addWhiteBlock(Page& page)
    {
        const auto spot = page.place(kWhiteSide, kWhiteSide);
        if (!spot)
            return;
        const std::vector<std::uint32_t> white(kWhiteSide * kWhiteSide, 0xFFFFFFFFu);
        upload(page, *spot, white.data());
        const float middle = static_cast<float>(kWhiteSide) / 2;
        page.whiteUv = glm::vec2{static_cast<float>(spot->x) + middle, static_cast<float>(spot->y) + middle} /
                       static_cast<float>(page.size);
    }
};

Atlas::Atlas(SDL_Renderer* renderer, int pageSize, int pageBudget) : impl_(std::make_unique<Impl>())
{
    impl_->renderer = renderer;
    impl_->pageSize = pageSize;
    impl_->pageBudget = pageBudget;
    impl_->zeros.resize(static_cast<std::size_t>(pageSize + 2 * kGutter) * kGutter);
}

Atlas::~Atlas() = default;

std::optional<AtlasSlot> Atlas::add(int width, int height, const std::uint32_t* pixels)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    Page* page = nullptr;
    std::optional<SDL_Rect> spot;
    // The white block's shelf takes the top rows of a shared page.
    const int sharedRows = impl_->pageSize - (kWhiteSide + kGutter);
    if (width + kGutter > impl_->pageSize || height + kGutter > sharedRows) {
        page = impl_->newPage(width, height, true);
        spot = SDL_Rect{0, 0, width, height};
    } else {
        for (auto& candidate : impl_->pages) {
            if (!candidate.own && (spot = candidate.place(width, height))) {
                page = &candidate;
                break;
            }
        }
        if (!page && (page = impl_->newPage(impl_->pageSize, impl_->pageSize, false)))
            spot = page->place(width, height);
    }
    if (!page || !spot)
        return std::nullopt;
    impl_->upload(*page, *spot, pixels);
    ++impl_->additions;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(page->texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const glm::vec2 textureSize{static_cast<float>(textureWidth), static_cast<float>(textureHeight)};
    return AtlasSlot{.texture = page->texture,
                     .uvTopLeft = glm::vec2{static_cast<float>(spot->x), static_cast<float>(spot->y)} / textureSize,
                     .uvBottomRight =
                         glm::vec2{static_cast<float>(spot->x + width), static_cast<float>(spot->y + height)} /
                         textureSize,
                     .width = width,
                     .height = height};
}

std::optional<glm::vec2> Atlas::whiteTexel(SDL_Texture* page) const
{
    for (const auto& candidate : impl_->pages)
        if (candidate.texture == page && !candidate.own)
            return candidate.whiteUv;
    return std::nullopt;
}

std::uint32_t Atlas::generation() const
{
    return impl_->generation;
}

std::uint64_t Atlas::additions() const
{
    return impl_->additions;
}

int Atlas::pageBudgetFor(glm::ivec2 windowPixels, int pageSize)
{
    const double screens = static_cast<double>(windowPixels.x) * windowPixels.y * kScreensKept;
    const auto pages = static_cast<int>(std::ceil(screens / (static_cast<double>(pageSize) * pageSize)));
    return std::clamp(pages, kLeastPageBudget, kPageBudget);
}

void Atlas::trim()
{
    auto& impl = *impl_;
    impl.dropSpares();
    const int pages = static_cast<int>(impl.pages.size());
    // A frame's new pictures go onto pages before the next trim can drop anything, so a frame starts with room for
    // them within the budget: a scene's first frame at 1920 x 1080 often adds two pages.
    const int kept = std::max(1, impl.pageBudget - kFrameHeadroom);
    if (impl.framesSinceDrop == 0 && pages > kept)
        impl.screenPages = pages;
    impl.framesSinceDrop = std::min(impl.framesSinceDrop + 1, 2);
    // Dropping the pages of a screen that alone fills more than that would draw it all again every frame.
    if (pages <= std::max(kept, impl.screenPages))
        return;
    logInfo("Atlas passed its budget of {} pages; drawing its images again", impl.pageBudget);
    impl.sparePages();
    impl.framesSinceDrop = 0;
    impl.screenPages = 0;
    ++impl.generation;
}

void Atlas::setPageBudget(int pages)
{
    impl_->pageBudget = std::max(1, pages);
}

int Atlas::pageCount() const
{
    return static_cast<int>(impl_->pages.size());
}

int Atlas::textureCount() const
{
    return static_cast<int>(impl_->pages.size() + impl_->spares.size());
}

} // namespace zorvak
