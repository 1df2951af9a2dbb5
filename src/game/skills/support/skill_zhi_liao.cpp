/*
 * Heals the ally with the fewest hit points in reach and, at a level that allows it, raises a
 * fallen one. useSkill ignores the target it is offered: findPatient picks one, a threshold
 * decides whether the heal is worth spending, and only then are the cooldown, the heal, the shield
 * and the signs dealt with. Init adds the bonuses of the player's side on top of the numbers of
 * the level.
 */
#include "game/skills/support/skill_zhi_liao.h"

#include "engine/scene/world.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_upgrades.h"
#include "game/skills/support/so_zhi_liao.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/random.h"

#include <array>

namespace zorvak {
namespace {

struct HealLevel {
    int 治疗量;
    float cdMax;
    float cdCur;
    float rang;
    bool raisesFallen;
};

constexpr std::array<HealLevel, 3> kLevels{{
    {.治疗量 = 150, .cdMax = 12, .cdCur = 9, .rang = 8, .raisesFallen = false},
    {.治疗量 = 300, .cdMax = 10, .cdCur = 5, .rang = 8, .raisesFallen = false},
    {.治疗量 = 500, .cdMax = 10, .cdCur = 2.5f, .rang = 10, .raisesFallen = true},
}};

/// A heal waits until the patient misses this share of it.
constexpr float kWorthShare = 0.8f;
constexpr float kSignScatter = 0.5f;
constexpr glm::vec3 kRaiseOffset{0, -0.5f, 0};
constexpr float kRaiseEffectSeconds = 2;
/// The campaign upgrade that adds a shield to every heal of the player's side, and that shield.
constexpr std::string_view kShieldUpgrade = "治疗加护盾";
constexpr int kUpgradeShield = 300;

// A level without a row raises nobody. Both the search and the revival ask this, so a fallen unit
// is looked for only where it can also be raised.
bool raisesFallen(int level)
{
    const HealLevel* row = levelRow(kLevels, level);
    return row && row->raisesFallen;
}

} // namespace

Skill_ZhiLiao::Skill_ZhiLiao()
{
    skillDemageType = DemageType::治疗;
    SkillName = "治疗";
    cdMax = 12;
    cdCur = 2;
    rang = 8;
    SkillShowTime = 1;
}

void Skill_ZhiLiao::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    if (obj && obj->tag() == "P1" && hasSkillUpgrade(kShieldUpgrade))
        额外护盾 = kUpgradeShield;
    constexpr int kEndlessLevel = 5;
    // Has to follow InitSkillLV, which writes rang from the row; calling that again later would
    // bring the ordinary range back. The wide range starts at hero level 6.
    if (obj && obj->tag() == "P1" && heroBase && heroBase->HeroName == "Hero_003" && heroBase->HeroLv > kEndlessLevel) {
        rang = 999;
        SkillLog("无限治疗");
    }
}

void Skill_ZhiLiao::InitSkillLV()
{
    if (const HealLevel* row = levelRow(kLevels, skillLv)) {
        治疗量 = row->治疗量;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
        rang = row->rang;
    }
    RondomCurCD();
}

std::string Skill_ZhiLiao::InfoLV1()
{
    return InfoAutoColor("对友方施放: 150治疗\r\n冷却:12秒  释放距离: 600码");
}

std::string Skill_ZhiLiao::InfoLV2()
{
    return InfoAutoColor("对友方施放: 300治疗\r\n冷却:10秒  释放距离: 600码");
}

std::string Skill_ZhiLiao::InfoLV3()
{
    return InfoAutoColor("对友方施放: 700治疗\r\n冷却:8秒  释放距离: 800码");
}

// Needs heroBase to be set, which useSkill checks before calling.
GameObject* Skill_ZhiLiao::findPatient() const
{
    if (raisesFallen(skillLv))
        return Common::寻友方最少血包含死人(heroBase->object(), *heroBase, rang);
    return Common::寻友方最少血(heroBase->object(), *heroBase, rang);
}

void Skill_ZhiLiao::sendSigns(GameObject& patient)
{
    for (int i = 0; i < 特效的数量; ++i) {
        const glm::vec3 scatter{rng().range(-kSignScatter, kSignScatter), rng().range(-kSignScatter, kSignScatter), 0};
        launch<SO_ZhiLiao>(子弹, patient.transform().position() + scatter, this, obj, patient);
    }
}

bool Skill_ZhiLiao::useSkill(Ref<GameObject>, Ref<GameObject>)
{
    // Only a cdCur of exactly 0 lets the heal through; TryUseSkill is not consulted here.
    if (cdCur != 0 || !heroBase || !teamManager)
        return false;
    GameObject* patientObject = findPatient();
    HeroBase* patient = teamManager->GetHeroBase(patientObject);
    if (!patient)
        return false;
    // At level 1 this is 150 × 0.8 = 120: a patient with 880 of 1000 hit points is healed, one
    // with 881 is not.
    const auto worth = static_cast<int>(static_cast<float>(治疗量) * kWorthShare);
    if (patient->HpMax - patient->Hp < worth)
        return false;
    // Spent only once every refusal is behind, so a skill that found nobody worth healing can try
    // again at once.
    cdCur = cdMax;
    // A healer that treats itself has no side to turn to and keeps its facing.
    if (patient != heroBase)
        heroBase->Set朝向(patient->position().x > heroBase->position().x);
    patient->addHP(治疗量);
    patient->addShieid(额外护盾);
    sendSigns(*patientObject);
    if (raisesFallen(skillLv) && !patient->isLive) {
        // The heal has already been added, so Revive is handed the hit points it left. Reviving
        // before addHP would pass on the old figure.
        patient->Revive(patient->Hp);
        // A unit that fell while hidden lost the routine that would have shown it again.
        patient->IsBeFind = true;
        if (patientObject->childCount() > 0)
            patientObject->child(0).setActive(true);
        fightShow().follower(复活特效, *patientObject, patient->position() + kRaiseOffset, 0, kRaiseEffectSeconds);
    }
    return true;
}

} // namespace zorvak
