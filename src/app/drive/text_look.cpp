/*
 * Measures how readable the texts on the screen are, from the layout of their letters and the
 * pixels behind them. lookOfTexts draws one frame without texts; for each text box lookOf then
 * walks the laid-out lines, averages the frame under a line's letters, blends outline and letter
 * colours over that and keeps the pair with the least contrast. readingFault holds the resulting
 * TextLook against the limits in `reading`, and describeLook prints it. The helpers keep no state
 * between calls.
 */
#include "app/drive/text_look.h"

#include "app/drive/screen.h"
#include "engine/render/frame_image.h"
#include "engine/render/viewport.h"
#include "engine/render/window.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui_walk.h"
#include "engine/view/renderer_painter.h"
#include "platform/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvak {
namespace {

/// How a switched-off control's caption is drawn: the renderer fades it.
constexpr float kGreyedAlpha = 0.6f;
/// An outline this wide (in the text's units) rings every letter, so the letters are read against it.
constexpr float kLeastRingingOutline = 2;
/// The part of a line's size above and below its baseline that its letters cover.
constexpr float kInkAbove = 0.8f;
constexpr float kInkBelow = 0.15f;
/// Every second pixel is enough for the colour behind a line.
constexpr int kSampleStep = 2;

/// What `top` over `bottom` shows, by `top`'s alpha.
Color over(const Color& top, const Color& bottom)
{
    // The bottom colour counts as opaque whatever its alpha, and so does the result. Black at
    // alpha 0.6 over white gives 0.4 in each channel.
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

float channelLuminance(float channel)
{
    // This undoes the sRGB curve, since luminance has to be summed from linear light; the short
    // straight part near black has its own branch.
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(const Color& color)
{
    // The weights add up to 1, so white gives 1 and black 0; green counts most because the eye is
    // most sensitive to it.
    return 0.2126f * channelLuminance(color.r) + 0.7152f * channelLuminance(color.g) +
           0.0722f * channelLuminance(color.b);
}

bool isInk(const PlacedGlyph& glyph)
{
    // Control characters, the space and the full-width space U+3000 leave no mark. Both the
    // measuring of a line and the search for its worst letter ask here, so they agree on which
    // glyphs count.
    return glyph.codePoint > U' ' && glyph.codePoint != U'\u3000';
}

/// The mean colour of the frame over a canvas rectangle (design pixels, y up); nothing when none of it is on the
/// frame.
std::optional<Color> meanColor(const FrameImage& frame, const Viewport& viewport, const Rect& area)
{
    // The canvas has y up, and the corners may swap order in pixels, hence the min and max below.
    // Edges round outward to whole pixels and are then cut to the frame.
    const glm::vec2 a = viewport.toPixels({area.x, area.y});
    const glm::vec2 b = viewport.toPixels({area.x + area.width, area.y + area.height});
    const int left = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))));
    const int right = std::min(frame.width, static_cast<int>(std::ceil(std::max(a.x, b.x))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))));
    const int bottom = std::min(frame.height, static_cast<int>(std::ceil(std::max(a.y, b.y))));
    Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = top; y < bottom; y += kSampleStep)
        for (int x = left; x < right; x += kSampleStep) {
            const Color pixel = frame.at(x, y);
            sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, 1};
            ++count;
        }
    // An area wholly off the frame leaves the loops without a pass, and the division below needs
    // at least one sample.
    if (count == 0)
        return std::nullopt;
    const float n = static_cast<float>(count);
    return Color{sum.r / n, sum.g / n, sum.b / n, 1};
}

/// Where the letters of one line lie on the canvas.
std::optional<Rect> lineInk(const TextLayout& layout, const TextLine& line, const TextBox& box)
{
    // The bounds start inside out, so a line without ink still has right below left after the loop
    // and yields nothing.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float size = 0;
    for (std::size_t i = line.first; i < line.first + line.count; ++i) {
        const PlacedGlyph& glyph = layout.glyphs[i];
        if (!isInk(glyph))
            continue;
        left = std::min(left, glyph.pen.x);
        right = std::max(right, glyph.pen.x + glyph.advance);
        size = std::max(size, static_cast<float>(glyph.size));
    }
    if (right <= left)
        return std::nullopt;
    const Rect& rect = box.placement.rect;
    // Glyph positions are relative to the box, so its corner is added. With letters of size 20 the
    // rectangle starts 3 below the baseline and is 19 high.
    Rect ink{rect.x + left, rect.y + line.baseline - kInkBelow * size, right - left, (kInkAbove + kInkBelow) * size};
    if (box.clip)
        ink = overlapOf(ink, *box.clip);
    if (ink.width <= 0 || ink.height <= 0)
        return std::nullopt;
    return ink;
}

