#pragma once

#include "engine/base/color.h"
#include "engine/render/camera.h"
#include "engine/render/draw_commands.h"
#include "engine/render/pictures.h"

#include <filesystem>
#include <memory>

namespace zorvak {

class Fonts;
class Window;

struct FrameStats {
    int draws = 0;   // draw commands given
    int batches = 0; // calls into the graphics driver
    int triangles = 0;
};

/// Draws a frame from plain commands: sprites, rectangles and laid-out texts, in world space through the camera or in
/// screen space on the canvas. Commands are collected between beginFrame and endFrame, sorted by their order keys,
/// and sent in as few batches as their textures and clip rectangles allow. Pictures and letters are rasterised at
/// the pixel size they are shown at, so they stay sharp at any window size. The window must outlive it.
///
///     renderer.beginFrame(Color::hex("#4A3426"));
///     renderer.setCamera({.center = hero, .size = 6});
///     renderer.draw(SpriteDraw{.picture = knight, .transform = placement, .size = {1.2f, 1.2f},
///                              .order = {.space = DrawSpace::World, .layer = 2}});
///     renderer.draw(TextDraw{.layout = title, .transform = Affine2::translation({75, 1200}),
///                            .outline = TextOutline{.width = 3, .color = Color::hex("#2A1E2E")}});
///     renderer.endFrame();
///     window.present();
class Renderer {
public:
    /// Throws FontError when a font the game needs is not installed.
    Renderer(Window& window, const std::filesystem::path& picturesRoot);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Pictures& pictures();
    /// The measurements to lay texts out with.
    Fonts& fonts();

    /// Starts a frame on a canvas filled with `background`; the bars beside it stay black.
    void beginFrame(Color background = Color{0, 0, 0, 1});
    void setCamera(const Camera& camera);
    const Camera& camera() const;

    void draw(const SpriteDraw& sprite);
    void draw(const RectDraw& rect);
    void draw(const TextDraw& text);

    /// Sends the frame's commands to the window, which then presents or captures it.
    void endFrame();

    FrameStats stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
