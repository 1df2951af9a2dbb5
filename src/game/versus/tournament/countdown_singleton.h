#pragma once

// The round's countdown on the tournament scene: the clock text, grey until Go, then sixty seconds of game time;
// at zero the round controller ends every open map as a draw. Each round scene brings its own; hiding its object at
// a round end stops it.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/versus/tournament/round_countdown.h"

#include "engine/base/color.h"

#include <functional>

namespace zorvak {

class GameObject;
class Label;

class CountdownSingleton final : public Behaviour {
public:
    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kRed{1, 0, 0, 1};

    static CountdownSingleton* Instance() { return instance_; }

    RoundCountdown clock;
    Ref<Label> countdownText;
    /// Hidden when the countdown starts, shown again by a reset; optional.
    Ref<GameObject> goButton;
    std::function<void()> OnCountdownStart;
    std::function<void()> OnCountdownFinish;

    void StartByGoButton();
    void PauseCountdown() { clock.pause(); }
    void ResumeCountdown() { clock.resume(); }
    void ResetCountdown();

    std::string_view typeName() const override { return "CountdownSingleton"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void show();
    void FinishCountdown();

    static inline CountdownSingleton* instance_ = nullptr;
    Color originalTextColor_;
    bool ready_ = false;
};

} // namespace zorvak
