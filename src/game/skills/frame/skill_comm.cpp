#include "game/skills/frame/skill_comm.h"

#include "game/skills/frame/player_super_skills.h"

#include <array>
#include <string_view>

namespace zorvak {
namespace {

struct SuperCard {
    std::string_view card;
    bool SuperSkill::*owned;
};

constexpr std::array kSuperCards{
    SuperCard{.card = "暗夜之刃", .owned = &SuperSkill::has_Super_AnYeZhiRen},
    SuperCard{.card = "野蛮冲撞", .owned = &SuperSkill::has_Super_YeManChongZhuang},
    SuperCard{.card = "嘲讽", .owned = &SuperSkill::has_Super_ChaoFeng},
};

} // namespace

bool SkillComm::getSkillSuper(const SkillCard& sc)
{
    for (const SuperCard& entry : kSuperCards)
        if (sc.CardName == entry.card)
            return playerSuperSkills().*entry.owned;
    return false;
}

} // namespace zorvak
