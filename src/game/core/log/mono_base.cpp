/*
 * Builds the coloured console lines and passes them to the info or error log, and holds the
 * null-tolerant widget setters. The text forms are made by functions that only return strings; the
 * members add the class name and write the result.
 */
#include "game/core/log/mono_base.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/log/debug_base.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <cstdio>

namespace zorvak {

namespace {
constexpr std::string_view kCyan = " <color=#00fffbbb>";
constexpr std::string_view kBlue = " <color=#1e90ff>";
constexpr std::string_view kRed = " <color=red>";
constexpr std::string_view kCommon = " <color=##00BFFF>";
constexpr std::string_view kClose = "</color>";
} // namespace

namespace console_line {

// For example, class "MusicManager" with the red tag and text "x" gives "MusicManager
// <color=red>x</color>"; the space between name and tag is part of the tag constant.
std::string tagged(std::string_view className, std::string_view colourTag, std::string_view text)
{
    return fmt::format("{}{}{}{}", className, colourTag, text, kClose);
}

std::string p2(std::string_view text)
{
    return fmt::format("{}{}{}", kCommon, text, kClose);
}

std::string bigBlue(std::string_view className, std::string_view text)
{
    return fmt::format("{}{}==={}==={}", className, kBlue, text, kClose);
}

} // namespace console_line

void writeConsoleLine(std::string_view line)
{
    // The line is an argument and not the format itself, so braces in a message stay plain text.
    logInfo("{}", line);
}

void writeConsoleError(std::string_view line)
{
    logError("{}", line);
}

void writeStandardOutput(std::string_view line)
{
    // Redaction happens here, before printing. The flush makes the line appear at once even when
    // the output is a pipe or a file, where it would otherwise wait in the buffer.
    fmt::print("{}\n", redactSecrets(line));
    std::fflush(stdout);
}

void MonoBase::P(std::string_view text) const
{
    // typeName() is virtual, so the line names the derived class; one that does not override it
    // shows up under its base's name.
    writeConsoleLine(console_line::tagged(typeName(), kCyan, text));
}

void MonoBase::PBlue(std::string_view text) const
{
    writeConsoleLine(console_line::tagged(typeName(), kBlue, text));
}

void MonoBase::PRed(std::string_view text) const
{
    writeConsoleLine(console_line::tagged(typeName(), kRed, text));
}

void MonoBase::PBlueBig(std::string_view text) const
{
    writeConsoleLine(console_line::bigBlue(typeName(), text));
}

void MonoBase::P2(std::string_view text)
{
    writeConsoleLine(console_line::p2(text));
}

void MonoBase::SetText(Label* label, std::string_view text)
{
    if (label == nullptr)
        return;
    // Setting a text also reveals a hidden widget, even when the text is empty.
    label->object().setActive(true);
    label->text = std::string(text);
}

void MonoBase::ShowImage(Image* image, std::string_view path)
{
    if (image == nullptr)
        return;
    image->object().setActive(true);
    image->picture = std::string(path);
}

void MonoBase::SetImageA(Image* image, float alpha)
{
    // Unlike ShowImage, this does not activate the object, and the value is stored without
    // clamping.
    if (image != nullptr)
        image->color.a = alpha;
}

void MonoBase::SetTransparency(SpriteRenderer* sprite, float alpha)
{
    if (sprite != nullptr)
        sprite->color.a = alpha;
}

void DebugBase::Logg(std::string_view text) const
{
    writeConsoleLine(fmt::format("{} \r\n {}", typeName(), text));
}

} // namespace zorvak
