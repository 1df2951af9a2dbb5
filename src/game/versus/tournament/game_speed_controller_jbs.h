#pragma once

// The control strip of the tournament round: the Go button that ends the deployment, starts the countdown and every
// map's fight, and the speeds 0.5, 1 and 1.5 (the fast one after three finished versus matches) with a pause. The
// speed is the world's time scale, which the judges and the countdown run on.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/state/play_type.h"

namespace zorvak {

class Button;
class GameObject;

class GameSpeedController_JBS final : public MonoBase {
public:
    static constexpr float kHalfSpeed = 0.5f;
    static constexpr float kFastSpeed = 1.5f;
    static constexpr int kFastSpeedMatches = 3;
    static constexpr std::string_view kFastLockedHint = "完成3次天梯对战,即可开启加速";

    Ref<GameObject> btn_go;
    Ref<GameObject> panel_P1Info;
    Ref<GameObject> panel_P2Info;
    Ref<Button> btnSpeed100;
    Ref<Button> btnSpeed50;
    Ref<Button> btnSpeed0;
    Ref<Button> btnSpeed150;
    float currentTimeScale = 1;
    bool isGo = false;

    void Btn_Go();
    void Btn_Speed_05();
    void Btn_Speed_1();
    void Btn_Speed_15();
    void Btn_Speed_Stop();
    void SetGameSpeed(float speed);

    std::string_view typeName() const override { return "GameSpeedController_JBS"; }

private:
    /// The Go button of the two-map ladder scenes: the opponent shown, the field opened, the round recorded.
    void goTwoMapLadder(PlayType type);
    void pressed(const Ref<Button>& button);
};

} // namespace zorvak
