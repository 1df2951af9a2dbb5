/*
 * Builds JSON by appending to one string. Every member goes through `startMember`, which writes
 * the comma and the key, and its value follows. The object stays without its closing brace until
 * `text()` returns a closed copy, so members can still be added afterwards.
 */
#include "server/json_text.h"

#include <fmt/core.h>

namespace zorvak::server {

void appendJsonString(std::string& out, std::string_view text)
{
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    std::size_t plainFrom = 0;
    // `plainFrom` is the first byte not yet copied. For a"b the quote at index 1 copies a, writes
    // \" and moves `plainFrom` to 2; the append after the loop brings b.
    for (std::size_t index = 0; index < text.size(); ++index) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and be escaped as a
        // control character.
        auto byte = static_cast<unsigned char>(text[index]);
        if (byte != '"' && byte != '\\' && byte >= 0x20)
            continue;
        out.append(text, plainFrom, index - plainFrom);
        plainFrom = index + 1;
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += fmt::format("\\u{:04x}", byte);
        }
    }
    out.append(text, plainFrom);
    out += '"';
}

void JsonObjectText::startMember(std::string_view key)
{
    // A length of 1 is the opening brace alone, so the first member gets no comma.
    if (text_.size() > 1)
        text_ += ',';
    appendJsonString(text_, key);
    text_ += ':';
}

JsonObjectText& JsonObjectText::add(std::string_view key, std::string_view text)
{
    startMember(key);
    appendJsonString(text_, text);
    return *this;
}

JsonObjectText& JsonObjectText::add(std::string_view key, long long number)
{
    startMember(key);
    text_ += std::to_string(number);
    return *this;
}

JsonObjectText& JsonObjectText::addNull(std::string_view key)
{
    startMember(key);
    text_ += "null";
    return *this;
}

JsonObjectText& JsonObjectText::addJson(std::string_view key, std::string_view json)
{
    startMember(key);
    text_ += json;
    return *this;
}

std::string jsonList(const std::vector<std::string>& values)
{
    std::string list = "[";
    for (const std::string& value : values) {
        if (list.size() > 1)
            list += ',';
        list += value;
    }
    return list + "]";
}

} // namespace zorvak::server
