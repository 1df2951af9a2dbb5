/*
 * Finds the game's fonts through fontconfig, opens them with SDL_ttf, and answers questions about
 * which face draws a character, how wide it is and what its pixels look like. Construction starts
 * the font library, finds the files and opens a plain font for each face, so a missing font fails
 * there. Later calls share one pool of open fonts whose size is switched as needed, and they cache
 * measurements but not bitmaps. Emoji are measured and drawn at their one fixed size and then
 * scaled, while text is measured at the requested size up to a limit.
 */
#include "engine/text/fonts.h"

#include "engine/text/line_break.h"
#include "platform/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>

namespace zorvak {
namespace {

/// The one size that the colour emoji font holds its pictures at.
constexpr int kEmojiStrike = 109;
/// Sizes above this are drawn scaled up: a glyph that large is a title over the whole screen.
constexpr int kLargestPixelSize = 512;
// This bounds the outline widths that can be asked for, and also spaces out the keys of the open
// fonts.
constexpr int kLargestOutline = 32;

struct FontFile {
    std::string path;
    int index = 0;
    bool synthesiseBold = false;
};

struct FontRequest {
    const char* pattern;
    const char* family;
    const char* package;
    bool bold;
};

// The order must follow the numeric values of FontFace, because the files found for these requests
// are looked up by face.
constexpr std::array kFontRequests{
    FontRequest{.pattern = "Noto Sans CJK SC:weight=regular",
                .family = "Noto Sans CJK SC",
                .package = "fonts-noto-cjk",
                .bold = false},
    FontRequest{.pattern = "Noto Sans CJK SC:weight=bold",
                .family = "Noto Sans CJK SC",
                .package = "fonts-noto-cjk",
                .bold = true},
    FontRequest{.pattern = "Noto Color Emoji",
                .family = "Noto Color Emoji",
                .package = "fonts-noto-color-emoji",
                .bold = false},
};

// A font can carry several family names, for instance in different languages, so the whole list is
// searched.
bool hasFamily(FcPattern* match, std::string_view family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name))
            return true;
    }
    return false;
}

// Fontconfig answers with the nearest font it has, even one of another family, so the match counts
// only if it carries the requested family name.
FontFile findFont(FcConfig* config, const FontRequest& request)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request.pattern));
    // Fontconfig expects both substitutions before matching; they apply the user's configuration
    // and fill in what the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    if (!match || !hasFamily(match, request.family) || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        if (match)
            FcPatternDestroy(match);
        throw FontError(fmt::format("The font \"{}\" is not installed (on Debian it comes with the package {})",
                                    request.family, request.package));
    }
    // The file name belongs to the match, so it is copied into a string before the match is
    // destroyed.
    FontFile found{.path = reinterpret_cast<const char*>(file)};
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    // Regular is assumed when the match reports no weight. A bold request answered by a lighter
    // font is marked so that SDL_ttf thickens it.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    found.synthesiseBold = request.bold && weight < FC_WEIGHT_BOLD;
    FcPatternDestroy(match);
    return found;
}

std::array<FontFile, 3> findFonts()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        throw FontError("fontconfig could not be set up, so the game's fonts cannot be found");
    std::array<FontFile, 3> files;
    // The configuration has to be released by hand, also when one of the fonts is missing and the
    // error travels on.
    try {
        for (std::size_t i = 0; i < kFontRequests.size(); ++i)
            files[i] = findFont(config, kFontRequests[i]);
    } catch (...) {
        FcConfigDestroy(config);
        throw;
    }
    FcConfigDestroy(config);
    return files;
}

/// Code points that emoji fonts draw in colour, and that we take from there even when the text font has a plain
/// glyph for them.
bool prefersEmoji(char32_t codePoint)
{
    return codePoint >= 0x1F000 || (codePoint >= 0x2300 && codePoint <= 0x23FF) ||
           (codePoint >= 0x2600 && codePoint <= 0x27BF) || (codePoint >= 0x2B00 && codePoint <= 0x2BFF);
}

