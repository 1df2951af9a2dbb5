/*
 * Works in two stages: on attachment InitSkillLV copies the level's figures into the skill's
 * fields, and PassiveInit later adds them to the holder's basic attack. PassiveInit only adds to
 * numbers and only switches the healing limit off, never back on, so several of these skills on
 * one holder sum up in any order. It keeps no note of having run, so a second call would add
 * everything again.
 */
#include "game/skills/passive/strength_passives.h"

#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

struct DamageRow {
    int damage;
};

constexpr std::array kReLieRows{
    DamageRow{.damage = 20},
    DamageRow{.damage = 50},
    DamageRow{.damage = 200},
};

struct LifeStealRow {
    int percent;
    int damage = 0;
    /// Beyond maximum health, up to the unit's own limit.
    bool beyondMax = false;
    // The whole side gets the aura, not only the holder.
    bool sideAura = false;
};

// The percentage is the same at levels 2 and 3; the third level adds 150 damage and the aura
// instead.
constexpr std::array kShiXueRows{
    LifeStealRow{.percent = 15},
    LifeStealRow{.percent = 30, .beyondMax = true},
    LifeStealRow{.percent = 30, .damage = 150, .beyondMax = true, .sideAura = true},
};

const PassiveClassRegistration<Skill_BD_ReLie> kReLie{"Skill_BD_ReLie"};
const PassiveClassRegistration<Skill_BD_ShiXue> kShiXue{"Skill_BD_ShiXue"};
const PassiveClassRegistration<Skill_BD_XiXueJian> kXiXueJian{"Skill_BD_XiXueJian"};
const PassiveClassRegistration<Skill_BD_TanLan> kTanLan{"Skill_BD_TanLan"};

} // namespace

Skill_BD_ReLie::Skill_BD_ReLie() : PassiveSkill("热烈", SkillActionType::被动属性) {}

void Skill_BD_ReLie::InitSkillLV()
{
    if (const DamageRow* row = levelRow(kReLieRows, skillLv))
        add伤害 = row->damage;
}

void Skill_BD_ReLie::PassiveInit()
{
    if (!heroBase)
        return;
    logInfo("热烈 damage {}", heroBase->damage);
    // At level 3, a holder with 100 damage goes to 300.
    heroBase->damage += add伤害;
    logInfo("热烈2 damage {}", heroBase->damage);
}

std::string Skill_BD_ReLie::InfoLV1()
{
    return passiveFrameText("增加攻击力20点");
}

std::string Skill_BD_ReLie::InfoLV2()
{
    return passiveFrameText("增加攻击力50点");
}

std::string Skill_BD_ReLie::InfoLV3()
{
    return passiveFrameText("增加攻击力200点");
}

Skill_BD_ShiXue::Skill_BD_ShiXue() : PassiveSkill("嗜血", SkillActionType::被动属性) {}

void Skill_BD_ShiXue::InitSkillLV()
{
    const LifeStealRow* row = levelRow(kShiXueRows, skillLv);
    if (!row)
        return;
    吸血百分比 = row->percent;
    addDamage = row->damage;
    // Given on attachment, not in PassiveInit, and PassiveSkill::Init calls this after
    // SkillBase::Init. Without a holder, a team manager or obj the aura is left out, but the
    // figures above still count.
    if (row->sideAura && heroBase && teamManager && obj)
        teamManager->AddHeroTalent(obj->tag(), HeroTalent::Create(TalentName::吸血光环, 1));
}

void Skill_BD_ShiXue::PassiveInit()
{
    if (!heroBase)
        return;
    logInfo("!! PassiveInit !!");
    logInfo("InitHeroArrt");
    heroBase->SuckBlood_baseDamage += 吸血百分比;
    heroBase->damage += addDamage;
    // beyondMax has no field of its own, so the row is looked up a second time. At level 1 the
    // flag is left alone, not cleared, which keeps it for a holder that also has 吸血剑.
    const LifeStealRow* row = levelRow(kShiXueRows, skillLv);
    if (row && row->beyondMax)
        heroBase->hasSuckBloodMoreMax = true;
}

std::string Skill_BD_ShiXue::InfoLV1()
{
    // The percentages are typed out in these texts, apart from kShiXueRows; a change to one must
    // be made in both.
    return fmt::format("被动技能:{}\r\n吸血效果:15%\r\n", "普通攻击能恢复血量");
}

std::string Skill_BD_ShiXue::InfoLV2()
{
    return fmt::format("被动技能:{}\r\n吸血效果:30%", "普通攻击能恢复血量(可突破血量上限)");
}

std::string Skill_BD_ShiXue::InfoLV3()
{
    return fmt::format("被动技能:{}\r\n吸血效果:30%\r\n额外吸血光环:全队15%", "增加攻击力150点(可突破血量上限)");
}

Skill_BD_XiXueJian::Skill_BD_XiXueJian() : PassiveSkill("吸血剑", SkillActionType::被动属性) {}

// This class does not override InitSkillLV, so the field defaults apply at every level: 30 percent
// life steal and 70 damage.
void Skill_BD_XiXueJian::PassiveInit()
{
    if (!heroBase)
        return;
    heroBase->SuckBlood_baseDamage += 吸血百分比;
    heroBase->hasSuckBloodMoreMax = true;
    heroBase->damage += add伤害;
}

std::string Skill_BD_XiXueJian::InfoLV1()
{
    return passiveFrameText("增加攻击力70点, 普通攻击能恢复血量(可突破血量上限)吸血效果:30%");
}

std::string Skill_BD_XiXueJian::InfoLV2()
{
    return InfoAutoColor("融合技能: 无法升级");
}

std::string Skill_BD_XiXueJian::InfoLV3()
{
    return InfoAutoColor("融合技能: 无法升级");
}

// Overrides neither InitSkillLV nor PassiveInit, so here only the texts depend on the level.
Skill_BD_TanLan::Skill_BD_TanLan() : PassiveSkill("贪婪", SkillActionType::被动属性) {}

std::string Skill_BD_TanLan::InfoLV1()
{
    return passiveFrameText("装备上后每回合增加1金币");
}

std::string Skill_BD_TanLan::InfoLV2()
{
    return passiveFrameText("装备上后每回合增加3金币(销毁时增加6金币)");
}

std::string Skill_BD_TanLan::InfoLV3()
{
    return passiveFrameText("装备上后每回合增加8金币(销毁时增加24金币)\r\n帮你省了2个格子不是?");
}

} // namespace zorvak
