/*
 * Turns a recipe into a live unit and then runs it frame by frame. onCreate writes the recipe over
 * what HeroBase set up, in an order where later steps overrule earlier ones. onFrame passes
 * through a chain of gates, fight open, unit alive, free to act, before it reaches AI. There a
 * successful attack leads to AfterAttack, which may start DelayedShoot as a routine that hands the
 * shot to fightShow.
 */
#include "game/units/hero/unit_class.h"

#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"

namespace zorvak {
namespace {

constexpr int kRangedAttack = 2;
constexpr glm::vec3 kShotOrigin{0, 0.4f, 0};

} // namespace

void UnitClass::applyLook()
{
    switch (recipe_.look) {
    case LookKind::Sprite:
        break;
    case LookKind::Skin:
        curHeroSkinNames = recipe_.skin;
        InitSkelAnimName();
        break;
    case LookKind::Skeleton:
        isSkel = true;
        // Replaces the whole list with one name, so Skel_PlayAttack has a single candidate unless
        // the list is filled again later.
        skelAnimNameList_ATK = {std::string(recipe_.attackAnimation)};
        skelAnimName_Spell = recipe_.spellAnimation;
        if (!recipe_.deadAnimation.empty())
            skelAnimName_Dead = recipe_.deadAnimation;
        break;
    }
}

// Zero or false means "not named", so a recipe cannot use these fields to force a value to zero or
// to take an immunity away.
void UnitClass::applyOwnFields()
{
    // A class sets only the fields it names, after the gear and collection bonuses: a resistance it names replaces
    // the bonus, one it leaves alone keeps it.
    if (recipe_.phyResist != 0)
        srcPhyResist = recipe_.phyResist;
    // For a recipe with addGlobalBonus, phyResist 15 and magResist 0, srcPhyResist leaves here as
    // 15 whatever the bonus gave, while srcMagResist keeps the bonus.
    if (recipe_.magResist != 0)
        srcMagResist = recipe_.magResist;
    if (recipe_.critPer != 0)
        srcCritPer = recipe_.critPer;
    if (recipe_.backstabPer != 0)
        srcBackstabPer = backstabPer = recipe_.backstabPer;
    if (recipe_.splashPer != 0)
        srcSplashPer = splashPer = recipe_.splashPer;
    if (recipe_.suckBlood != 0)
        SuckBlood_baseDamage = recipe_.suckBlood;
    if (recipe_.coverDistance != 0)
        CoverDistance = recipe_.coverDistance;
    if (recipe_.stunImmune)
        is晕眩免疫 = src晕眩免疫 = true;
    if (recipe_.controlImmune)
        is控制免疫 = true;
}

void UnitClass::onCreate()
{
    HeroBase::onCreate();
    HeroName = recipe_.name;
    HeroCareer = recipe_.career;
    HeroNickName = recipe_.nickname;
    HeroTag = recipe_.tag;
    HeroShortMemo = recipe_.shortMemo;
    Memo = recipe_.memo;
    applyLook();
    InitHero(object(), recipe_.maxHp, recipe_.maxMp, recipe_.damage, recipe_.attackCD, recipe_.attackType,
             recipe_.type);
    if (recipe_.addGlobalBonus)
        HeroAddGlobBuff();
    InitHeroAdd(recipe_.lvHp, recipe_.lvMp, recipe_.lvDamage, recipe_.lvAttackCD);
    if (recipe_.range > 0)
        atk_rang = recipe_.range;
    if (recipe_.speed > 0)
        moveSpeed = recipe_.speed;
    if (recipe_.hpBarAtCreation)
        InitHpBar(object());
    applyOwnFields();
    // Runs last so that an override finds the finished values and can still change them.
    OnCreated();
}

void UnitClass::Start()
{
    HeroBase::Start();
    UpdateAttributeByTalent();
}

void UnitClass::onFrame()
{
    if (!isCanUpdate())
        return;
    if (!isLive) {
        look().setState(unit_state::kDead);
        if (recipe_.fades)
            DealAfter();
        return;
    }
    // Cooldowns and buffs advance before JudgAction is asked, so they go on running while the unit
    // is not free to act.
    SkillColdDown();
    UpdateBuff();
    if (JudgAction())
        AI();
}

void UnitClass::AI()
{
    if (recipe_.retreatStep && BaseAI())
        return;
    if (!FindTarget())
        return;
    // Casting comes before the isStanding test, so a standing unit can still cast but neither
    // walks nor strikes.
    UseSkill();
    if (isStanding)
        return;
    if (targetDistance > atk_rang)
        BaseMove();
    // Tested afresh instead of in an else, so a move that lowers targetDistance far enough can be
    // followed by a strike in the same frame.
    if (targetDistance <= atk_rang && Attack())
        AfterAttack();
}

void UnitClass::AfterAttack()
{
    const bool shoots =
        recipe_.shot == ShotStep::EveryAttack || (recipe_.shot == ShotStep::Pattern && heroAttackType == kRangedAttack);
    if (shoots)
        startRoutine(DelayedShoot(recipe_.shotDelay));
}

Routine UnitClass::DelayedShoot(float delayTime)
{
    // The name is copied before the wait, so changing bullet during the delay does not alter this
    // shot.
    std::string shot = bullet;
    const bool critical = Common::百分比概率(CritPer);
    // Without a bulletCrit the ordinary projectile is used, but the shot still counts as critical.
    if (critical && !bulletCrit.empty())
        shot = bulletCrit;
    co_await wait(delayTime);
    fightShow().shoot(*this, targetObj, shot, position() + kShotOrigin, damage, critical);
}

} // namespace zorvak
