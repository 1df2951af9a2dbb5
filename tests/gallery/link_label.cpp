/*
 * Finds which link of a label was tapped by laying its text out again at the size of its bounds
 * and asking that layout about the tapped point. The layout is made for each click, so it follows
 * changes of text or size.
 */
#include "link_label.h"

#include "engine/scene/game_object.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace zorvak {
namespace {

/// Measures like the painter's fonts do; made on the first tap.
Fonts& measuringFonts()
{
    // One set of fonts is shared by all link labels and reused after the first call.
    static Fonts fonts;
    return fonts;
}

TextStyle styleOf(const Label& label)
{
    return {.size = static_cast<int>(std::lround(label.style.size)),
            .bold = label.style.bold,
            .horizontal = HorizontalAlign::Left,
            .vertical = VerticalAlign::Top,
            .wrap = label.wrap,
            .rich = true};
}

} // namespace

void LinkLabel::onCreate()
{
    if (Label* label = object().get<Label>())
        label->raycastTarget = true;
}

void LinkLabel::onPointerClick(const PointerEvent& event)
{
    const Label* label = object().get<Label>();
    if (!label)
        return;
    const Rect bounds = rectTransformOf(object()).canvasBounds();
    const TextLayout layout = layoutText(label->text, styleOf(*label), bounds.size(), measuringFonts());
    // The layout counts from the label's corner: a tap at (130, 90) on bounds starting at (100,
    // 50) is looked up at (30, 40).
    if (const auto id = layout.linkAt(event.position - glm::vec2{bounds.x, bounds.y}))
        onLink.invoke(object().path() + ": link", std::string(*id));
}

} // namespace zorvak
