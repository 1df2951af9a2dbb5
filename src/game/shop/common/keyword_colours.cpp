/*
 * Builds one line of text from a keyword list and wraps each word found in a fixed table in a
 * colour tag.
 */
#include "game/shop/common/keyword_colours.h"

#include <fmt/format.h>

#include <string_view>

namespace zorvak {
namespace {

struct KeywordColour {
    std::string_view word;
    std::string_view colour;
};

constexpr KeywordColour kKeywordColours[] = {
    {.word = "持续", .colour = "#4A885E"}, {.word = "晕眩", .colour = "#958883"}, {.word = "倍伤", .colour = "#84638A"},
    {.word = "陷阱", .colour = "#84638A"}, {.word = "冲撞", .colour = "#9A6350"}, {.word = "水系", .colour = "#628FAC"},
};

void replaceAll(std::string& text, std::string_view word, const std::string& replacement)
{
    // The search resumes behind the inserted text, which itself contains the word; starting again
    // at the same place would never end.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + replacement.size())) {
        text.replace(at, word.size(), replacement);
    }
}

} // namespace

std::string KeyWordAutoColor(const std::vector<std::string>& kwList)
{
    std::string line;
    for (const std::string& keyword : kwList)
        line += keyword + " ";
    // Matching works on the joined line, so a table word inside a longer keyword is coloured too.
    for (const KeywordColour& rule : kKeywordColours)
        replaceAll(line, rule.word, fmt::format("<color={}>{}</color>", rule.colour, rule.word));
    return line;
}

} // namespace zorvak
