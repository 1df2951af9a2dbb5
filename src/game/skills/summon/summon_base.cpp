/*
 * Provides the steps a summoning card builds its cast from. sideStep gives a direction for the
 * spawn point, makeSummon creates the unit and copies side, battlefield and registry from the
 * caster, and enlist shows and registers it. The card sets its own stats between the last two.
 * heroBase must be set before any of them runs, and teamManager before enlist.
 */
#include "game/skills/summon/summon_base.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr float kNoLength = 1e-5f;

} // namespace

SummonSkill::SummonSkill()
{
    SkillShowTime = 1;
    rang = 10000;
    cdMax = 30;
    cdCur = 15;
}

glm::vec3 SummonSkill::sideStep(const GameObject& target) const
{
    const glm::vec3 d = headingTowards(target.transform().position(), heroBase->position());
    const float planar = glm::length(glm::vec2{d.x, d.y});
    if (planar <= kNoLength)
        return {0, 0, 0};
    // Swapping x and y and negating one turns the heading by 90 degrees; dividing by its length
    // makes it a unit vector. A heading of (3, 4) has length 5 and gives (-0.8, 0.6).
    return glm::vec3{-d.y, d.x, 0} / planar;
}

HeroBase* SummonSkill::makeSummon(std::string_view templatePath, glm::vec3 at, std::string_view suffix)
{
    Ref<GameObject> made = world().instantiate(templatePath, at);
    if (!made)
        return nullptr;
    HeroBase* summon = made->get<HeroBase>();
    if (!summon) {
        SkillLog(fmt::format("{} has no unit", templatePath));
        // The object already exists in the world, so it is destroyed here rather than left behind
        // without a unit.
        made->destroy();
        return nullptr;
    }
    const std::string& tag = heroBase->object().tag();
    made->setName(tag + std::string(suffix));
    made->setTag(tag);
    summon->fightMapIndex = heroBase->fightMapIndex;
    summon->teamManager = teamManager;
    summon->heroType = HeroType::召唤物;
    return summon;
}

void SummonSkill::enlist(HeroBase& summon)
{
    summon.InitHpBar(summon.object());
    teamManager->SwitchTeam(summon.object());
}

} // namespace zorvak
