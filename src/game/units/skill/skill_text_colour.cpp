/*
 * Adds colour tags to skill texts in two ways. `InfoAutoColor` tags just the numbers and the words
 * they measure, by regular expression, while `skillInfoColor` wraps a whole text in one colour
 * chosen by a word in it.
 */
#include "game/units/skill/skill_base.h"

#include <array>
#include <regex>

namespace zorvak {
namespace {

struct ColourRule {
    const char* pattern;
    const char* colour;
};

/// Numbers in skill descriptions, coloured by what they measure. The texts are UTF-8, matched byte by byte; the
/// first and last classes hold the digits, plus, comma, minus and full stop, the others digits, plus and minus.
constexpr std::array kNumberColours{
    ColourRule{.pattern = R"(([\d+,\-.]+)秒沉默)", .colour = "#84638A"},
    ColourRule{.pattern = R"(([\d+\-]+)(治疗|恢复|护盾))", .colour = "#4A885E"},
    ColourRule{.pattern = R"(([\d+\-]+)最大血量)", .colour = "#4A885E"},
    ColourRule{.pattern = R"(([\d+\-]+)(物理伤害|物理防御))", .colour = "#9A6350"},
    ColourRule{.pattern = R"(([\d+\-]+)(魔法伤害|魔法防御))", .colour = "#628FAC"},
    ColourRule{.pattern = R"(([\d+,\-.]+)秒(晕眩|眩晕|缠绕))", .colour = "#958883"},
};

struct TextColour {
    const char* contains;
    const char* colour;
};

// The first match wins, so the level entries come before the damage kinds: a text with both "等级2"
// and "魔法" gets #628FAC, not #0000FF.
constexpr std::array kCardColours{
    TextColour{.contains = "等级2", .colour = "#628FAC"}, TextColour{.contains = "等级3", .colour = "#FF8C00"},
    TextColour{.contains = "物理", .colour = "#FF0000"},  TextColour{.contains = "魔法", .colour = "#0000FF"},
    TextColour{.contains = "治疗", .colour = "#98FB98"},
};
constexpr const char* kHoly = "神圣";
constexpr const char* kHolyColour = "#FFD700";

std::string wrap(std::string_view text, const char* colour)
{
    return std::string("<color=") + colour + ">" + std::string(text) + "</color>";
}

} // namespace

std::string SkillBase::InfoAutoColor(std::string_view text)
{
    // The expressions are compiled once, on the first call, because building a `std::regex` is
    // costly.
    static const auto compiled = [] {
        std::vector<std::pair<std::regex, std::string>> rules;
        rules.reserve(std::size(kNumberColours));
        // `$&` stands for the whole match, so number and word both end up inside the tag: "1.5秒晕眩"
        // becomes "<color=#958883>1.5秒晕眩</color>".
        for (const ColourRule& rule : kNumberColours)
            rules.emplace_back(std::regex(rule.pattern), std::string("<color=") + rule.colour + ">$&</color>");
        return rules;
    }();
    std::string result(text);
    // Each rule works on the output of the one before. The digits of an inserted colour code are
    // not matched again, because ">" follows them and not a word from the patterns.
    for (const auto& [pattern, replacement] : compiled)
        result = std::regex_replace(result, pattern, replacement);
    return result;
}

std::string skillInfoColor(std::string_view text)
{
    for (const TextColour& rule : kCardColours)
        if (text.find(rule.contains) != std::string_view::npos)
            return wrap(text, rule.colour);
    // This word must be the entire text; a longer text that merely contains it is returned without
    // a tag, unless a rule above applied.
    if (text == kHoly)
        return wrap(text, kHolyColour);
    return std::string(text);
}

} // namespace zorvak
