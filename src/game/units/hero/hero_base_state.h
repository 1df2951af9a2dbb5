#pragma once

// The stats record of every fighting unit: heroes, monsters, squad soldiers, summons and buildings alike. It holds
// the unit's identity texts, its fight statistics, its stats as pairs of a source value and a value in force, the
// flags that gate its actions, its level growth, and its links to the fight registry and its target. The resistance,
// critical and thorns values in force are rebuilt from their sources every frame by the buff pass, so a lasting
// change goes into the source. Times are seconds of game time, distances world units, percentages whole numbers.
// Nothing here is saved: a unit lives for one fight.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/units/buff/buff_base.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

class MapTeamManager;
class SkillBase;
class HeroBase;

class HeroBaseState : public Behaviour {
public:
    std::string HeroCareer;
    std::string HeroName;
    std::string HeroNickName;
    float 子弹速度 = 6;
    std::string skill1Name;
    std::string skill2Name;
    std::string skillULTName;
    std::string HeroTag;
    std::string HeroShortMemo;
    /// When above 0, an enemy finds this unit only from closer than this.
    float CoverDistance = 0;
    std::string HeroSrc;
    bool HasHero = false;
    std::vector<std::string> hero天赋s;
    bool HasEvolution1 = false;
    bool HasEvolution2 = false;
    std::string Memo;
    std::string HeroEvolution1Info;
    std::string HeroEvolution1Src;
    std::string HeroEvolution2Info;
    std::string HeroEvolution2Src;
    /// The battlefield of the unit; chooses its walking grid.
    int fightMapIndex = 0;
    MapTeamManager* teamManager = nullptr;

    // --- Statistics
    int TotalDamage = 0;
    int TotalRealDamage = 0;
    int TotalBeDamage = 0;
    int TotalBeRealDamage = 0;
    int TotalHealing = 0;
    float TotalStunTime = 0;
    float TotalBeStunTime = 0;
    int TotalKillCount = 0;

    int 魔法伤害增幅 = 0;
    int 物理伤害增幅 = 0;
    float AttackStanding = 0.5f;
    int 双重施法Per = 0;
    bool is无敌 = false;
    bool isHas被攻击特效 = false;
    bool isHas攻击后特效 = false;
    bool allow逃跑 = false;
    bool is控制免疫 = false;
    int 反伤Per = 0;
    int CritPer = 0;
    int srcCritPer = 0;
    int src反伤Per = 0;
    std::shared_ptr<HeroModel> heroModel;
    bool isStanding = false;
    bool isMoveControl = false;
    float targetDistance = 0;
    bool isSkel = false;
    /// The taunter's unit, kept while a taunt holds.
    HeroBase* targetBase = nullptr;
    Ref<GameObject> targetObj;
    Ref<GameObject> attackTargetObj;
    bool is晕眩免疫 = false;
    bool src晕眩免疫 = false;
    int srcBackstabPer = 0;
    int backstabPer = 0;
    int srcSplashPer = 0;
    int splashPer = 0;
    int SplashDamage = 0;
    float srcPhyResist = 0;
    float phyResist = 0;
    float srcMagResist = 0;
    float magResist = 0;
    int skillCDreducePer = 0;
    float attackRaisingTime = 0.5f;
    bool IsBeFind = true;
    bool IsCanAttack = true;
    float atk_rang = 1.5f;
    float moveSpeed = 2;

    // --- Level growth
    int HeroLv = 0;
    int LvHpAdd = 0;
    int LvMpAdd = 0;
    int LvDamageAdd = 0;
    float LvAttackCDAdd = 0;

    float attackCD = 0;
    float srcAttackCD = 0;
    int damage = 0;
    bool hasSuckBloodMoreMax = false;
    int SuckBlood_baseDamage = 0;
    int SuckBlood_skillDamage = 0;
    int srcDamage = 0;
    int Shield = 0;
    int srcShield = 0;
    int Hp恢复 = 0;
    int Hp = 1000;
    int HpMax = 1000;
    int srcHpMax = 1000;
    int Mp = 100;
    int MpMax = 100;
    int srcMpMax = 100;
    /// Skills in the order they were added; entries whose object is gone read as empty.
    std::vector<Ref<SkillBase>> skillList;
    bool isLive = true;
    /// Buffs are shared records: one handed to two units unclone counts down for both.
    std::vector<std::shared_ptr<BuffBase>> buffList;
    std::vector<std::shared_ptr<BuffBase>> debuffList;
    /// 1 melee, 2 ranged.
    int heroAttackType = 0;
    bool isStatic = false;
    bool isSpellChannel = false;
};

} // namespace zorvak
