#pragma once

// The rewards of the current campaign run: per hero or squad a level bonus and the free skills given to it, and
// three side-wide percents (physical damage, skill damage, hit points). A new run empties them; the player's units
// read them when they spawn.

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The kind of one card of a pick-phase offer.
enum class RewardType { 小队升级 = 0, 英雄升级 = 1, 技能奖励 = 2, 技能升级 = 3, 全局Buff = 4 };

/// One card of a pick-phase offer.
struct RewardItem {
    RewardType rewardType = RewardType::技能奖励;
    /// The hero or squad that receives it; for a free skill, set by the hero picker.
    std::string forName;
    int UplvCount = 0;
    std::string buffName;
    int buffAddPer = 0;
    /// A free skill's card name, or a skill-up's item name.
    std::string skillName;
    std::string skillNickName;
    int skillLv = 1;
    /// A skill-up's item id.
    std::string skillUpCode;
};

struct CampHeroReward {
    std::string heroName;
    int LvAdd = 0;
    std::vector<RewardItem> rewarSkillList;
};

class CampRewardMan {
public:
    static inline int 物理伤害加成Per = 0;
    static inline int 魔法伤害加成Per = 0;
    static inline int 生命值加成Per = 0;
    static inline std::vector<CampHeroReward> heroRewards;

    /// A new run: no bonuses.
    static void Init();
    /// Records a taken reward; skill-ups are recorded by the skill-up pool instead.
    static void AddReward(const RewardItem& item);
    /// The level bonus of the hero or squad; 0 without an entry.
    static int FindAddLv(std::string_view heroName);
    /// The free skills the hero or squad received in this run, in the order given.
    static std::vector<RewardItem> FindAddSkill(std::string_view heroName);
    /// The first entry of the hero, or null.
    static const CampHeroReward* Find(std::string_view heroName);
    /// The entry of the hero, made when missing.
    static CampHeroReward& Ensure(std::string_view heroName);
};

} // namespace zorvak
