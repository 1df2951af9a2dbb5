#pragma once

#include "engine/base/color.h"
#include "engine/render/camera.h"
#include "engine/render/draw_commands.h"
#include "engine/render/pictures.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace zorvak {

class Fonts;
class Window;

struct FrameStats {
    int draws = 0;   // draw commands given
    int batches = 0; // calls into the graphics driver
    int triangles = 0;
};

/// One batch of a frame as it went to the graphics driver, kept for measuring: the triangles' corners (three to a
/// triangle, in window pixels), their atlas positions and colours, the clip rectangle and the texture's size.
struct BatchCopy {
    struct Corner {
        glm::vec2 position;
        glm::vec2 uv;
        std::uint32_t color; // RGBA bytes, as the driver takes them
    };
    glm::ivec2 textureSize{0, 0}; // 0 by 0: untextured
    glm::ivec4 clip{0, 0, 0, 0};  // left, top, width, height
    std::vector<Corner> corners;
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

    /// Whether a frame that would draw exactly what the last one drew sends nothing (off unless asked): an idle
    /// screen then costs next to nothing. The window must then only be shown when `frameDrawn()`.
    void skipUnchangedFrames(bool skip);
    bool frameDrawn() const;
    /// The next frame is drawn even when unchanged: the window's contents were lost (uncovered, say).
    void redrawNextFrame();

    FrameStats stats() const;

    /// Whether a draw with a clip of its own is cut to it, so that it goes out in the batch of the draws around it
    /// (`cutToClip`). On by default where the window draws on the graphics card, where batches are what a frame
    /// costs; off on SDL's software renderer, which draws triangle by triangle anyway and maps each cut piece to
    /// whole texels, shifting a clipped picture by about a pixel.
    void cutClippedDraws(bool cut);

    /// Whether each frame keeps a copy of its batches (off unless asked: it costs a copy of every triangle).
    void keepBatches(bool keep);
    /// The batches of the last frame, while keeping them.
    const std::vector<BatchCopy>& lastBatches() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
