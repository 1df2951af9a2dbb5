/*
 * Runs all its cards through one flow: on attachment PassiveSkill::Init calls InitSkillLV, which
 * reads the level's row into the object's fields, and then applyOnAttach, which adds those fields
 * to the holder. The classes differ in their tables, their texts and, for two of them, the pair of
 * hooks that take and add a resistance. Nothing records that the values were added, so a second
 * Init would add them again.
 */
#include "game/skills/passive/health_passives.h"

#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

constexpr std::array kGangYiRows{
    HealthRow{.health = 150},
    HealthRow{.health = 450},
    HealthRow{.health = 1000},
};
// Two rows only: at level 3 levelRow finds none, and InfoLV3 says the card cannot be raised that
// far.
constexpr std::array kMaoPiMaoRows{
    HealthRow{.health = 300},
    HealthRow{.health = 800},
};
constexpr std::array kHeiTieTouRows{
    HealthRow{.health = 200, .physical = 10},
    HealthRow{.health = 500, .physical = 15},
};
constexpr std::array kMoFaDunRows{
    HealthRow{.health = 200, .magic = 10},
    HealthRow{.health = 500, .magic = 15},
};
constexpr std::array kLengQueRows{
    HealthRow{.health = 150},
    HealthRow{.health = 360},
    HealthRow{.health = 750},
};

constexpr const char* kNoThirdLevel = "无法升级到3级";
constexpr const char* kCooldownNote = "冷却说明";

// Nothing uses these objects by name; constructing them at static initialisation is what registers
// the classes under these strings, which equal their typeName().
const PassiveClassRegistration<Skill_BD_GangYi> kGangYi{"Skill_BD_GangYi"};
const PassiveClassRegistration<Skill_BD_MaoPiMao> kMaoPiMao{"Skill_BD_MaoPiMao"};
const PassiveClassRegistration<Skill_BD_HeiTieTou> kHeiTieTou{"Skill_BD_HeiTieTou"};
const PassiveClassRegistration<Skill_BD_MoFaDun> kMoFaDun{"Skill_BD_MoFaDun"};
const PassiveClassRegistration<Skill_BD_LengQue> kLengQue{"Skill_BD_LengQue"};

} // namespace

// The table is only viewed, so it must outlive the object, as the constexpr arrays above do. The
// health argument is the value that stands when the level has no row.
HealthPassive::HealthPassive(std::string_view name, int health, std::span<const HealthRow> rows)
    : PassiveSkill(name, SkillActionType::被动属性), add最大血量(health), rows_(rows)
{
}

void HealthPassive::InitSkillLV()
{
    if (const HealthRow* row = levelRow(rows_, skillLv)) {
        add最大血量 = row->health;
        takeResistances(*row);
    }
}

void HealthPassive::applyOnAttach()
{
    // Needs heroBase, which PassiveSkill::Init checks before the call. The maximum grows first and
    // health is then filled to it: a holder at 200 of 500 that gains 150 ends at 650 of 650.
    heroBase->HpMax += add最大血量;
    heroBase->Hp = heroBase->HpMax;
    addResistances();
}

Skill_BD_GangYi::Skill_BD_GangYi() : HealthPassive("刚毅", 150, kGangYiRows) {}

std::string Skill_BD_GangYi::InfoLV1()
{
    return passiveFrameText("增加150最大血量");
}

std::string Skill_BD_GangYi::InfoLV2()
{
    return passiveFrameText("增加450最大血量");
}

std::string Skill_BD_GangYi::InfoLV3()
{
    return passiveFrameText("增加1000最大血量 , 第二肉盾队友增加500最大血量");
}

Skill_BD_MaoPiMao::Skill_BD_MaoPiMao() : HealthPassive("毛皮帽", 300, kMaoPiMaoRows) {}

std::string Skill_BD_MaoPiMao::InfoLV1()
{
    return InfoAutoColor("增加300最大血量");
}

std::string Skill_BD_MaoPiMao::InfoLV2()
{
    return InfoAutoColor("增加800最大血量");
}

std::string Skill_BD_MaoPiMao::InfoLV3()
{
    return InfoAutoColor(kNoThirdLevel);
}

Skill_BD_HeiTieTou::Skill_BD_HeiTieTou() : HealthPassive("精钢头盔", 200, kHeiTieTouRows) {}

void Skill_BD_HeiTieTou::addResistances()
{
    logInfo("Skill_BD_HeiTieTou");
    heroBase->srcPhyResist += static_cast<float>(add物理防御);
}

std::string Skill_BD_HeiTieTou::InfoLV1()
{
    return InfoAutoColor("增加200最大血量, 10%物理防御");
}

std::string Skill_BD_HeiTieTou::InfoLV2()
{
    return InfoAutoColor("增加500最大血量, 15%物理防御");
}

std::string Skill_BD_HeiTieTou::InfoLV3()
{
    return InfoAutoColor(kNoThirdLevel);
}

Skill_BD_MoFaDun::Skill_BD_MoFaDun() : HealthPassive("魔法盾", 300, kMoFaDunRows) {}

void Skill_BD_MoFaDun::addResistances()
{
    logInfo("魔法盾 Init");
    heroBase->srcMagResist += static_cast<float>(add魔法防御);
}

std::string Skill_BD_MoFaDun::InfoLV1()
{
    return InfoAutoColor("增加200最大血量, 10%魔法防御");
}

std::string Skill_BD_MoFaDun::InfoLV2()
{
    return InfoAutoColor("增加500最大血量, 15%魔法防御");
}

std::string Skill_BD_MoFaDun::InfoLV3()
{
    return InfoAutoColor(kNoThirdLevel);
}

// Its rows work as those of the other classes do: attached at level 2, it adds 360 to the maximum.
Skill_BD_LengQue::Skill_BD_LengQue() : HealthPassive("", 150, kLengQueRows) {}

std::string Skill_BD_LengQue::InfoLV1()
{
    return passiveFrameText(kCooldownNote);
}

std::string Skill_BD_LengQue::InfoLV2()
{
    return passiveFrameText(kCooldownNote);
}

std::string Skill_BD_LengQue::InfoLV3()
{
    return passiveFrameText(kCooldownNote);
}

} // namespace zorvak
