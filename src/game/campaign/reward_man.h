#pragma once

// The offers of the pick phase's free-skill and skill-up panels. A first free-skill offer is mostly three normal
// skills; a reroll always holds at least one super skill. An offer of fewer cards than asked repeats its last card;
// an empty pool gives an empty offer.

#include "game/campaign/camp_reward_man.h"

#include <vector>

namespace zorvak {

class RewardMan {
public:
    static constexpr int kOfferSize = 3;
    /// Percent chance of one super skill in a first offer.
    static constexpr int kFirstSuperPercent = 6;
    /// Percent chances of three, then of two super skills in a reroll.
    static constexpr int kRerollSuperPercent = 10;

    static std::vector<RewardItem> Random自由技能(int count, bool isRefr);
    static std::vector<RewardItem> RandomSkillUps(int count);
    /// The older free-skill offer: three skills of the normal pool, filled up to `count` like the current one.
    static std::vector<RewardItem> RandomItems_V0(int count);
};

} // namespace zorvak
