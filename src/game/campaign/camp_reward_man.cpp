/*
 * Keeps the run's bonuses in static storage: three side-wide percents that add up, and one entry
 * per hero or squad name that collects levels and free skills. AddReward writes through Ensure,
 * which makes a missing entry, while the lookups go through Find and make none. A run hook
 * registered here calls Init.
 */
#include "game/campaign/camp_reward_man.h"

#include "game/core/state/run_hooks.h"
#include "game/units/common/fight_context.h"

#include <algorithm>

namespace zorvak {

namespace {

// The skill-damage bonus is read inside the damage pipeline, which knows only the fight context.
const RunHookRegistration kResetRewards{[] {}, [] { CampRewardMan::Init(); }};

} // namespace

void CampRewardMan::Init()
{
    物理伤害加成Per = 0;
    魔法伤害加成Per = 0;
    生命值加成Per = 0;
    heroRewards.clear();
    // The fight context holds its own copy of this percent; clearing the static alone would leave
    // the old bonus in the damage pipeline.
    fightContext().魔法伤害加成Per = 0;
}

void CampRewardMan::AddReward(const RewardItem& item)
{
    switch (item.rewardType) {
    case RewardType::小队升级:
    case RewardType::英雄升级:
        // Levels add up per name: picks of 1 and 2 give LvAdd 3.
        Ensure(item.forName).LvAdd += item.UplvCount;
        break;
    case RewardType::全局Buff:
        if (item.buffName == "物理加成")
            物理伤害加成Per += item.buffAddPer;
        else if (item.buffName == "魔法加成")
            魔法伤害加成Per += item.buffAddPer;
        else if (item.buffName == "生命加成")
            生命值加成Per += item.buffAddPer;
        fightContext().魔法伤害加成Per = 魔法伤害加成Per;
        break;
    case RewardType::技能奖励:
        Ensure(item.forName).rewarSkillList.push_back(item);
        break;
    case RewardType::技能升级:
        break;
    }
}

std::vector<RewardItem> CampRewardMan::FindAddSkill(std::string_view heroName)
{
    const CampHeroReward* reward = Find(heroName);
    return reward ? reward->rewarSkillList : std::vector<RewardItem>{};
}

const CampHeroReward* CampRewardMan::Find(std::string_view heroName)
{
    const auto found = std::find_if(heroRewards.begin(), heroRewards.end(),
                                    [&](const CampHeroReward& reward) { return reward.heroName == heroName; });
    // The pointer leads into the vector, so an Ensure that appends, or Init, can invalidate it;
    // use it at once and do not store it.
    return found == heroRewards.end() ? nullptr : &*found;
}

int CampRewardMan::FindAddLv(std::string_view heroName)
{
    const CampHeroReward* reward = Find(heroName);
    return reward ? reward->LvAdd : 0;
}

CampHeroReward& CampRewardMan::Ensure(std::string_view heroName)
{
    for (CampHeroReward& reward : heroRewards)
        if (reward.heroName == heroName)
            return reward;
    heroRewards.push_back({.heroName = std::string{heroName}});
    return heroRewards.back();
}

} // namespace zorvak
