#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// What the tags of a rich text set on the letters they enclose. Unset fields take the text widget's own style.
struct RichStyle {
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;
    int link = -1; // index into RichText::linkIds, or -1 outside any link

    bool operator==(const RichStyle&) const = default;
};

/// A stretch of letters that share one style.
struct TextSpan {
    std::u32string text;
    RichStyle style;
};

/// A text cut into styled spans. Designers write <color=#RRGGBB[AA]>, <color=name>, <size=N>, <b>, <i> and
/// <link="id"> (each closed by its </...>) into the game's texts; a tag that cannot be read, or a closing tag with
/// nothing to close, shows as it was written, and a tag left open runs to the end of the text.
struct RichText {
    std::vector<TextSpan> spans;
    std::vector<std::string> linkIds;

    std::u32string plain() const;
};

RichText parseRichText(std::string_view source);

/// The whole text as one span, tags and all: for what a player or the server wrote.
RichText plainRichText(std::string_view source);

/// What a player reads of a text: a rich one without its tags, any other as it stands.
std::string shownText(std::string_view source, bool rich);

} // namespace zorvak
