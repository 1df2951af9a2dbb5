#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// How this installation of the game is set up: the server address, the ad ids, the account-file pass phrase and the
/// like. They come from one file in the data folder, "settings.txt", of `key = value` lines ("#" starts a comment
/// line), and then from `--set key=value` on the command line, which wins. Each known setting is declared with its
/// default and a sentence on what it does, which is what the file written for a new installation shows. A setting
/// marked secret never appears in a log or a dump.
struct SettingInfo {
    std::string key;
    std::string defaultValue;
    std::string description;
    bool secret = false;
};

/// A line that was not taken, and why: "settings.txt:4: unknown setting "sever.port"".
struct SettingIssue {
    std::string where;
    std::string problem;

    std::string text() const { return where + ": " + problem; }
};

class Settings {
public:
    static constexpr const char* kFileName = "settings.txt";

    explicit Settings(std::vector<SettingInfo> known = {});

    void declare(SettingInfo info);

    /// Reads a settings file; a missing file is no issue, one that cannot be read is. Unknown keys are kept but
    /// reported.
    std::vector<SettingIssue> loadFile(const std::filesystem::path& path);
    std::vector<SettingIssue> loadText(std::string_view text, std::string_view source);

    /// Takes one `key=value` from the command line.
    std::optional<SettingIssue> applyOverride(std::string_view assignment);

    void set(const std::string& key, std::string value);
    bool has(const std::string& key) const;

    /// The value set, else the declared default, else `fallback`. A value that is not of the asked type is logged
    /// (without the value, if secret) and `fallback` is used.
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    int integer(const std::string& key, int fallback) const;
    float number(const std::string& key, float fallback) const;
    bool flag(const std::string& key, bool fallback) const;

    /// Every known or set setting as `key = value` lines, with secret values masked.
    std::string dump() const;
    /// The values (set or default) of every secret setting, for the log to mask.
    std::vector<std::string> secretValues() const;

    /// A settings file that lists every declared setting, commented out at its default, under its description.
    std::string documentedFile() const;

    /// Writes `documentedFile()` at `path` when there is no file there yet, so that a new installation shows what
    /// can be set. True when a file is there afterwards.
    bool createDocumentedFile(const std::filesystem::path& path) const;

private:
    std::map<std::string, SettingInfo> known_;
    std::map<std::string, std::string> values_;

    std::optional<std::string> valueOf(const std::string& key) const;
    std::optional<SettingIssue> take(std::string_view line, const std::string& where);
    bool isSecret(const std::string& key) const;
    void reportUnreadable(const std::string& key, std::string_view kind) const;
};

} // namespace zorvak
