#pragma once

// The look for the rewards of a watched ad that every screen with an ad button takes once a second while it lives:
// an ad ends outside the game's frame, so its rewards wait in the queue of `TKSDK` until a screen hands them out.

namespace zorvak {

class AdRewardPoll {
public:
    static constexpr float kInterval = 1;

    /// Counts the frame's time; each time a second has passed, hands out the queued rewards if an ad was started
    /// here.
    void step(float delta, bool adStarted);
    /// The same, but the clock runs only once an ad was started here.
    void stepOnceStarted(float delta, bool adStarted);

private:
    float timer_ = 0;
};

} // namespace zorvak