// Packs the three values into separate bit ranges: a code point needs 21 bits, the face starts at
// bit 24 and the size at bit 32. For 'A' (0x41), face value 1 and size 24 the key is 0x1801000041.
std::uint64_t metricKey(char32_t codePoint, FontFace face, int size)
{
    return static_cast<std::uint64_t>(codePoint) | static_cast<std::uint64_t>(face) << 24 |
           static_cast<std::uint64_t>(size) << 32;
}

/// Where pixel (x, y) sits in a bitmap `width` pixels wide, its rows one after the other.
std::size_t pixelIndex(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// The colour of the pixels of `source` from (x0, y0) up to (x1, y1), each weighted by its opacity so that clear
/// pixels do not darken their neighbours' colour.
std::uint32_t averagePixel(const GlyphBitmap& source, int x0, int x1, int y0, int y1)
{
    // Red is in the lowest byte and alpha in the highest. Averaging one opaque red pixel with one
    // clear pixel gives 255 * 255 / 255 = 255 for red and 255 / 2 = 127 for alpha: still full red,
    // but half transparent.
    float red = 0, green = 0, blue = 0, alpha = 0;
    int count = 0;
    for (int y = y0; y < std::min(y1, source.height); ++y) {
        for (int x = x0; x < std::min(x1, source.width); ++x) {
            const auto pixel = source.pixels[pixelIndex(x, y, source.width)];
            const float opacity = static_cast<float>(pixel >> 24 & 0xFF);
            red += static_cast<float>(pixel & 0xFF) * opacity;
            green += static_cast<float>(pixel >> 8 & 0xFF) * opacity;
            blue += static_cast<float>(pixel >> 16 & 0xFF) * opacity;
            alpha += opacity;
            ++count;
        }
    }
    // With no opacity at all there is no colour to recover, and the division below would be by
    // zero.
    if (alpha <= 0 || count == 0)
        return 0;
    const auto channel = [alpha](float sum) {
        return static_cast<std::uint32_t>(std::clamp(sum / alpha, 0.0f, 255.0f));
    };
    const auto averageAlpha = static_cast<std::uint32_t>(alpha / static_cast<float>(count));
    return channel(red) | channel(green) << 8 | channel(blue) << 16 | averageAlpha << 24;
}

/// Shrinks an emoji picture by averaging the pixels that each new one covers, so small emoji keep their colours
/// instead of flickering between neighbours.
GlyphBitmap shrink(const GlyphBitmap& source, float factor)
{
    const auto scaled = [factor](int value) {
        return static_cast<int>(std::lround(static_cast<float>(value) * factor));
    };
    // At least one pixel remains each way, however small the factor. The offsets shrink along with
    // the picture so that it keeps its place relative to the pen.
    GlyphBitmap result{.width = std::max(1, scaled(source.width)),
                       .height = std::max(1, scaled(source.height)),
                       .left = scaled(source.left),
                       .top = scaled(source.top)};
    result.pixels.resize(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height));
    // Steps are taken from the rounded size, so the new pixels span the whole source. A width of
    // 100 shrunk to 32 gives a step of 3.125, and new pixel 1 covers source columns 3 to 5.
    const float stepX = static_cast<float>(source.width) / static_cast<float>(result.width);
    const float stepY = static_cast<float>(source.height) / static_cast<float>(result.height);
    const auto from = [](int index, float step) { return static_cast<int>(static_cast<float>(index) * step); };
    for (int y = 0; y < result.height; ++y) {
        const int y0 = from(y, stepY);
        // The range holds at least one row even when the step is below 1, which happens when the
        // picture is enlarged.
        const int y1 = std::max(y0 + 1, from(y + 1, stepY));
        for (int x = 0; x < result.width; ++x) {
            const int x0 = from(x, stepX);
            const int x1 = std::max(x0 + 1, from(x + 1, stepX));
            result.pixels[pixelIndex(x, y, result.width)] = averagePixel(source, x0, x1, y0, y1);
        }
    }
    return result;
}

