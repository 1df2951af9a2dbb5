#pragma once

// The control strip of a versus fight, as the ladder, tower, replay, two-map and tournament fights share it: the Go
// button that ends the deployment, the speeds 0.5, 1 and a fast one (after three finished versus matches) with a
// pause. The speed is the world's time scale, which every judge, countdown and cooldown runs on. A strip says only
// what its Go starts, how fast its fast speed is and where its hints show.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <string_view>

namespace zorvak {

class Button;
class GameObject;

class SpeedStrip : public MonoBase {
public:
    static constexpr float kHalfSpeed = 0.5f;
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

    virtual void Btn_Go() = 0;
    void Btn_Speed_05();
    void Btn_Speed_1();
    void Btn_Speed_15();
    /// Pauses, or resumes at normal speed when paused.
    void Btn_Speed_Stop();
    virtual void SetGameSpeed(float speed);

protected:
    virtual float fastSpeed() const = 0;
    virtual void showHint(std::string_view text) = 0;
    /// The first Go ends the deployment: the fight flags raised, the Go button and the deployment panels hidden.
    /// False for a second press, which does nothing.
    bool endDeployment();
    /// The pressed speed button is the one that cannot be pressed again.
    void pressed(const Ref<Button>& button);
    /// Marks the button of a speed set without pressing it; it stays pressable, as the strip's rules leave it.
    static void showInUse(const Ref<Button>& button);
};

} // namespace zorvak
