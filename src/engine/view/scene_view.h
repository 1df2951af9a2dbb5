#pragma once

#include "engine/view/renderer_painter.h"

namespace zorvak {

class Renderer;

/// Draws the loaded scenes into one frame: the world through the main camera, then the canvases on top.
class SceneView {
public:
    /// Missing and unreadable pictures count as faults from now on.
    explicit SceneView(Renderer& renderer);

    void draw();

    /// Where the widgets are drawn; the script driver measures texts through it too.
    RendererPainter& painter() { return painter_; }

private:
    Renderer& renderer_;
    RendererPainter painter_;
};

} // namespace zorvak
