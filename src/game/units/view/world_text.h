#pragma once

// A short text standing in the world, such as the words of a speech bubble: set in design pixels, a hundred to the
// world unit, centred on its object. Never rich text: the words may come from a player.

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/view/world_drawable.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace zorvak {

class WorldText : public WorldDrawable {
public:
    static constexpr float kPixelsPerUnit = 100;

    std::string text;
    int size = 24;
    bool bold = false;
    Color color = palette::kWhite;
    /// The box the text is set into, in design pixels; its width wraps the lines.
    glm::vec2 box{200, 0};
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Where in the world it may draw; everywhere when unset (a picture sheet keeps each cell's still inside it).
    std::optional<Rect> clip;

    void draw(Renderer& renderer) override;

    std::string_view typeName() const override { return "WorldText"; }
};

} // namespace zorvak
