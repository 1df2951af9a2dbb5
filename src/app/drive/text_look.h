#pragma once

#include "engine/base/color.h"
#include "engine/ui/ui_painter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class Screen;

/// How a shown text reads at a glance: the size its letters are set at, the colour of the letters that stand out
/// least, and what they are read against, which is their outline when they have one and else what lies behind them.
struct TextLook {
    /// The smallest letter, in design pixels, after a best fit and rich size tags.
    float size = 0;
    Color color;
    Color backdrop;
    bool outlined = false;
    /// A switched-off control's caption: it is meant to stand back.
    bool greyed = false;
    /// The letters run over the text's box even at the smallest size allowed.
    bool overflows = false;
};

/// The looks of the dumped texts, in their order: each text set as the renderer sets it, and the frame drawn without
/// texts read back under each of its lines.
std::vector<TextLook> lookOfTexts(Screen& screen, const std::vector<TextBox>& texts);

/// The contrast of two opaque colours, from 1 (the same) to 21 (black on white), by their relative luminance.
float contrastRatio(const Color& a, const Color& b);

/// Why the text cannot be read: letters below the body size (a number on a bar or badge may be smaller, down to
/// the badge size) or too little contrast; nothing when it reads.
std::optional<std::string> readingFault(std::string_view text, const TextLook& look);

/// The look as the dump gives it: "size 24 color #3B2A22 on #F6E7C8", then "outlined", "greyed", "overflows".
std::string describeLook(const TextLook& look);

namespace reading {
inline constexpr float kBodySize = 24;
inline constexpr float kBadgeNumberSize = 18;
inline constexpr float kLeastContrast = 4.5f;
} // namespace reading

} // namespace zorvak
