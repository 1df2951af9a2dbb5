/*
 * Estimates text sizes without any font and picks recorded commands out of the list by their type.
 */
#include "engine/ui/recording_painter.h"

#include "platform/utf8.h"

namespace zorvak {

glm::vec2 RecordingPainter::measureText(std::string_view text, const TextFont& style)
{
    float width = 0;
    // Characters are counted, not bytes: at size 20, an "a" followed by an "é" measures 10 + 20 =
    // 30. The height is one line, whatever the text.
    forEachCodePoint(text, [&](char32_t codePoint) {
        constexpr char32_t kLastAscii = 0x7F;
        width += codePoint <= kLastAscii ? style.size / 2 : style.size;
    });
    return {width, style.size};
}

std::vector<TextBox> RecordingPainter::texts() const
{
    std::vector<TextBox> found;
    for (const Command& command : commands_)
        if (const auto* box = std::get_if<TextBox>(&command))
            found.push_back(*box);
    return found;
}

std::vector<PictureQuad> RecordingPainter::pictures() const
{
    std::vector<PictureQuad> found;
    for (const Command& command : commands_)
        if (const auto* quad = std::get_if<PictureQuad>(&command))
            found.push_back(*quad);
    return found;
}

// The result points into the command list, so another draw call or a clear can leave it dangling;
// texts() returns copies instead.
const TextBox* RecordingPainter::findText(std::string_view text) const
{
    for (const Command& command : commands_)
        if (const auto* box = std::get_if<TextBox>(&command); box && box->text == text)
            return box;
    return nullptr;
}

} // namespace zorvak