TextLook lookOf(const TextBox& box, const TextLayout& layout, const FrameImage& frame, const Viewport& viewport)
{
    // An outline thinner than kLeastRingingOutline counts as none: the letters are then judged
    // against the frame alone.
    TextLook look{.outlined = box.outline && box.outline->width >= kLeastRingingOutline,
                  .greyed = box.greyed,
                  .overflows = layout.overflows};
    float worst = std::numeric_limits<float>::max();
    look.size = std::numeric_limits<float>::max();
    for (const TextLine& line : layout.lines) {
        const auto ink = lineInk(layout, line, box);
        if (!ink)
            continue;
        // A line that lies off the frame is judged against black.
        const Color behind = meanColor(frame, viewport, *ink).value_or(Color{0, 0, 0, 1});
        // The frame was drawn without texts and so without their outlines; the outline's colour
        // has to be laid over it here.
        const Color backdrop = look.outlined ? over(box.outline->color, behind) : behind;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            const PlacedGlyph& glyph = layout.glyphs[i];
            if (!isInk(glyph))
                continue;
            // The size is taken before emoji are passed over: an emoji can be the smallest letter,
            // but its glyph colour says nothing about contrast.
            look.size = std::min(look.size, static_cast<float>(glyph.size));
            if (glyph.face == FontFace::Emoji)
                continue;
            // Fading multiplies the letter's own alpha: a greyed letter at 0.5 is blended at 0.3.
            const Color letters = glyph.color.withAlpha(glyph.color.a * (box.greyed ? kGreyedAlpha : 1));
            const Color shown = over(letters, backdrop);
            const float contrast = contrastRatio(shown, backdrop);
            if (contrast < worst) {
                worst = contrast;
                look.color = shown;
                look.backdrop = backdrop;
            }
        }
    }
    // No visible letter was found. Size 0 is the mark by which readingFault knows there is nothing
    // to judge.
    if (look.size == std::numeric_limits<float>::max())
        look.size = 0;
    return look;
}

/// A number on a bar or a badge: digits with at most the signs that go with them.
bool isNumber(std::string_view text)
{
    // At least one digit is required, so "12/30", "x3" and "30s" are numbers, while "--" and "Lv
    // 5" are not.
    bool digit = false;
    bool other = false;
    forEachCodePoint(text, [&](char32_t c) {
        if (c >= U'0' && c <= U'9')
            digit = true;
        else if (std::u32string_view(U" +-/%.,:xX×()s").find(c) == std::u32string_view::npos)
            other = true;
    });
    return digit && !other;
}

std::string hexOf(const Color& color)
{
    // Channels are clamped before scaling so that each fits two hex digits; 0.5 becomes 127.5,
    // rounds to 128 and prints as 80.
    const auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

std::vector<TextLook> lookOfTexts(Screen& screen, const std::vector<TextBox>& texts)
{
    // One drawing serves the whole list. Texts are left out because their own letters would
    // otherwise tint the mean colour they are compared with.
    const FrameImage frame = screen.drawWithoutTexts();
    const Viewport viewport = screen.window().viewport();
    std::vector<TextLook> looks;
    looks.reserve(texts.size());
    for (const TextBox& box : texts)
        looks.push_back(lookOf(box, screen.painter().layoutOf(box), frame, viewport));
    return looks;
}

float contrastRatio(const Color& a, const Color& b)
{
    // The order of the arguments does not matter, as the lighter colour goes on top. The 0.05
    // keeps black from dividing by zero and sets the upper end: 1.05 / 0.05 = 21.
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::optional<std::string> readingFault(std::string_view text, const TextLook& look)
{
    if (look.size <= 0)
        return std::nullopt;
    // Size is checked first and only one fault is returned, so a text that is both small and faint
    // is reported for its size. Letters exactly at the limit pass.
    const float least = isNumber(text) ? reading::kBadgeNumberSize : reading::kBodySize;
    if (look.size < least)
        return fmt::format("letters of {:g} px, below {:g}", look.size, least);
    // Greyed captions are excused from the contrast limit but not from the size limit above.
    const float contrast = contrastRatio(look.color, look.backdrop);
    if (!look.greyed && contrast < reading::kLeastContrast)
        return fmt::format("contrast {:.1f}:1 of {} on {}, below {:g}:1", contrast, hexOf(look.color),
                           hexOf(look.backdrop), reading::kLeastContrast);
    return std::nullopt;
}

std::string describeLook(const TextLook& look)
{
    return fmt::format("size {:g} color {} on {}{}{}{}", look.size, hexOf(look.color), hexOf(look.backdrop),
                       look.outlined ? " outlined" : "", look.greyed ? " greyed" : "",
                       look.overflows ? " overflows" : "");
}

} // namespace zorvak
