/*
 * Opens an SDL window with its renderer, or a hidden window whose renderer draws into a texture,
 * and converts pointer positions to design units. Whether Impl::target is set decides between the
 * two modes: sizing, full screen and presenting all branch on it. Impl owns the SDL handles, so a
 * constructor that throws halfway still releases the window and renderer it had made.
 */
#include "engine/render/window.h"

#include "platform/log.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

namespace zorvak {
namespace {

bool dummyVideo()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view{driver} == "dummy";
}

[[noreturn]] void failDisplay(std::string_view what)
{
    throw DisplayError(fmt::format("{}: {}. Without a display, run with SDL_VIDEODRIVER=dummy to draw off screen.",
                                   what, SDL_GetError()));
}

glm::ivec2 usableDisplaySize(SDL_Window* window)
{
    // The constructor passes null because it needs a size before the window exists; the first
    // display is used then, and also when SDL answers with a negative index.
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect bounds{};
    // The fallback gives fitWindowToDisplay a real size to work with when SDL reports no usable
    // area.
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0)
        return {1920, 1080};
    return {bounds.w, bounds.h};
}

} // namespace

struct Window::Impl {
    Orientation orientation = Orientation::Portrait;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr; // off screen only
    std::optional<glm::ivec2> fixedTargetSize;
    glm::ivec2 targetSize{0, 0};

    ~Impl()
    {
        // Release runs from the dependent to what it depends on: the texture belongs to the
        // renderer, and the renderer draws into the window. Destroying the renderer first would
        // free the texture too and leave this pointer dangling.
        if (target)
            SDL_DestroyTexture(target);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void makeTarget()
    {
        if (target)
            SDL_DestroyTexture(target);
        // A size given in the options wins over the design size, so such a picture keeps its size
        // when the orientation changes.
        targetSize = fixedTargetSize.value_or(glm::ivec2(zorvak::designSize(orientation)));
        target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, targetSize.x, targetSize.y);
        // The texture stays bound as the render target, so later drawing and reading back use it
        // without binding it each frame.
        if (!target || SDL_SetRenderTarget(renderer, target) != 0)
            failDisplay("Cannot make the picture to draw off screen into");
    }

    bool isFree() const
    {
        // A maximised or full-screen window has its size from the desktop, so the callers must not
        // resize it.
        const auto flags = SDL_GetWindowFlags(window);
        return (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) == 0;
    }

    void fitToDisplay()
    {
        // The size follows the orientation stored here, so setOrientation stores the new value
        // before it calls this.
        const auto size = fitWindowToDisplay(zorvak::designSize(orientation), usableDisplaySize(window));
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
};

Window::Window(const WindowOptions& options) : impl_(std::make_unique<Impl>())
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        failDisplay("No display to open the game's window on");
    impl_->orientation = options.orientation;
    const bool offscreen = options.offscreenSize || dummyVideo();
    // SDL reads this hint when a texture is created, so it has to be set before the first one; "1"
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const auto size = fitWindowToDisplay(zorvak::designSize(options.orientation), usableDisplaySize(nullptr));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    impl_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!impl_->window)
        failDisplay("Cannot open the game's window");
    // Off screen, the software renderer needs no graphics device but must support render targets.
    // On screen, vertical sync makes presenting wait for the display.
    const Uint32 rendererFlags = offscreen ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                                           : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, rendererFlags);
    // An accelerated renderer may not be available, so the window falls back to software. Off
    // screen that was the first request already, and there is nothing else to try.
    if (!impl_->renderer && !offscreen)
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer)
        failDisplay("Cannot draw into the game's window");
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    if (offscreen) {
        impl_->fixedTargetSize = options.offscreenSize;
        impl_->makeTarget();
    }
}

Window::~Window() = default;

Orientation Window::orientation() const
{
    return impl_->orientation;
}

void Window::setOrientation(Orientation orientation)
{
    if (orientation == impl_->orientation)
        return;
    impl_->orientation = orientation;
    // A picture of design size is made anew with the turned shape, which drops what was drawn in
    // it. A picture of fixed size, or a window that is maximised or full screen, stays as it is,
    // and viewport() letterboxes the turned canvas into it.
    if (impl_->target && !impl_->fixedTargetSize)
        impl_->makeTarget();
    else if (!impl_->target && impl_->isFree())
        impl_->fitToDisplay();
}

void Window::setFullscreen(bool fullscreen)
{
    if (impl_->target)
        return;
    SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A window that comes back maximised is not free and keeps its size.
    if (!fullscreen && impl_->isFree())
        impl_->fitToDisplay();
}

bool Window::offscreen() const
{
    return impl_->target != nullptr;
}

glm::ivec2 Window::pixelSize() const
{
    if (impl_->target)
        return impl_->targetSize;
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(impl_->renderer, &size.x, &size.y);
    return size;
}

glm::vec2 Window::pointToDesign(glm::vec2 windowPoint) const
{
    glm::ivec2 points{0, 0};
    SDL_GetWindowSize(impl_->window, &points.x, &points.y);
    // Pointer positions come in window points, while the viewport works in pixels. A window 500
    // points wide with 1000 pixels gives a factor of 2, so x = 100 becomes pixel 200. Off screen
    // the point is taken as a pixel of the picture, and a window of zero width keeps factor 1 to
    // avoid dividing by zero.
    const glm::vec2 pixelsPerPoint =
        impl_->target || points.x <= 0 ? glm::vec2{1, 1} : glm::vec2(pixelSize()) / glm::vec2(points);
    return viewport().toDesign(windowPoint * pixelsPerPoint);
}

void Window::present()
{
    // Off screen nothing is shown, but the renderer's queue of commands must still be carried out, or it grows.
    if (impl_->target)
        SDL_RenderFlush(impl_->renderer);
    else
        SDL_RenderPresent(impl_->renderer);
}

FrameImage Window::capture() const
{
    FrameImage image;
    const auto size = pixelSize();
    image.width = size.x;
    image.height = size.y;
    image.pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    // The last argument is the length of a row in bytes: four per RGBA32 pixel, so 720 pixels take
    // 2880. The null rectangle reads the whole current target, and a failed read gives a default
    // FrameImage instead of a partly filled one.
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.x * 4) != 0) {
        logError("Cannot read the frame back: {}", SDL_GetError());
        return {};
    }
    return image;
}

SDL_Renderer* Window::renderer() const
{
    return impl_->renderer;
}

} // namespace zorvak
