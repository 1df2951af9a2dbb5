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
    /// Everything after the verb as written, for commands that take the rest of the line (`pref KEY VALUE`).
    std::string rest;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    /// Empty when the whole script was read; otherwise the first problem, with its line.
    std::string error;
};

ScriptParse parseScript(std::string_view text);

/// Splits one line into words; nullopt for an unclosed quote.
std::optional<std::vector<std::string>> splitScriptWords(std::string_view line);

} // namespace zorvak
