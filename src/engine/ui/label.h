#pragma once

#include "engine/ui/graphic.h"

#include <optional>
#include <string>

namespace zorvak {

/// A text on a widget: a title, a price, a button's caption. Rich text reads colour and size tags and is only ever
/// set for the game's own texts; what a player typed or a server sent is shown plain.
class Label : public Graphic {
public:
    Label();

    std::string text;
    bool rich = false;
    TextFont style;
    std::optional<TextOutline> outline;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Shrinks the text, down to `minSize`, until it fits its rectangle.
    bool bestFit = false;
    float minSize = 10;

    void draw(UiPainter& painter, const UiNode& node) const override;
    /// The text box this label would draw, with the text replaced; fields and dumps use it.
    TextBox box(const UiNode& node, std::string shown) const;

    std::string_view typeName() const override { return "Label"; }
};

} // namespace zorvak
