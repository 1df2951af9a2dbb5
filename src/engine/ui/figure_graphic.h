#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace zorvak {

/// An animated figure on a canvas: a portrait on a card, a row or a pop-up. The figure stands on the middle of its
/// rectangle's bottom edge, as large as its resting pose allows within the rectangle, and is stepped on game time.
class FigureGraphic : public Graphic {
public:
    /// Wears a figure and plays `motion` in a loop; until then nothing is drawn.
    void setFigure(skeleton::SharedSkeletonData figure, std::string_view motion = "idle");
    bool hasFigure() const { return player_ != nullptr; }
    /// Throws when no figure is worn.
    skeleton::SkeletonPlayer& player();

    void draw(UiPainter& painter, const UiNode& node) const override;

    std::string_view typeName() const override { return "FigureGraphic"; }

protected:
    void onFrame() override;

private:
    std::unique_ptr<skeleton::SkeletonPlayer> player_;
    /// The resting pose's extent in figure units, which fixes the scale so that breathing does not resize it.
    Rect restingBounds_;
};

} // namespace zorvak
