#pragma once

// The ad line of the ladder's match-end panel: one more dice throw for a watched video. The fight scene pays the
// reward; this button starts the video and, once it has, hands out the queued rewards every second of game time.

#include "game/core/log/mono_base.h"
#include "game/core/services/ad_reward_poll.h"

namespace zorvak {

class LadderAD final : public MonoBase {
public:
    AdRewardPoll adRewardPoll;
    bool isClickAD = false;

    void Btn_ShowAD();

    std::string_view typeName() const override { return "LadderAD"; }

protected:
    void onFrame() override;
};

} // namespace zorvak