/// Copies the covered part of a rendered glyph; `left` and `top` say where the surface's corner sits from the pen.
GlyphBitmap trimmed(SDL_Surface* rendered, int left, int top)
{
    // The conversion fixes the layout at four bytes a pixel. This function takes over the rendered
    // surface and frees it whether or not the conversion succeeds.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
        return {};
    const auto at = [surface](int x, int y) {
        // Rows are found by pitch, since a surface may pad them beyond the width.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
        return pixel;
    };
    // The bounds start inside out, so the first covered pixel sets all four. If none is found, as
    // for a space, maxX stays -1 and the bitmap comes back empty.
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if ((at(x, y) >> 24) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    GlyphBitmap bitmap;
    if (maxX >= 0) {
        bitmap.width = maxX - minX + 1;
        bitmap.height = maxY - minY + 1;
        // Cutting off clear columns moves the corner: with left at -1 and three clear columns, the
        // bitmap starts at 2.
        bitmap.left = left + minX;
        bitmap.top = top + minY;
        bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x)
                bitmap.pixels.push_back(at(x, y));
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace

// Owns the open fonts and holds the caches. The pointers in the size table are the same ones as in
// the open table, not further fonts to close.
struct Fonts::Impl {
    std::array<FontFile, 3> files;
    /// One open font for each face and outline width; its size is changed as needed, since we cache glyphs ourselves.
    std::unordered_map<int, TTF_Font*> open;
    std::unordered_map<TTF_Font*, int> sizes;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<int, VerticalMetrics> verticals;
    std::unordered_map<char32_t, FontFace> faces;
    float emojiAdvance = 0;

    ~Impl()
    {
        // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font(FontFace face, int outline)
    {
        // Each face gets a block of 33 keys, one per outline width from 0 to 32. Face 1 with
        // outline 32 gives 65 and face 2 without an outline gives 66, so they cannot collide as
        // long as callers keep the outline in range.
        const int key = static_cast<int>(face) * (kLargestOutline + 1) + outline;
        if (auto found = open.find(key); found != open.end())
            return found->second;
        const auto& file = files[static_cast<std::size_t>(face)];
        const int size = face == FontFace::Emoji ? kEmojiStrike : 24;
        TTF_Font* opened = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
        if (!opened)
            throw FontError(fmt::format("The font file {} cannot be read: {}", file.path, TTF_GetError()));
        if (file.synthesiseBold)
            TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
        TTF_SetFontOutline(opened, outline);
        open.emplace(key, opened);
        // The opening size is recorded so that the first request for another size is noticed and
        // applied.
        sizes.emplace(opened, size);
        return opened;
    }

    // The returned font is shared: a later call for the same face and outline may change its size,
    // so use it before asking again. Emoji stay at their fixed size whatever size is passed.
    TTF_Font* sized(FontFace face, int size, int outline = 0)
    {
        TTF_Font* found = font(face, outline);
        if (face != FontFace::Emoji && sizes[found] != size) {
            TTF_SetFontSize(found, size);
            sizes[found] = size;
        }
        return found;
    }

    bool provides(FontFace face, char32_t codePoint) { return TTF_GlyphIsProvided32(font(face, 0), codePoint) != 0; }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>())
{
    // The implementation object already exists here, so if a later step throws, its destructor
    // closes the fonts opened so far.
    if (TTF_Init() != 0)
        throw FontError(fmt::format("The font library cannot start: {}", TTF_GetError()));
    impl_->files = findFonts();
    for (const auto face : {FontFace::Regular, FontFace::Bold, FontFace::Emoji})
        impl_->font(face, 0);
}

Fonts::~Fonts() = default;

FontFace Fonts::faceFor(char32_t codePoint, bool bold)
{
    const FontFace text = bold ? FontFace::Bold : FontFace::Regular;
    auto found = impl_->faces.find(codePoint);
    if (found == impl_->faces.end()) {
        const bool emoji = impl_->provides(FontFace::Emoji, codePoint);
        const bool textHasIt = impl_->provides(FontFace::Regular, codePoint);
        // Emoji fonts also carry plain characters such as digits; those stay with the text font,
        // unless it lacks them. A character that neither font has falls to the text font too.
        const bool useEmoji = emoji && (prefersEmoji(codePoint) || !textHasIt);
        found = impl_->faces.emplace(codePoint, useEmoji ? FontFace::Emoji : FontFace::Regular).first;
    }
    // The cache holds just the choice between emoji and text, so one entry serves both weights and
    // bold is applied here.
    return found->second == FontFace::Emoji ? FontFace::Emoji : text;
}

float Fonts::advance(char32_t codePoint, FontFace face, int size)
{
    const auto key = metricKey(codePoint, face, size);
    if (auto found = impl_->advances.find(key); found != impl_->advances.end())
        return found->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // The width is measured at a size the font can be set to and then scaled. Size 600 is measured
    // at 512 and multiplied by 600 / 512; an emoji advance of 136 at size 32 becomes 136 * 32 /
    // 109, about 39.9.
    const int measuredAt = face == FontFace::Emoji ? kEmojiStrike : std::clamp(size, 1, kLargestPixelSize);
    TTF_GlyphMetrics32(impl_->sized(face, measuredAt), codePoint, &minX, &maxX, &minY, &maxY, &advance);
    const float result = static_cast<float>(advance) * static_cast<float>(size) / static_cast<float>(measuredAt);
    impl_->advances.emplace(key, result);
    return result;
}

VerticalMetrics Fonts::vertical(int size)
{
    if (auto found = impl_->verticals.find(size); found != impl_->verticals.end())
        return found->second;
    // The regular face sets the line metrics for all text of a size, so bold or emoji within a
    // line do not change its height.
    const int measuredAt = std::clamp(size, 1, kLargestPixelSize);
    TTF_Font* font = impl_->sized(FontFace::Regular, measuredAt);
    const float scale = static_cast<float>(size) / static_cast<float>(measuredAt);
    // SDL_ttf reports the descent as a negative number below the baseline; the sign is turned so
    // that it becomes a distance.
    const VerticalMetrics metrics{.ascent = static_cast<float>(TTF_FontAscent(font)) * scale,
                                  .descent = static_cast<float>(-TTF_FontDescent(font)) * scale,
                                  .lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * scale};
    impl_->verticals.emplace(size, metrics);
    return metrics;
}

GlyphBitmap Fonts::rasterise(char32_t codePoint, FontFace face, int pixelSize, int outline)
{
    // Larger requests yield a bitmap for size 512, so a caller that wants more must scale it up
    // itself.
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    outline = std::clamp(outline, 0, kLargestOutline);
    const bool emoji = face == FontFace::Emoji;
    // Emoji are colour pictures and get no outline, so the result is empty.
    if (emoji && outline > 0)
        return {};
    TTF_Font* font = impl_->sized(face, emoji ? kEmojiStrike : pixelSize, outline);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return {};
    // An outline reaches `outline` pixels past the letter on every side; SDL_ttf counts it twice in the ascent of
    // an outlined font.
    const int left = std::min(0, minX) - outline;
    // Positions count downwards from the baseline. A letter with ascent 20 and outline 2 reports
    // 24, and -24 + 2 = -22 puts the corner two pixels above the letter's top.
    const int top = -TTF_FontAscent(font) + outline;
    auto bitmap = trimmed(rendered, left, top);
    // The emoji was drawn at its fixed size, so the picture and its offsets are brought to the
    // requested size here.
    if (emoji && !bitmap.empty())
        return shrink(bitmap, static_cast<float>(pixelSize) / static_cast<float>(kEmojiStrike));
    return bitmap;
}

} // namespace zorvak
