/*
 * Gathers frame time and checks for rewards at most once per step.
 */
#include "game/core/services/ad_reward_poll.h"

#include "game/core/services/tk_sdk.h"

namespace zorvak {

void AdRewardPoll::step(float delta, bool adStarted)
{
    timer_ += delta;
    if (timer_ < kInterval)
        return;
    // The overshoot is dropped: 1.3 seconds restarts at 0.
    timer_ = 0;
    if (adStarted)
        TKSDK::instance().CheckAndGiveRewards();
}

void AdRewardPoll::stepOnceStarted(float delta, bool adStarted)
{
    if (adStarted)
        step(delta, true);
}

} // namespace zorvak
