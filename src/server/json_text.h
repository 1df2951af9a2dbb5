#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

/// Writes the JSON of answers. Answers embed whole uploaded line-ups as texts, and matchmaking writes one for every
/// request, so texts are escaped a run of plain bytes at a time rather than byte by byte. Texts must be UTF-8, which
/// everything stored is.
class JsonObjectText {
public:
    JsonObjectText& add(std::string_view key, std::string_view text);
    JsonObjectText& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    JsonObjectText& add(std::string_view key, long long number);
    JsonObjectText& add(std::string_view key, int number) { return add(key, static_cast<long long>(number)); }
    JsonObjectText& addNull(std::string_view key);
    /// A value that is already JSON.
    JsonObjectText& addJson(std::string_view key, std::string_view json);

    std::string text() const { return text_ + "}"; }

private:
    void startMember(std::string_view key);

    std::string text_ = "{";
};

/// A JSON list of values that are already JSON.
std::string jsonList(const std::vector<std::string>& values);

void appendJsonString(std::string& out, std::string_view text);

} // namespace zorvak::server
