/*
 * Raises a stone beside the caster that keeps making small fighting units next to nearby enemies.
 * useSkill picks the spot and launch hands the new object to Setup, which copies the skill's
 * numbers, so a later level change through InitSkillLV affects only stones launched afterwards.
 * From then on onFrame drives everything: it counts the time and calls wave at each beat, and wave
 * calls makeRat for each enemy that passes its tests.
 */
#include "game/skills/area/rat_tombstone.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <array>
#include <cmath>

namespace zorvak {
namespace {

constexpr float kWaveEvery = 1;
/// Sixty frame steps add up to a hair under a second in floats; without this slack every wave would wait a frame
/// more, the lag would add up, and the fifth wave of five seconds would never come.
constexpr float kClockSlack = 1e-4f;
constexpr float kSideStep = 2;
constexpr float kRatScatter = 0.5f;
// Serves as a mark as well as a name: makeRat writes it into the unit's name and wave searches for
// it there.
constexpr std::string_view kRatName = "老鼠";

struct TombLevel {
    int damage;
    int hp;
    float reach;
    float cdMax;
    float cdStart;
};

// The InfoLV texts repeat damage and cdMax by hand, for instance 15 and 24 from the first row, so
// a change here needs the same change there.
constexpr std::array<TombLevel, 3> kTombLevels{{
    {.damage = 15, .hp = 30, .reach = 5, .cdMax = 24, .cdStart = 18},
    {.damage = 30, .hp = 60, .reach = 6, .cdMax = 21, .cdStart = 10.5f},
    {.damage = 60, .hp = 120, .reach = 7, .cdMax = 18, .cdStart = 4.5f},
}};

} // namespace

Skill_MuBei::Skill_MuBei()
{
    SkillName = "恶臭墓碑";
    skillDemageType = DemageType::物理;
    cdMax = 30;
    cdCur = 15;
    rang = 5;
    SkillShowTime = 1;
}

void Skill_MuBei::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_MuBei::InitSkillLV()
{
    // With no row for the level, the damage, health, reach and cooldowns keep the values they
    // already had.
    if (const TombLevel* row = levelRow(kTombLevels, skillLv)) {
        动物攻击力 = row->damage;
        动物生命值 = row->hp;
        攻击距离 = row->reach;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

std::string Skill_MuBei::InfoLV1()
{
    return InfoAutoColor("召唤一个腐烂墓碑, 持续生成老鼠来攻击敌人(老鼠:15物理伤害,攻击CD:0.8秒)\r\n冷却 24秒");
}

std::string Skill_MuBei::InfoLV2()
{
    return InfoAutoColor("召唤一个腐烂墓碑, 持续生成老鼠来攻击敌人(老鼠:30物理伤害,攻击CD:0.8秒)\r\n冷却 21秒");
}

std::string Skill_MuBei::InfoLV3()
{
    return InfoAutoColor("召唤一个腐烂墓碑, 持续生成老鼠来攻击敌人(老鼠:60物理伤害,攻击CD:0.8秒)\r\n冷却 18秒");
}

bool Skill_MuBei::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    const glm::vec3 from = caster->transform().position();
    const glm::vec3 d = headingTowards(target->transform().position(), from);
    const float planar = std::sqrt(d.x * d.x + d.y * d.y);
    // A quarter turn of the heading in the plane, scaled back to length 1 because a height
    // difference shortens its planar part. With the caster at (0, 0) and the target at (3, 0), d
    // is (-1, 0) and q is (0, -1), so the stone stands at (0, -2). If the two share x and y, q is
    // zero and the stone stands on the caster.
    const glm::vec3 q = planar > 0 ? glm::vec3(-d.y, d.x, 0) / planar : glm::vec3(0, 0, 0);
    launch<SO_MuBei>(召唤特效, from + kSideStep * q, *this, caster);
    return true;
}

void SO_MuBei::Setup(Skill_MuBei& skill, Ref<GameObject> caster)
{
    obj = std::move(caster);
    teamManager = skill.teamManager;
    rat = skill.召唤动物1;
    ratDamage = skill.动物攻击力;
    ratHp = skill.动物生命值;
    reach = skill.攻击距离;
    lifetime = skill.持续时间;
}

void SO_MuBei::DestroyMe()
{
    object().destroy();
}

void SO_MuBei::onFrame()
{
    const float frameTime = HeroBase::frameTime();
    timer += frameTime;
    sumTimer += frameTime;
    // The remainder is dropped at each wave, so long frames space the waves out: at 0.3 s a frame
    // they come at 1.2, 2.4, 3.6 and 4.8 s.
    if (timer + kClockSlack >= kWaveEvery) {
        timer = 0;
        wave();
    }
    // Tested after the wave, so a wave due in the last frame still happens. The stone also goes
    // once its caster's object is gone.
    if (sumTimer > lifetime || !obj)
        DestroyMe();
}

void SO_MuBei::wave()
{
    if (!obj || !teamManager)
        return;
    HeroBase* holder = teamManager->GetHeroBase(obj.get());
    if (!holder)
        return;
    for (GameObject* enemy : teamManager->getCanFireOppoList(*obj)) {
        // Enemy rats are passed over, otherwise two opposing stones would keep making rats for
        // each other's rats.
        if (enemy->name().find(kRatName) != std::string::npos)
            continue;
        // Drawn before the distance test, so an enemy out of reach uses up two random numbers too;
        // moving these lines would change the sequence later draws see.
        const float rx = rng().range(-kRatScatter, kRatScatter);
        const float ry = rng().range(-kRatScatter, kRatScatter);
        // Measured from the caster, not from the stone, so the area moves along with the caster.
        if (!Common::比较距离(enemy, obj.get(), reach))
            continue;
        makeRat(enemy->transform().position() + glm::vec3(rx, ry, 0), *holder);
        logInfo("召唤老鼠{}", enemy->name());
    }
}

// Relies on wave having checked obj and teamManager, and uses both without a test.
void SO_MuBei::makeRat(glm::vec3 at, HeroBase& holder)
{
    Ref<GameObject> made = world().instantiate(rat, at);
    if (!made)
        return;
    HeroBase* unit = made->get<HeroBase>();
    if (!unit) {
        // A copy that carries no unit could not fight, so it is taken away again instead of being
        // left on the field.
        made->destroy();
        return;
    }
    made->setName(obj->tag() + std::string(kRatName));
    made->setTag(obj->tag());
    unit->fightMapIndex = holder.fightMapIndex;
    unit->teamManager = teamManager;
    unit->damage = ratDamage;
    unit->Hp = ratHp;
    unit->HpMax = ratHp;
    unit->InitHpBar(*made);
    unit->heroType = HeroType::召唤物;
    teamManager->SwitchTeam(*made);
}

} // namespace zorvak
