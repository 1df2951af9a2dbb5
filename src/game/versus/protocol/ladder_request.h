#pragma once

// One request to the game server as it goes on the wire: "/API/LadderAPI.ashx?a=<action>" and then the action's
// values, each behind its key in the order they are added. Every value is written as text first (numbers in decimal,
// flags as 1 and 0) and then percent-encoded as UTF-8 as a whole, so that names, questions and line-ups holding "&",
// "=", "#", "%", blanks or Chinese reach the server unchanged.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace zorvak {

/// The one path of the game server.
inline constexpr std::string_view kLadderApiPath = "/API/LadderAPI.ashx";

/// A query value as text: numbers in decimal, flags as 1 and 0.
struct QueryValue {
    std::string text;

    QueryValue(std::string_view value) : text(value) {}
    QueryValue(const char* value) : text(value) {}
    QueryValue(const std::string& value) : text(value) {}
    QueryValue(int value) : text(std::to_string(value)) {}
    QueryValue(bool value) : text(value ? "1" : "0") {}
};

class LadderRequest {
public:
    using Values = std::initializer_list<std::pair<std::string_view, QueryValue>>;

    explicit LadderRequest(std::string_view action, Values values = {});

    const std::string& action() const { return action_; }
    /// The path with its query, to be put behind the server's address.
    const std::string& target() const { return target_; }

private:
    std::string action_;
    std::string target_;
};

/// "http://" + `address` when it names no scheme, without a trailing "/"; empty stays empty.
std::string serverBaseUrl(std::string_view address);

} // namespace zorvak
