/*
 * Strips blanks from both ends of typed text, working on whole encoded characters because some of
 * the blanks are longer than one byte.
 */
#include "game/menu/account/typed_text.h"

#include <array>

namespace zorvak {
namespace {

// In UTF-8 the last two take two and three bytes, so each helper reports the length it matched.
constexpr std::array<std::string_view, 8> kBlanks{" ", "\t", "\n", "\r", "\v", "\f", "\u00a0", "\u3000"};

bool startsWithBlank(std::string_view text, std::size_t& length)
{
    for (std::string_view blank : kBlanks)
        if (text.starts_with(blank)) {
            length = blank.size();
            return true;
        }
    return false;
}

bool endsWithBlank(std::string_view text, std::size_t& length)
{
    for (std::string_view blank : kBlanks)
        if (text.ends_with(blank)) {
            length = blank.size();
            return true;
        }
    return false;
}

} // namespace

std::string trimTyped(std::string_view text)
{
    std::size_t length = 0;
    // An ideographic space, "Bob" and a tab lose three bytes here and one below. All-blank text
    // ends empty, which matches no blank and stops both loops.
    while (startsWithBlank(text, length))
        text.remove_prefix(length);
    while (endsWithBlank(text, length))
        text.remove_suffix(length);
    return std::string(text);
}

} // namespace zorvak
