/*
 * Lays out short Chinese, Latin and mixed texts with layoutText and compares the resulting lines
 * with a table, so a changed breaking rule shows up as a named failing case. FixedMetrics supplies
 * known glyph widths, which lets the splits be worked out by hand. A new rule needs only a new
 * row.
 */
#include "engine/text/text_layout.h"
#include "fixed_metrics.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

struct BreakCase {
    const char* name;
    const char* text;
    // Zero switches wrapping off: ten characters, 100 wide, then stay on one line.
    float width; // in sizes of 10: Chinese characters are 10 wide, Latin letters 5
    std::vector<std::string> lines;
};

// In the comma case 一二三 fills the width of 30, but the comma may not start a line, so 三 moves down
// with it. In the decimal case 3.14 takes 4 × 5 = 20 and does not fit in 25 after 攻击, so it moves
// down whole; 倍 would then make 30 and gets its own line.
const BreakCase kBreakCases[] = {
    {.name = "chinese fills each line", .text = "一二三四五六七", .width = 30, .lines = {"一二三", "四五六", "七"}},
    {.name = "comma never starts a line", .text = "一二三，四五", .width = 30, .lines = {"一二", "三，四", "五"}},
    {.name = "full stop, question and exclamation marks stay behind",
     .text = "你好吗？好！行。",
     .width = 30,
     .lines = {"你好", "吗？", "好！", "行。"}},
    {.name = "closing quote and bracket stay behind",
     .text = "他说「好」）对",
     .width = 40,
     .lines = {"他说", "「好」）", "对"}},
    {.name = "opening bracket never ends a line",
     .text = "一二《三国》",
     .width = 30,
     .lines = {"一二", "《三", "国》"}},
    {.name = "enumeration comma and colon", .text = "甲乙丙、丁：戊", .width = 30, .lines = {"甲乙", "丙、", "丁：戊"}},
    {.name = "latin words stay whole", .text = "hello world again", .width = 40, .lines = {"hello", "world", "again"}},
    {.name = "spaces at a break are dropped", .text = "ab   cd", .width = 15, .lines = {"ab", "cd"}},
    {.name = "mixed chinese and latin", .text = "获得Gold奖励", .width = 30, .lines = {"获得", "Gold奖", "励"}},
    {.name = "decimal number stays whole", .text = "攻击3.14倍", .width = 25, .lines = {"攻击", "3.14", "倍"}},
    {.name = "over-long word is cut where the line is full",
     .text = "abcdefghij",
     .width = 20,
     .lines = {"abcd", "efgh", "ij"}},
    {.name = "over-long word after a short one", .text = "ab abcdefgh", .width = 20, .lines = {"ab", "abcd", "efgh"}},
    {.name = "emoji break like characters", .text = "好😀😀好", .width = 20, .lines = {"好😀", "😀好"}},
    {.name = "emoji keeps its variation selector", .text = "一二❤️", .width = 20, .lines = {"一二", "❤️"}},
    {.name = "line feed forces a break", .text = "一\n二三", .width = 100, .lines = {"一", "二三"}},
    {.name = "empty line between feeds", .text = "一\n\n二", .width = 100, .lines = {"一", "", "二"}},
    {.name = "no width never wraps", .text = "一二三四五六七八九十", .width = 0, .lines = {"一二三四五六七八九十"}},
    {.name = "hyphen allows a break", .text = "well-known", .width = 30, .lines = {"well-", "known"}},
    {.name = "ellipsis stays with the text", .text = "等一下……", .width = 35, .lines = {"等一", "下……"}},
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksWhereChineseTypesettingAllows)
{
    testing::FixedMetrics metrics;
    const auto& param = GetParam();
    // The widths in the table count on size 10; another size here would move the breaks.
    const auto layout = layoutText(param.text, {.size = 10}, {param.width, 0}, metrics);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        lines.push_back(layout.lineText(i));
    EXPECT_EQ(lines, param.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineBreaking, ::testing::ValuesIn(kBreakCases), [](const auto& info) {
    std::string name = info.param.name;
    // gtest accepts only letters, digits and underscores in these names and needs them unique, so
    // two cases must differ in more than punctuation. The cast matters because isalnum is
    // undefined for a negative char.
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
} // namespace zorvak
