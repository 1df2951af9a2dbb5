/*
 * Combines a label's settings with its node's placement, opacity and clip into a text box for the
 * painter; an empty text draws nothing.
 */
#include "engine/ui/label.h"

#include "engine/ui/ui_walk.h"

namespace zorvak {

Label::Label()
{
    // A caption should not keep a press from the button under it.
    raycastTarget = false;
}

void Label::draw(UiPainter& painter, const UiNode& node) const
{
    if (!text.empty())
        painter.drawText(box(node, text));
}

// The text is passed in, so a caller can get the box for another text without changing the label.
TextBox Label::box(const UiNode& node, std::string shown) const
{
    return {
        .text = std::move(shown),
        .rich = rich,
        .style = style,
        .color = shownColor(node),
        .outline = outline,
        .alignment = alignment,
        .wrap = wrap,
        .bestFit = bestFit,
        .minSize = minSize,
        .placement = node.frame.placement(),
        .greyed = greyed(node),
        .clip = node.clip,
    };
}

} // namespace zorvak
