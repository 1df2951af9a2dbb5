#pragma once

// The ring on the ground under every fighting unit, in one colour for the player's side and another for the
// opponent's in every mode and round: the side's tag is read each frame, so a unit that changes sides changes colour
// at once. The thin side bar alone does not read at the figure sizes of a phone held upright.

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace zorvak {

class SpriteRenderer;

class SideMark final : public Behaviour {
public:
    /// Theme blue for the player's side, theme red for the opponent's, a little brighter to read on dark ground.
    static constexpr Color kPlayerColor{0.33f, 0.66f, 1.0f, 1};
    static constexpr Color kOpponentColor{0.94f, 0.33f, 0.29f, 1};

    Ref<SpriteRenderer> ring;

    /// The colour of a side's tag; clear for a tag of neither side.
    static Color colorFor(std::string_view tag);

    std::string_view typeName() const override { return "SideMark"; }

protected:
    void onLateFrame() override;
};

} // namespace zorvak
