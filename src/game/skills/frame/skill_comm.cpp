/*
 * Answers from one small table whether a card's super form is owned and which line describes it.
 * Cards are matched by name, and the ownership flag is read afresh at each call.
 */
#include "game/skills/frame/skill_comm.h"

#include "game/skills/frame/player_super_skills.h"
#include "game/units/skill/skill_base.h"

#include <array>
#include <string_view>

namespace zorvak {
namespace {

struct SuperCard {
    std::string_view card;
    // Points to a member, not a value, so the constant table can be applied to whichever record
    // playerSuperSkills returns.
    bool SuperSkill::*owned;
    std::string_view info;
};

constexpr std::array kSuperCards{
    SuperCard{.card = "暗夜之刃", .owned = &SuperSkill::has_Super_AnYeZhiRen, .info = "进阶: 有几率射出三支箭"},
    SuperCard{
        .card = "野蛮冲撞", .owned = &SuperSkill::has_Super_YeManChongZhuang, .info = "进阶: 野蛮中无视任何控制效果"},
    SuperCard{.card = "嘲讽", .owned = &SuperSkill::has_Super_ChaoFeng, .info = "进阶: 嘲讽中增加50%反伤效果"},
};

} // namespace

bool SkillComm::getSkillSuper(const SkillCard& sc)
{
    for (const SuperCard& entry : kSuperCards)
        if (sc.CardName == entry.card)
            return playerSuperSkills().*entry.owned;
    return false;
}

std::string SkillComm::getSuperInfo(const SkillCard& sc)
{
    // Relies on the flag stored in the card, not on ownership, so getSkillSuper's answer must be
    // stored there first.
    if (!sc.isSuper)
        return {};
    for (const SuperCard& entry : kSuperCards)
        if (sc.CardName == entry.card)
            return std::string(entry.info);
    return {};
}

std::string SkillComm::skillInfoColor(std::string_view text)
{
    return zorvak::skillInfoColor(text);
}

} // namespace zorvak
