/*
 * Reads and checks the values of one request and builds its answers. The readers fetch through
 * value(), which refuses an absent key but lets an empty value pass, so each reader decides for
 * itself whether empty is allowed. value() and text() return a reference to the string that the
 * query found, not a copy.
 */
#include "server/api_request.h"

#include <fmt/core.h>

#include <charconv>

namespace zorvak::server {
namespace {

constexpr std::string_view jsonType = "application/json; charset=utf-8";
constexpr std::string_view textType = "text/plain; charset=utf-8";

// A stored name's bound, in the UTF-16 units in which the game counts.
constexpr std::size_t longestUserName = 32;

} // namespace

std::int32_t Request::tieBreak() const
{
    // The mask clears the top bit, so the result lies from 0 to 2147483647 and is not negative
    // after the cast.
    return static_cast<std::int32_t>(random.bits() & 0x7fffffff);
}

const std::string& Request::value(std::string_view key) const
{
    const std::string* found = query.find(key);
    if (!found)
        throw Refusal{400, fmt::format("missing {}", key)};
    return *found;
}

int Request::number(std::string_view key, int lowest, int highest) const
{
    const std::string& given = value(key);
    int parsed = 0;
    auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), parsed);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and only the
    // comparison of end refuses it. Leading blanks, a "+" and numbers too large for an int are
    // refused here as well.
    if (error != std::errc() || end != given.data() + given.size() || given.empty())
        throw Refusal{400, fmt::format("{} is no whole number", key)};
    if (parsed < lowest || parsed > highest)
        throw Refusal{400, fmt::format("{} is out of range", key)};
    return parsed;
}

const std::string& Request::text(std::string_view key, std::size_t longest, bool mayBeEmpty) const
{
    const std::string& given = value(key);
    if (utf16Length(given) > longest)
        throw Refusal{400, fmt::format("{} is too long", key)};
    // A value of blanks alone counts as empty, but an accepted value is returned with its blanks
    // untrimmed.
    if (!mayBeEmpty && given.find_first_not_of(" \t\r\n") == std::string::npos)
        throw Refusal{400, fmt::format("{} is empty", key)};
    return given;
}

std::string Request::userName() const
{
    const std::string& given = value("username");
    if (given.find_first_not_of(" \t\r\n") == std::string::npos)
        throw Refusal{400, "username is empty"};
    return std::string(utf8Prefix(given, longestUserName));
}

std::string Request::lineup(LineupKind kind, LineupCheck& check) const
{
    const std::string& given = value("datajson");
    // Assigned before the test, so the caller's check is filled in even when the line-up is
    // refused.
    check = checkLineup(given, kind);
    if (!check.problem.empty())
        throw Refusal{400, check.problem};
    return given;
}

Answer jsonAnswer(std::string document)
{
    return {.status = 200, .contentType = std::string(jsonType), .body = std::move(document)};
}

Answer textAnswer(std::string body)
{
    return {.status = 200, .contentType = std::string(textType), .body = std::move(body)};
}

Answer refusalAnswer(int status, std::string reason)
{
    return {.status = status, .contentType = std::string(textType), .body = std::move(reason)};
}

void nothingStored()
{
    // Each path has to throw, because the declaration is [[noreturn]].
    throw Refusal{503, "no line-ups stored"};
}

} // namespace zorvak::server
