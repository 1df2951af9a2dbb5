#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// A play script: one command a line, words split by spaces, texts in double quotes ("a \"b\"" keeps the inner
/// quotes), `#` starting a comment outside quotes. The driver runs the commands against the real game.
struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> arguments;
    /// Whether each argument was written in quotes: a quoted target is a visible text, a bare one an object.
    std::vector<bool> quoted;
    /// Everything after the verb as written, for commands that take the rest of the line (`pref KEY VALUE`).
    std::string rest;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    /// Empty when the whole script was read; otherwise the first problem, with its line.
    std::string error;
};

ScriptParse parseScript(std::string_view text);

struct ScriptWord {
    std::string text;
    bool quoted = false;
    bool operator==(const ScriptWord&) const = default;
};

/// Splits one line into words; nullopt for an unclosed quote.
std::optional<std::vector<ScriptWord>> splitScriptWords(std::string_view line);

} // namespace zorvak
