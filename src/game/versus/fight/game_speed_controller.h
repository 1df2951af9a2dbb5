#pragma once

// The control strip of the ladder, tower and replay fights (`SpeedStrip`): its Go ends the deployment and starts the
// fight scene's fight; its fast speed is 1.4, and the battle camera follows the chosen speed. The fight scene sets
// the speed back to 1 when it leaves.

#include "game/versus/fight/speed_strip.h"

namespace zorvak {

class GameSpeedController final : public SpeedStrip {
public:
    static constexpr float kFastSpeed = 1.4f;

    static GameSpeedController* Instance() { return instance_.get(); }

    void Btn_Go() override;
    void SetGameSpeed(float speed) override;

    std::string_view typeName() const override { return "GameSpeedController"; }

protected:
    void onCreate() override;
    void onDestroy() override;
    float fastSpeed() const override { return kFastSpeed; }
    void showHint(std::string_view text) override;

private:
    static inline Ref<GameSpeedController> instance_;
};

} // namespace zorvak
