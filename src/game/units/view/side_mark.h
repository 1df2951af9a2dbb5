#pragma once

// The ring on the ground under every fighting unit, in one colour for the player's side and another for the
// opponent's in every mode and round: the side's tag is read each frame, so a unit that changes sides changes colour
// at once. The thin side bar alone does not read at the figure sizes of a phone held upright.

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>
#include <string_view>

namespace zorvak {

class SpriteRenderer;

class SideMark final : public Behaviour {
public:
    /// Theme blue for the player's side, theme red for the opponent's, a little brighter to read on dark ground.
    static constexpr Color kPlayerColor{0.33f, 0.66f, 1.0f, 1};
    static constexpr Color kOpponentColor{0.94f, 0.33f, 0.29f, 1};

    Ref<SpriteRenderer> ring;
    /// The tag of the player's side on this unit's field: "P1" everywhere but on a tournament map, whose tags follow
    /// the map's halves, so that the player on the right half is "P2" and a map without the player has none.
    std::string playerTag = "P1";

    /// The colour of a unit tagged `tag` on a field where the player's side is tagged `playerTag`: the player's
    /// colour for it, the opponent's for any other side, clear for a unit of no side.
    static Color colorFor(std::string_view tag, std::string_view playerTag);

    std::string_view typeName() const override { return "SideMark"; }

protected:
    void onLateFrame() override;
};

} // namespace zorvak
