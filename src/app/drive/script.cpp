/*
 * Turns the text of a play script into commands, line by line. parseScript cuts the text at
 * newlines and has splitScriptWords break each line into words; the first becomes the verb, the
 * others its arguments. Verbs are not looked up here, so an unknown one passes. Reading stops at
 * the first unclosed quote.
 */
#include "app/drive/script.h"

#include <fmt/core.h>

namespace zorvak {
namespace {

// A carriage return counts as space, so Windows line ends leave none on a line's last bare word.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::vector<ScriptWord>> splitScriptWords(std::string_view line)
{
    std::vector<ScriptWord> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (isSpace(line[at])) {
            ++at;
            continue;
        }
        // Seen only where a word would start: `a#b` stays one word, while `a #b` is `a` and a
        // comment.
        if (line[at] == '#')
            break;
        std::string word;
        const bool quoted = line[at] == '"';
        if (quoted) {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) {
                    word += line[at + 1];
                    at += 2;
                } else if (line[at] == '"') {
                    ++at;
                    closed = true;
                    break;
                } else {
                    word += line[at++];
                }
            }
            if (!closed)
                return std::nullopt;
        } else {
            while (at < line.size() && !isSpace(line[at]))
                word += line[at++];
        }
        // Pushed even when empty, so "" is a real, quoted argument.
        words.push_back({std::move(word), quoted});
    }
    return words;
}

ScriptParse parseScript(std::string_view text)
{
    ScriptParse parse;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so that messages name the line of
        // the file.
        ++lineNumber;
        auto words = splitScriptWords(line);
        if (!words) {
            parse.error = fmt::format("line {}: a quote is not closed", lineNumber);
            return parse;
        }
        if (words->empty())
            continue;
        ScriptCommand command;
        command.line = lineNumber;
        command.verb = words->front().text;
        for (auto word = words->begin() + 1; word != words->end(); ++word) {
            command.arguments.push_back(word->text);
            command.quoted.push_back(word->quoted);
        }
        // Cut from the raw line, not joined from the words, so quotes and inner spaces survive.
        const std::string_view afterVerb = trimmed(line).substr(command.verb.size());
        command.rest = std::string(trimmed(afterVerb));
        parse.commands.push_back(std::move(command));
    }
    return parse;
}

} // namespace zorvak
