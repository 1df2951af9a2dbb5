#pragma once

// The base of nearly every behaviour of the game. It adds no life of its own, only the shared console lines (each
// with the class name and a colour tag that the console shows), the text and picture setters of widgets, and the server
// event log, whose sending lives in the HTTP client.

#include "engine/scene/behaviour.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace zorvak {

class Image;
class Label;
class SpriteRenderer;

class MonoBase : public Behaviour {
public:
    /// Class name, " <color=#00fffbbb>", text, "</color>".
    void P(std::string_view text) const;
    /// Class name, " <color=#1e90ff>", text, "</color>".
    void PBlue(std::string_view text) const;
    /// Class name, " <color=red>", text, "</color>".
    void PRed(std::string_view text) const;
    /// Class name, " <color=#1e90ff>===", text, "===</color>".
    void PBlueBig(std::string_view text) const;
    /// " <color=##00BFFF>", text, "</color>": the line most code writes; the doubled "#" is the game's own.
    static void P2(std::string_view text);

    /// Sends a named event to the game server's log from a routine on `starter`, which also becomes the HTTP
    /// client's routine starter. The answer is only logged.
    static void ServerLog(Behaviour& starter, std::string_view eventName);
    /// Sends the event and holds the caller until the server answered or the short wait of the event log ran out.
    static void ServerLog(std::string_view eventName);
    /// A routine request to `url` on the last routine starter; the answer is only logged.
    static void SendAsyncRequest(const std::string& url);

    /// Shows the text widget's object and puts the text in it; a missing widget is skipped.
    static void SetText(Label* label, std::string_view text);
    /// The same with a value's text form.
    template <typename Value>
    static void SetText(Label* label, const Value& value)
    {
        SetText(label, std::string_view(fmt::format("{}", value)));
    }
    /// Shows the image widget's object with the picture at `path`.
    static void ShowImage(Image* image, std::string_view path);
    /// The image's opacity, 0 to 1, its colour kept.
    static void SetImageA(Image* image, float alpha);
    /// The sprite's opacity, 0 to 1, its colour kept.
    static void SetTransparency(SpriteRenderer* sprite, float alpha);

    std::string_view typeName() const override { return "MonoBase"; }
};

/// The console lines, as texts, so that the exact forms can be checked.
namespace console_line {
std::string tagged(std::string_view className, std::string_view colourTag, std::string_view text);
std::string p2(std::string_view text);
std::string bigBlue(std::string_view className, std::string_view text);
} // namespace console_line

/// Writes one console line. The game's console is the info log, which costs nothing while it is off.
void writeConsoleLine(std::string_view line);
void writeConsoleError(std::string_view line);
/// Prints one line on the process's standard output, not on the console: the account store and the blocking
/// requests report their failures there.
void writeStandardOutput(std::string_view line);

} // namespace zorvak
