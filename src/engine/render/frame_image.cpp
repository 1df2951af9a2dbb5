/*
 * Unpacks single pixels into float colours and writes the whole buffer as a PNG through SDL_image.
 */
#include "engine/render/frame_image.h"

#include "platform/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace zorvak {

Color FrameImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return palette::kClear;
    const auto pixel =
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    // The lowest byte is red and the highest alpha, so 0xFF0000FF gives opaque red (1, 0, 0, 1).
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

bool FrameImage::savePng(const std::filesystem::path& path) const
{
    if (pixels.empty()) {
        logError("Cannot save an empty frame to {}", path.string());
        return false;
    }
    // The surface borrows `pixels` without copying, so the vector must stay untouched until it is
    // freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved)
        logError("Cannot save the frame to {}: {}", path.string(), SDL_GetError());
    // Also reached with a null surface, which SDL ignores.
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace zorvak
