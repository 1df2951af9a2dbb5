#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace zorvak {

/// Where an image was put: its texture and the corners of its area there, 0 to 1, top-left first.
struct AtlasSlot {
    SDL_Texture* texture = nullptr;
    glm::vec2 uvTopLeft{0, 0};
    glm::vec2 uvBottomRight{1, 1};
    int width = 0;
    int height = 0;
};

/// Large textures shared by many small images (pictures at their shown sizes, letters of text), so that a frame
/// draws in a few batches. Images go onto shelves of the first page with room; one larger than a page gets a texture
/// of its own. Every shared page begins with a small white block, from which plain colours are drawn in the same
/// batch as the page's pictures. When the pages leave less than two of the budget free, everything is dropped at the
/// start of the next frame and drawn again as needed: the generation tells callers that their slots are gone (the
/// dropped pages' textures are taken again by the next frame's new pages, so a slot's texture may reappear). The
/// budget follows the window's size, since what one screen shows grows with its pixels; a screen that alone fills more
/// than is kept keeps its pages rather than drawing everything again every frame.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPageBudget = 8;
    static constexpr int kLeastPageBudget = 3;
    /// Screens of pictures the pages keep: what the scenes shown last need again when the player comes back.
    static constexpr int kScreensKept = 8;
    /// Pages of the budget left free at the start of a frame for the pictures it shows for the first time.
    static constexpr int kFrameHeadroom = 2;

    /// The budget of pages of `pageSize` for a window of `windowPixels`.
    static int pageBudgetFor(glm::ivec2 windowPixels, int pageSize = kPageSize);

    explicit Atlas(SDL_Renderer* renderer, int pageSize = kPageSize, int pageBudget = kPageBudget);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Copies RGBA pixels, rows from the top, onto a page. Nothing when the texture cannot be made.
    std::optional<AtlasSlot> add(int width, int height, const std::uint32_t* pixels);

    /// The atlas position of a white texel on `page`, when it is a shared page: a plain colour drawn from there is
    /// that colour, and goes out in one batch with the pictures on the same page.
    std::optional<glm::vec2> whiteTexel(SDL_Texture* page) const;

    std::uint32_t generation() const;
    /// Goes up with every image added: what is on the pages has changed.
    std::uint64_t additions() const;

    /// Called between frames: drops every page when they leave less than `kFrameHeadroom` of the budget free,
    /// unless the last frame alone filled them.
    void trim();

    void setPageBudget(int pages);

    int pageCount() const;
    /// The textures alive: the pages', and those of the pages dropped at the last trim kept for the next frame's.
    int textureCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
