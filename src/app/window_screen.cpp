/*
 * Reports and changes the window's mode and size by reaching SDL's own window through the
 * renderer. Without a renderer the queries still answer: not full screen, the modes of display 0,
 * and a default ScreenSize.
 */
#include "app/window_screen.h"

#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>

namespace zorvak {
namespace {

SDL_Window* sdlWindow(const Window& window)
{
    return window.renderer() ? SDL_RenderGetWindow(window.renderer()) : nullptr;
}

} // namespace

bool WindowScreen::fullScreen() const
{
    SDL_Window* window = sdlWindow(window_);
    // SDL's desktop full screen flag contains this bit too, so both kinds count.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowScreen::setFullScreen(bool fullScreen)
{
    window_.setFullscreen(fullScreen);
}

std::vector<ScreenSize> WindowScreen::fullScreenSizes() const
{
    std::vector<ScreenSize> sizes;
    SDL_Window* window = sdlWindow(window_);
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    for (int mode = 0; mode < SDL_GetNumDisplayModes(display); ++mode) {
        SDL_DisplayMode shown;
        if (SDL_GetDisplayMode(display, mode, &shown) == 0)
            sizes.push_back({shown.w, shown.h});
    }
    // Smallest area first: 1280 by 720 (921600) comes before 1920 by 1080 (2073600).
    std::ranges::sort(sizes, {}, [](const ScreenSize& size) { return size.width * size.height; });
    return sizes;
}

void WindowScreen::setResolution(ScreenSize size, bool fullScreen)
{
    // The mode changes first, so that the size is applied to a window that has already left full
    // screen.
    window_.setFullscreen(fullScreen);
    if (SDL_Window* window = sdlWindow(window_); window && !fullScreen)
        SDL_SetWindowSize(window, size.width, size.height);
}

ScreenSize WindowScreen::size() const
{
    ScreenSize size;
    if (SDL_Window* window = sdlWindow(window_))
        SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

} // namespace zorvak
