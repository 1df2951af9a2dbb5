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

    /// The text set into its box as it is drawn: its letters' sizes, colours and places.
    const TextLayout& layoutOf(const TextBox& box);
    /// Leaves texts out of the frames drawn until it is called again, so that what lies behind them can be read.
    void showTexts(bool shown) { textsShown_ = shown; }

private:
    PictureId pictureOf(const std::string& path);

    Renderer& renderer_;
    std::unordered_map<std::string, PictureId> pictures_;
    std::unordered_map<std::string, TextLayout> layouts_;
    bool textsShown_ = true;
};

} // namespace zorvak
