#pragma once

// Two background pieces that slide left as if the side were marching on, one taking the other's place when it has
// left the screen. A timed run ends by opening the next pick phase. The campaign scene does not carry it: its
// field is a fixed ground that the camera pans over.

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class GameObject;

class BackgroundScroller : public Behaviour {
public:
    static constexpr float kMarchCameraX = -5;

    static BackgroundScroller* Instance() { return instance_.get(); }

    std::string_view typeName() const override { return "BackgroundScroller"; }

    Ref<GameObject> mainCamera;
    Ref<GameObject> bg1;
    Ref<GameObject> bg2;
    /// World units a second.
    float scrollSpeed = 5;
    float bgWidth = 0;
    bool isScrolling = false;
    bool enableInfiniteLoop = false;

    void StartScrolling();
    /// Scrolls for `duration` seconds of game time from the march position, then opens the next pick phase.
    void StartScrolling(float duration);
    void StopScrolling();
    void SetScrollSpeed(float newSpeed) { scrollSpeed = newSpeed; }
    void ToggleInfiniteLoop(bool isEnabled) { enableInfiniteLoop = isEnabled; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    Routine stopAfter(float duration);
    void cancelTimedStop();

    static inline Ref<BackgroundScroller> instance_;
    bool timedStopPending_ = false;
};

} // namespace zorvak
