#pragma once

#include "engine/ui/ui_painter.h"

#include <variant>
#include <vector>

namespace zorvak {

/// A painter that keeps what it was asked to draw, in order: tests read it, and the scene dump lists its texts. It
/// measures text at a fixed width, half the size for an ASCII character and the full size for any other, so that
/// layouts that depend on text are the same on every machine.
class RecordingPainter : public UiPainter {
public:
    using Command = std::variant<PictureQuad, TextBox>;

    void drawPicture(const PictureQuad& quad) override { commands_.emplace_back(quad); }
    void drawText(const TextBox& box) override { commands_.emplace_back(box); }
    glm::vec2 measureText(std::string_view text, const TextFont& style) override;

    const std::vector<Command>& commands() const { return commands_; }
    std::vector<TextBox> texts() const;
    std::vector<PictureQuad> pictures() const;
    /// The first text box showing exactly `text`, if any.
    const TextBox* findText(std::string_view text) const;
    void clear() { commands_.clear(); }

private:
    std::vector<Command> commands_;
};

} // namespace zorvak
