#pragma once

#include "engine/render/pictures.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui_painter.h"

#include <string>
#include <unordered_map>

namespace zorvak {

class Renderer;

/// Draws the widgets of the canvases through the renderer, on top of the world. Pictures are looked up once per path
/// and texts laid out once per text, style and box, since most of a screen stays the same from frame to frame.
class RendererPainter final : public UiPainter {
public:
    explicit RendererPainter(Renderer& renderer) : renderer_(renderer) {}

    void drawPicture(const PictureQuad& quad) override;
    void drawText(const TextBox& box) override;
    glm::vec2 measureText(std::string_view text, const TextFont& font) override;

private:
    PictureId pictureOf(const std::string& path);
    const TextLayout& layoutOf(const TextBox& box);

    Renderer& renderer_;
    std::unordered_map<std::string, PictureId> pictures_;
    std::unordered_map<std::string, TextLayout> layouts_;
};

} // namespace zorvak
