#pragma once

// The start, speed and pause buttons of the campaign fight. The chosen speed survives pauses and the waves of a
// stage: the wave loop applies it at every fight start. Fast speed unlocks with chapter six. The start button is
// shown at every deployment, hidden while the fight runs.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class GameObject;

class CompFight_GSController : public Behaviour {
public:
    static constexpr float kSlowSpeed = 0.5f;
    static constexpr float kFastSpeed = 2;
    /// The progress after which fast speed is open.
    static constexpr int kFastSpeedProgress = 14;
    static constexpr float kStartGuardSeconds = 0.5f;

    static CompFight_GSController* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "CompFight_GSController"; }

    float currentTimeScale = 1;
    Ref<GameObject> btn_go;
    Ref<GameObject> btn_stop;
    Ref<GameObject> panel_Stop;
    Ref<GameObject> panel_P2Info;
    Ref<GameObject> 布局障碍物;
    Ref<GameObject> BG1;
    Ref<GameObject> BG15;

    void Btn_Go();
    void SetGameSpeed(float speed);
    /// Half speed. The scene offers no button for it: it would also end a pause.
    void Btn_Speed_05() { SetGameSpeed(kSlowSpeed); }
    void Btn_Speed_1();
    void Btn_Speed_15();
    void Btn_Speed_Stop();
    void Btn_Speed_start();
    void Btn_Close_StartInfo2();
    void Pub_ResetCurSpeed();
    /// A deployment begins: the start button is back.
    void Pub_ShowGo();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void setSpeed(float speed, bool fast);

    static inline Ref<CompFight_GSController> instance_;
};

} // namespace zorvak
