#pragma once

// The round's clock: sixty seconds of game time from Go, shown as mm:ss. It waits grey until Go, runs in the text's
// own colour, turns red in the last ten seconds and grey again while the fight is paused; the speed buttons scale
// it. At zero it ends every undecided map as a draw. The colour is chosen again every frame, so the last seconds
// turn red in ordinary play too, not only when the speed changes.

#include <functional>
#include <string>

namespace zorvak {

class RoundCountdown {
public:
    enum class Tint { Grey, Own, Red };

    static constexpr int kTotalSeconds = 60;
    static constexpr int kWarningSeconds = 10;

    int totalSeconds = kTotalSeconds;
    int warningThreshold = kWarningSeconds;
    /// Called once, at zero.
    std::function<void()> onFinish;

    /// Starts the clock at Go; ignored once started.
    void start(float timeScale);
    /// One frame of `dt` seconds of game time at the engine's time scale `timeScale`.
    void frame(float dt, float timeScale);
    void pause();
    void resume();
    void reset();

    /// "01:00" for sixty seconds; whole seconds rounded up.
    std::string text() const;
    Tint tint() const { return tint_; }
    float remaining() const { return remaining_; }
    bool started() const { return started_; }
    bool active() const { return active_; }

    static std::string format(int seconds);

private:
    Tint tintFor(float timeScale) const;

    float remaining_ = kTotalSeconds;
    bool active_ = false;
    bool started_ = false;
    bool finished_ = false;
    Tint tint_ = Tint::Grey;
};

} // namespace zorvak
