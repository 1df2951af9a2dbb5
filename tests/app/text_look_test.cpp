/*
 * Checks the contrast ratio of two colours and, through a table of sample captions, whether
 * readingFault finds a text too small or too faint to read.
 */
#include "app/drive/text_look.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorvak {
namespace {

const Color kInk = Color::hex("#3B2A22");
const Color kParchment = Color::hex("#F6E7C8");
const Color kOldGrey = Color::hex("#8A8178");
const Color kLight = Color::hex("#FFF6E2");
const Color kBlueFace = Color::hex("#4C9BE8");
const Color kOutline = Color::hex("#2A1E2E");

TEST(TextLookTest, ContrastRunsFromOneToTwentyOne)
{
    EXPECT_FLOAT_EQ(contrastRatio(kInk, kInk), 1);
    // Agrees with the WCAG ratio, (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 /
    // 0.05 = 21 for white and black.
    EXPECT_NEAR(contrastRatio(Color::hex("#000000"), Color::hex("#FFFFFF")), 21, 0.01f);
    EXPECT_FLOAT_EQ(contrastRatio(kInk, kParchment), contrastRatio(kParchment, kInk));
}

TEST(TextLookTest, SmallOrFaintTextsCannotBeRead)
{
    struct Case {
        const char* what;
        const char* text;
        TextLook look;
        bool readable;
    };
    // Most cases differ from a neighbour in one respect, to pin a limit from both sides. Words
    // pass at 24 and fail at 22, numbers pass at 18 and fail at 16, so "第3关" at 20 shows which
    // limit a mix gets. The greyed cases show that the flag excuses faint colour but not small
    // size.
    const Case cases[] = {
        {"body ink on parchment", "选择英雄", {.size = 24, .color = kInk, .backdrop = kParchment}, true},
        {"body below 24", "选择英雄", {.size = 22, .color = kInk, .backdrop = kParchment}, false},
        {"a number on a badge at 18", "1.8s", {.size = 18, .color = kInk, .backdrop = kParchment}, true},
        {"a number below 18", "300", {.size = 16, .color = kInk, .backdrop = kParchment}, false},
        {"words with a number are body text", "第3关", {.size = 20, .color = kInk, .backdrop = kParchment}, false},
        {"the old grey on parchment", "近战-反击", {.size = 24, .color = kOldGrey, .backdrop = kParchment}, false},
        {"light on the blue face", "1倍", {.size = 34, .color = kLight, .backdrop = kBlueFace}, false},
        {"light ringed by the outline",
         "1倍",
         {.size = 34, .color = kLight, .backdrop = kOutline, .outlined = true},
         true},
        {"a switched-off caption stands back",
         "开战",
         {.size = 34, .color = kOldGrey, .backdrop = kParchment, .greyed = true},
         true},
        {"a switched-off caption keeps the size",
         "开战",
         {.size = 20, .color = kInk, .backdrop = kParchment, .greyed = true},
         false},
    };
    // readingFault returns a fault or nothing, so a readable text is one with no value.
    for (const Case& c : cases)
        EXPECT_EQ(!readingFault(c.text, c.look).has_value(), c.readable) << c.what;
}

} // namespace
} // namespace zorvak
