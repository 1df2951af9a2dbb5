#pragma once

// How the game reads the game server's answers: a JSON record or list under the wire rules, a record id, or nothing.
// An answer that is missing, is no JSON of the expected shape, or is a bare null or number where a record belongs
// gives nothing, so that a broken server can never hand a caller an empty record that looks real.

#include "platform/json_record.h"
#include "platform/log.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace zorvak {

namespace answer_detail {

/// The first character of a JSON text that is an object or a list, or 0.
char openingOf(std::string_view text);

} // namespace answer_detail

template <class Answer>
std::optional<Answer> readAnswer(std::string_view action, const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    constexpr char kOpening = json_detail::IsVector<Answer>::value ? '[' : '{';
    if (answer_detail::openingOf(*text) != kOpening) {
        logWarning("game server: the answer to {} is no {}", action, kOpening == '[' ? "list" : "record");
        return std::nullopt;
    }
    Answer answer{};
    if (const JsonStatus status = readWire(*text, answer); !status) {
        logWarning("game server: the answer to {} cannot be read: {}", action, status.error());
        return std::nullopt;
    }
    return answer;
}

/// A record id as the upload actions answer it: a 32-bit decimal and nothing else.
std::optional<int> readIdAnswer(std::string_view action, const std::optional<std::string>& text);

} // namespace zorvak
