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
/// of its own. When more pages than the budget fill up, everything is dropped at the start of the next frame and
/// drawn again as needed: the generation tells callers that their slots are gone.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPageBudget = 8;

    explicit Atlas(SDL_Renderer* renderer, int pageSize = kPageSize, int pageBudget = kPageBudget);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Copies RGBA pixels, rows from the top, onto a page. Nothing when the texture cannot be made.
    std::optional<AtlasSlot> add(int width, int height, const std::uint32_t* pixels);

    std::uint32_t generation() const;
    /// Goes up with every image added: what is on the pages has changed.
    std::uint64_t additions() const;

    /// Called between frames: drops every page when the budget was passed.
    void trim();

    int pageCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
