/*
 * Merges declared defaults, a settings file and command-line overrides into two maps: known_ holds
 * what was declared, values_ what was set. File lines and overrides both end in take(), which
 * splits one assignment and stores it through set(), so whichever is applied later wins. The typed
 * readers fetch through valueOf() and parse the stored text at each read. Declare settings before
 * loading, because take() reports a key that is not yet in known_ as unknown.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"

#include <fmt/core.h>

#include <array>

namespace zorvak {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// The length is fixed, so the mask does not show how long the value is.
constexpr std::string_view kMask = "********";

struct FlagWord {
    std::string_view word;
    bool value;
};

// Compared exactly and with case, so "True" or "ON" is unreadable and flag() falls back.
constexpr std::array kFlagWords{FlagWord{"true", true}, FlagWord{"false", false}, FlagWord{"1", true},
                                FlagWord{"0", false},   FlagWord{"yes", true},    FlagWord{"no", false},
                                FlagWord{"on", true},   FlagWord{"off", false}};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For " a b " first is 1 and the last non-blank is at 3, so 3 - 1 + 1 = 3 characters remain.
    // The result is a view into the caller's text, which must outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

Settings::Settings(std::vector<SettingInfo> known)
{
    for (auto& info : known)
        declare(std::move(info));
}

void Settings::declare(SettingInfo info)
{
    // A copy, so that the map key does not depend on info, which is moved from in the same call.
    // Declaring a key again replaces the earlier declaration and leaves a value already set alone.
    std::string key = info.key;
    known_.insert_or_assign(std::move(key), std::move(info));
}

std::vector<SettingIssue> Settings::loadFile(const std::filesystem::path& path)
{
    const auto content = readFile(path);
    if (content)
        return loadText(*content, path.filename().string());
    // With an error_code exists() does not throw; a check that fails returns false and so counts
    // as a missing file.
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored))
        return {SettingIssue{path.filename().string(), "the file cannot be read"}};
    return {};
}

std::vector<SettingIssue> Settings::loadText(std::string_view text, std::string_view source)
{
    // Some editors begin a UTF-8 file with a byte-order mark, which is no part of the first key.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<SettingIssue> issues;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a newline has end == npos, and the text must then be emptied by
        // hand: npos + 1 wraps to 0, which would read the same line again without end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so that the reported number matches
        // the line in the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        if (auto issue = take(line, fmt::format("{}:{}", source, lineNumber)))
            issues.push_back(std::move(*issue));
    }
    return issues;
}

std::optional<SettingIssue> Settings::applyOverride(std::string_view assignment)
{
    return take(trimmed(assignment), "--set");
}

std::optional<SettingIssue> Settings::take(std::string_view line, const std::string& where)
{
    // The first "=" splits the line, so "key = a=b" gives the value "a=b".
    const auto equals = line.find('=');
    // The line itself is not quoted back: it may hold a secret that was typed wrongly.
    if (equals == std::string_view::npos)
        return SettingIssue{where, "expected key = value"};
    const std::string key(trimmed(line.substr(0, equals)));
    if (key.empty())
        return SettingIssue{where, "the key before \"=\" is empty"};
    set(key, std::string(trimmed(line.substr(equals + 1))));
    if (!known_.contains(key))
        return SettingIssue{where, fmt::format("unknown setting \"{}\"", key)};
    return std::nullopt;
}

void Settings::set(const std::string& key, std::string value)
{
    values_.insert_or_assign(key, std::move(value));
}

bool Settings::has(const std::string& key) const
{
    return values_.contains(key);
}

std::optional<std::string> Settings::valueOf(const std::string& key) const
{
    // An empty value, as from "key =", still counts as set and hides the declared default.
    if (const auto value = values_.find(key); value != values_.end())
        return value->second;
    if (const auto info = known_.find(key); info != known_.end())
        return info->second.defaultValue;
    return std::nullopt;
}

bool Settings::isSecret(const std::string& key) const
{
    const auto info = known_.find(key);
    return info != known_.end() && info->second.secret;
}

std::vector<std::string> Settings::secretValues() const
{
    std::vector<std::string> secrets;
    for (const auto& [key, info] : known_) {
        // valueOf() has a result for each of these keys, since they come from known_ and at least
        // the default is found; the dereference relies on that.
        if (info.secret)
            secrets.push_back(*valueOf(key));
    }
    return secrets;
}

void Settings::reportUnreadable(const std::string& key, std::string_view kind) const
{
    // The callers have already got a value from valueOf() for this key, which the dereference in
    // the other branch needs.
    if (isSecret(key))
        logWarning("setting {} is not {}; using its default", key, kind);
    else
        logWarning("setting {} = \"{}\" is not {}; using its default", key, *valueOf(key), kind);
}

std::string Settings::text(const std::string& key, const std::string& fallback) const
{
    return valueOf(key).value_or(fallback);
}

int Settings::integer(const std::string& key, int fallback) const
{
    const auto value = valueOf(key);
    if (!value)
        return fallback;
    const auto parsed = parseInt(*value);
    if (!parsed)
        reportUnreadable(key, "a whole number");
    return parsed.value_or(fallback);
}

float Settings::number(const std::string& key, float fallback) const
{
    const auto value = valueOf(key);
    if (!value)
        return fallback;
    const auto parsed = parseFloat(*value);
    if (!parsed)
        reportUnreadable(key, "a number");
    return parsed.value_or(fallback);
}

bool Settings::flag(const std::string& key, bool fallback) const
{
    const auto value = valueOf(key);
    if (!value)
        return fallback;
    for (const FlagWord& word : kFlagWords) {
        if (*value == word.word)
            return word.value;
    }
    reportUnreadable(key, "true or false");
    return fallback;
}

std::string Settings::dump() const
{
    // Defaults go in first so that set values overwrite them. The map also sorts the lines by key,
    // with undeclared keys among the declared ones.
    std::map<std::string, std::string> shown;
    for (const auto& [key, info] : known_)
        shown[key] = info.defaultValue;
    for (const auto& [key, value] : values_)
        shown[key] = value;
    std::string lines;
    for (const auto& [key, value] : shown)
        lines += fmt::format("{} = {}\n", key, isSecret(key) ? kMask : std::string_view(value));
    return lines;
}

std::string Settings::documentedFile() const
{
    std::string text = "# Settings of this installation, one \"key = value\" a line. A line that starts with \"#\" is\n"
                       "# a comment. Remove the \"#\" before a setting to change it from its default. \"--set\n"
                       "# key=value\" on the command line wins over this file.\n";
    // The assignment is written behind "#", which loadText() skips, so an untouched file sets
    // nothing and a default changed in a later declaration still takes effect. A description has
    // to stay on one line, as only its start gets the "#".
    for (const auto& [key, info] : known_)
        text += fmt::format("\n# {}{}\n# {} = {}\n", info.description, info.secret ? " (secret: never logged)" : "",
                            key, info.defaultValue);
    return text;
}

bool Settings::createDocumentedFile(const std::filesystem::path& path) const
{
    // An existing file is left as it is, with whatever was changed in it. Unlike the check in
    // loadFile(), this one throws when the path cannot be examined.
    if (std::filesystem::exists(path))
        return true;
    return writeFileAtomically(path, documentedFile());
}

} // namespace zorvak
