#pragma once

#include "engine/render/frame_image.h"
#include "engine/render/viewport.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Renderer;

namespace zorvak {

/// There is no display to open the window on.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Zorvak";
    Orientation orientation = Orientation::Portrait;
    bool fullscreen = false;
    /// Draws into a picture of this many pixels instead of a window; with SDL_VIDEODRIVER=dummy the game always draws
    /// off screen, at the design size unless a size is given here.
    std::optional<glm::ivec2> offscreenSize;
};

/// The game's one window. It is resizable, shows the current scene's canvas letterboxed into whatever size it has,
/// and, while it is neither maximised nor full screen, turns with the scene to fit the display. Off screen (for tests
/// and the headless driver) it draws into a picture of its own.
class Window {
public:
    /// Throws DisplayError when no display can be opened.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Orientation orientation() const;
    void setOrientation(Orientation orientation);
    glm::vec2 designSize() const { return zorvak::designSize(orientation()); }

    /// Full screen shows the canvas letterboxed on the whole display; leaving it fits a free window again.
    void setFullscreen(bool fullscreen);

    bool offscreen() const;
    /// What is drawn into, in pixels: the window's drawable area (larger than its size on a high-density display).
    glm::ivec2 pixelSize() const;
    Viewport viewport() const { return Viewport::letterbox(designSize(), glm::vec2(pixelSize())); }

    /// A mouse or touch position, in the window's own points, on the design canvas.
    glm::vec2 pointToDesign(glm::vec2 windowPoint) const;

    /// Shows the frame drawn since the last one.
    void present();

    /// The frame drawn so far, before it is presented.
    FrameImage capture() const;
    bool savePng(const std::filesystem::path& path) const { return capture().savePng(path); }

    SDL_Renderer* renderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
