#pragma once

namespace zorvak {

class Renderer;

/// Draws the loaded scenes into one frame: the world through the main camera, then the canvases on top.
void drawScene(Renderer& renderer);

} // namespace zorvak
