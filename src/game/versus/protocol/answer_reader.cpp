/*
 * Tells a JSON object or list from other text by its first non-blank character, and parses record
 * ids strictly.
 */
#include "game/versus/protocol/answer_reader.h"

#include <charconv>

namespace zorvak {

namespace answer_detail {

char openingOf(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return 0;
    const char opening = text[first];
    return opening == '{' || opening == '[' ? opening : 0;
}

} // namespace answer_detail

std::optional<int> readIdAnswer(std::string_view action, const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    int id = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, id);
    // The number must fill the whole text: "12" gives 12, while " 12", "+12", "12" with a line
    // break and values beyond int are refused.
    if (error != std::errc() || stop != end || text->empty()) {
        logWarning("game server: the answer to {} is no record id", action);
        return std::nullopt;
    }
    return id;
}

} // namespace zorvak
