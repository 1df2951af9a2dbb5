#pragma once

#include "platform/json_value.h"

#include <string>
#include <string_view>

namespace zorvak {

/// Reading and writing JSON text. Texts are written as raw UTF-8 (Chinese is never escaped), keys in the order the
/// value holds them.

enum class JsonStyle { Compact, Indented };

struct JsonParseResult {
    JsonValue value;
    /// Empty when the text was read; otherwise what was wrong and where.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Reads one JSON document. Malformed text, trailing text and nesting deeper than a record could need are reported,
/// never thrown.
JsonParseResult parseJson(std::string_view text);

/// Numbers that are not finite are written as null; malformed UTF-8 in a text becomes U+FFFD, so that the output
/// can always be read back.
std::string writeJson(const JsonValue& value, JsonStyle style = JsonStyle::Compact);

} // namespace zorvak
