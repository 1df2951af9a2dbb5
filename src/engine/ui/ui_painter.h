#pragma once

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/draw_commands.h"
#include "engine/ui/alignment.h"
#include "engine/ui/insets.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

/// How an image covers its rectangle.
enum class ImageType {
    Simple,
    /// Nine-slice: the border insets keep their size and the middle stretches (panels, buttons).
    Sliced,
    /// Only a part is drawn, by the fill method and amount (progress bars, cool-down dials).
    Filled,
};

/// Where a widget lands on the canvas: its rectangle as it would stand unturned, in canvas design pixels with y up,
/// and the turn in degrees (counter-clockwise) about the rectangle's centre.
struct Placement {
    Rect rect;
    float rotation = 0;
};

/// One picture to draw. An empty picture path is a plain quad of the tint colour (a caret, a dimmed backdrop).
struct PictureQuad {
    std::string picture;
    Placement placement;
    Color tint;
    ImageType type = ImageType::Simple;
    Insets slice;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// Drawn without colour, as a switched-off control is.
    bool greyed = false;
    /// Nothing outside this canvas rectangle is drawn (a scroll list's viewport).
    std::optional<Rect> clip;
    /// Places the picture's unit square, centred on the origin, on the canvas in place of `placement`, which then
    /// only says whose widget it is: one piece of a posed figure, turned, stretched or mirrored.
    std::optional<Affine2> shape;
};

/// What decides how large a text is: enough to measure it.
struct TextFont {
    float size = 24;
    bool bold = false;
};

/// One text box to draw.
struct TextBox {
    std::string text;
    /// Read colour and size tags; player and server texts never are.
    bool rich = false;
    TextFont style;
    Color color;
    std::optional<TextOutline> outline;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Shrinks the text, down to `minSize`, until it fits its box.
    bool bestFit = false;
    float minSize = 10;
    Placement placement;
    bool greyed = false;
    std::optional<Rect> clip;
};

/// What widgets draw through: the renderer implements it for the window, a recorder for tests and for the scene dump.
/// `drawUi` calls it in drawing order, bottom first, once a frame after the world's step. Rectangles are in canvas
/// design pixels with y up; the painter maps them to the window. Pictures are resource paths that it loads (and
/// rasterises at the shown size) on first use; a missing one is a fault.
class UiPainter {
public:
    virtual ~UiPainter() = default;

    virtual void drawPicture(const PictureQuad& quad) = 0;
    virtual void drawText(const TextBox& box) = 0;
    /// The size of one line of plain text, in design pixels.
    virtual glm::vec2 measureText(std::string_view text, const TextFont& style) = 0;
};

} // namespace zorvak
