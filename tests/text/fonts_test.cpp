#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zorvak {
namespace {

/// How much of a bitmap is covered, and where the middle of that cover lies from the pen.
struct Ink {
    float coverage = 0;
    glm::vec2 centre{0, 0};
    bool coloured = false; // some pixel is neither white nor grey
};

Ink inkOf(const GlyphBitmap& bitmap)
{
    Ink ink;
    glm::vec2 weighted{0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const auto pixel = bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
            const float alpha = static_cast<float>(pixel >> 24) / 255;
            ink.coverage += alpha;
            weighted += alpha * glm::vec2{static_cast<float>(bitmap.left + x), static_cast<float>(bitmap.top + y)};
            const int r = pixel & 0xFF, g = pixel >> 8 & 0xFF, b = pixel >> 16 & 0xFF;
            ink.coloured |= alpha > 0.5f && (std::abs(r - g) > 40 || std::abs(g - b) > 40);
        }
    }
    if (ink.coverage > 0)
        ink.centre = weighted / ink.coverage;
    return ink;
}

class FontsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new Fonts(); }
    static void TearDownTestSuite()
    {
        delete fonts;
        fonts = nullptr;
    }

    static Fonts* fonts;
};

Fonts* FontsTest::fonts = nullptr;

TEST_F(FontsTest, PicksTheFaceForEachLetter)
{
    EXPECT_EQ(fonts->faceFor(U'中', false), FontFace::Regular);
    EXPECT_EQ(fonts->faceFor(U'中', true), FontFace::Bold);
    EXPECT_EQ(fonts->faceFor(U'A', true), FontFace::Bold);
    EXPECT_EQ(fonts->faceFor(U'😀', true), FontFace::Emoji);
    EXPECT_EQ(fonts->faceFor(U'❤', false), FontFace::Emoji);
}

TEST_F(FontsTest, OutlineReachesEvenlyPastItsLetter)
{
    const auto letter = fonts->rasterise(U'胜', FontFace::Bold, 64, 0);
    for (const int outline : {1, 3, 6}) {
        const auto ring = fonts->rasterise(U'胜', FontFace::Bold, 64, outline);
        EXPECT_NEAR(ring.left, letter.left - outline, 1) << outline;
        EXPECT_NEAR(ring.top, letter.top - outline, 1) << outline;
        EXPECT_NEAR(ring.width, letter.width + 2 * outline, 1) << outline;
        EXPECT_NEAR(ring.height, letter.height + 2 * outline, 1) << outline;
    }
}

TEST_F(FontsTest, LettersSitOnTheBaselineAtTheSizeAsked)
{
    for (const int size : {12, 24, 96}) {
        const auto bitmap = fonts->rasterise(U'国', FontFace::Regular, size, 0);
        const float height = static_cast<float>(bitmap.height);
        EXPECT_NEAR(height, static_cast<float>(size) * 0.9f, static_cast<float>(size) * 0.12f) << size;
        EXPECT_LT(bitmap.top, 0) << "the letter stands above the baseline";
        EXPECT_GT(bitmap.top + bitmap.height, 0) << "and reaches a little below it";
        EXPECT_NEAR(fonts->advance(U'国', FontFace::Regular, size), static_cast<float>(size), 1.0f);
    }
}

TEST_F(FontsTest, EmojiAreScaledToTheTextAndKeepTheirColours)
{
    for (const int size : {16, 48}) {
        const auto bitmap = fonts->rasterise(U'😀', FontFace::Emoji, size, 0);
        EXPECT_NEAR(static_cast<float>(bitmap.height), static_cast<float>(size), static_cast<float>(size) * 0.35f);
        EXPECT_TRUE(inkOf(bitmap).coloured);
        EXPECT_NEAR(fonts->advance(U'😀', FontFace::Emoji, size), static_cast<float>(size), size * 0.35f);
    }
    EXPECT_TRUE(fonts->rasterise(U'😀', FontFace::Emoji, 32, 3).empty()) << "emoji have no outline";
}

TEST_F(FontsTest, BoldHasMoreInk)
{
    const auto regular = inkOf(fonts->rasterise(U'国', FontFace::Regular, 48, 0));
    const auto bold = inkOf(fonts->rasterise(U'国', FontFace::Bold, 48, 0));
    EXPECT_GT(bold.coverage, regular.coverage * 1.3f);
}

TEST_F(FontsTest, BrokenTextStillLaysOutAndDraws)
{
    const auto layout = layoutText("坏\xFF\xFE字", {.size = 24}, {200, 0}, *fonts);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[1].codePoint, U'\uFFFD');
    EXPECT_GT(layout.glyphs[1].advance, 0);
    EXPECT_FALSE(fonts->rasterise(U'\uFFFD', layout.glyphs[1].face, 24, 0).empty());
}

TEST(FontsMissing, SayWhichFontAndPackage)
{
    const auto config = std::filesystem::temp_directory_path() / ("zorvak-no-fonts-" + std::to_string(::getpid()));
    std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>";
    const char* previous = std::getenv("FONTCONFIG_FILE");
    const std::string saved = previous ? previous : "";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    try {
        Fonts fonts;
        ADD_FAILURE() << "fonts were found with no fonts configured";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find("Noto Sans CJK SC"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("fonts-noto-cjk"), std::string::npos) << error.what();
    }
    if (previous)
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(config);
}

} // namespace
} // namespace zorvak
