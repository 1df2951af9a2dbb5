#pragma once

// The control strip of the tournament round and of the two-map ladder fights (`SpeedStrip`): in the tournament its
// Go starts the countdown and every map's fight, in the two-map scenes the scene's fight; its fast speed is 1.5.

#include "game/core/state/play_type.h"
#include "game/versus/fight/speed_strip.h"

namespace zorvak {

class GameSpeedController_JBS final : public SpeedStrip {
public:
    static constexpr float kFastSpeed = 1.5f;

    void Btn_Go() override;
    /// In the two-map ladder fights the battle camera follows the speed as well.
    void SetGameSpeed(float speed) override;

    std::string_view typeName() const override { return "GameSpeedController_JBS"; }

protected:
    float fastSpeed() const override { return kFastSpeed; }
    void showHint(std::string_view text) override;

private:
    /// The Go button of the two-map ladder scenes: the opponent shown, the field opened, the round recorded.
    void goTwoMapLadder(PlayType type);
};

} // namespace zorvak
