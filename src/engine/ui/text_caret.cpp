/*
 * Draws an input field's caret as a plain quad over the label on its own object. Its place is
 * measured afresh at each draw, from the committed text up to the caret plus the started part of
 * the composition.
 */
#include "engine/ui/text_caret.h"

#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_walk.h"
#include "platform/utf8.h"

#include <string>

namespace zorvak {
namespace {

/// The first `count` code points of a text.
std::string firstCodePoints(std::string_view text, int count)
{
    std::size_t end = 0;
    for (int i = 0; i < count && end < text.size(); ++i)
        end = nextCodePoint(text, end);
    return std::string(text.substr(0, end));
}

} // namespace

TextCaret::TextCaret()
{
    // Keeps the bar out of hit tests, so a press on it goes to what lies below.
    raycastTarget = false;
}

void TextCaret::draw(UiPainter& painter, const UiNode& node) const
{
    const Label* label = object().get<Label>();
    if (!field || !field->isFocused() || !label)
        return;
    const std::string shown = field->shownText();
    const std::string beforeCaret =
        field->text().substr(0, field->caret()) + firstCodePoints(field->composition(), field->compositionCursor());
    const float lineWidth = painter.measureText(shown, label->style).x;
    const float caretX = painter.measureText(beforeCaret, label->style).x;
    const Rect box = node.frame.rect;
    const glm::vec2 fraction = alignmentFraction(label->alignment);
    const float height = label->style.size;
    // The alignment fraction shares out the free space: an 80 wide line centred in a 200 wide box
    // starts 60 in, so a caret 30 into the text stands at 90.
    const Rect bar{box.x + (box.width - lineWidth) * fraction.x + caretX, box.y + (box.height - height) * fraction.y,
                   kWidth, height};
    painter.drawPicture({
        .placement = node.frame.placementOf(bar),
        .tint = label->color.withAlpha(label->color.a * node.alpha),
        .clip = node.clip,
    });
}

} // namespace zorvak
