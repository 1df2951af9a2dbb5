/*
 * Builds offers by drawing from the pick pools, turning each draw into a RewardItem and padding
 * the list to the size asked for. Super skills are added before normal ones, so padding repeats a
 * normal skill whenever one was drawn. Padding only adds cards: a count below the number drawn
 * does not shorten a free-skill offer.
 */
#include "game/campaign/reward_man.h"

#include "game/campaign/skill_up_man.h"
#include "game/core/state/game_man.h"
#include "game/data/pick_pools.h"
#include "game/units/common/common.h"

namespace zorvak {

namespace {

/// How many super and normal skills an offer draws.
struct Draw {
    int super = 0;
    int normal = 0;
};

// Each result adds up to three cards. The second reroll chance is tried only after the first
// fails, so with 10 percent each a reroll has three supers in 10% of cases, two in 9% (0.9 x 0.1)
// and one in 81%.
Draw chooseDraw(bool isRefr)
{
    if (!isRefr)
        return Common::百分比概率(RewardMan::kFirstSuperPercent) ? Draw{1, 2} : Draw{0, 3};
    if (Common::百分比概率(RewardMan::kRerollSuperPercent))
        return {3, 0};
    if (Common::百分比概率(RewardMan::kRerollSuperPercent))
        return {2, 1};
    return {1, 2};
}

// Falls back to the skill's own name when there is no game or no card model, so the card still has
// a title.
std::string nickNameOf(const std::string& skillName)
{
    GameMan* game = GameMan::Existing();
    if (!game)
        return skillName;
    const auto model = game->GetValue_CardModel_dic(skillName);
    return model ? model->CardNickName : skillName;
}

void appendSkills(std::vector<RewardItem>& offer, const std::vector<RogueSkill>& pool, int count)
{
    for (const RogueSkill& skill : Common::GetRandomUniqueElements(pool, count))
        offer.push_back({.rewardType = RewardType::技能奖励,
                         .skillName = skill.skillName,
                         .skillNickName = nickNameOf(skill.skillName),
                         .skillLv = skill.lv});
}

void fillUp(std::vector<RewardItem>& offer, int count)
{
    // The empty check keeps back() valid and ends the loop when there is nothing to repeat. With a
    // count of 3, the offer a, b becomes a, b, b.
    while (!offer.empty() && static_cast<int>(offer.size()) < count)
        offer.push_back(offer.back());
}

} // namespace

std::vector<RewardItem> RewardMan::Random自由技能(int count, bool isRefr)
{
    const Draw draw = chooseDraw(isRefr);
    const PickPools& pools = pickPools();
    std::vector<RewardItem> offer;
    appendSkills(offer, pools.rogueSuperSkillList, draw.super);
    appendSkills(offer, *pools.rogueSkillList, draw.normal);
    fillUp(offer, count);
    return offer;
}

std::vector<RewardItem> RewardMan::RandomItems_V0(int count)
{
    std::vector<RewardItem> offer;
    appendSkills(offer, *pickPools().rogueSkillList, kOfferSize);
    fillUp(offer, count);
    return offer;
}

std::vector<RewardItem> RewardMan::RandomSkillUps(int count)
{
    std::vector<RewardItem> offer;
    for (const Item& item : SkillUpMan::RandomItems(count))
        offer.push_back({.rewardType = RewardType::技能升级, .skillName = item.name, .skillUpCode = item.id});
    fillUp(offer, count);
    return offer;
}

} // namespace zorvak
