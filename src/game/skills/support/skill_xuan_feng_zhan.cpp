/*
 * Puts a blade-storm look on the caster and creates the storm object that does the cutting. Init
 * settles the numbers of the level and whether the super form applies; useSkill then packs them
 * into one set of values for `SO_XuanFengZhan`, which runs on its own from there. The skill itself
 * deals no damage, and the skin it adds is taken off by the storm when that ends.
 */
#include "game/skills/support/skill_xuan_feng_zhan.h"

#include "engine/scene/world.h"
#include "game/core/records/player_data.h"
#include "game/core/state/constant.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/support/player_super.h"
#include "game/skills/support/so_xuan_feng_zhan.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {
namespace {

// 每秒伤害 is a rate, not a hit: the spinning storm deals half of it every half second, so the 90 of
// level 1 lands as cuts of 45.
struct StormLevel {
    int 每秒伤害;
    float 技能持续时间;
    float cdMax;
    float cdCur;
};

constexpr std::array<StormLevel, 3> kLevels{{
    {.每秒伤害 = 90, .技能持续时间 = 4, .cdMax = 14, .cdCur = 3},
    {.每秒伤害 = 180, .技能持续时间 = 5, .cdMax = 12, .cdCur = 3},
    {.每秒伤害 = 300, .技能持续时间 = 6, .cdMax = 10, .cdCur = 3},
}};

} // namespace

void Skill_XuanFengZhan::onCreate()
{
    SkillName = "旋风斩";
    skillDemageType = DemageType::物理;
    isSustainSkill = false;
    isSkelSkill = true;
    命中范围 = 3;
    cdMax = 10;
    cdCur = 0;
    rang = 2;
    SkillShowTime = 0;
    bladeStromTrackIndex = 1;
    skelSkinName = "技能特效/sk_bladeStrom";
    bladeStromAnimName = "FX/sk_bladeStrom";
}

void Skill_XuanFengZhan::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    // Comes after the base Init, since it reads obj. The present flag goes in as well as being
    // overwritten by the result.
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_XuanFengZhan, isSuperSkill);
}

void Skill_XuanFengZhan::InitSkillLV()
{
    if (const StormLevel* row = levelRow(kLevels, skillLv)) {
        每秒伤害 = row->每秒伤害;
        技能持续时间 = row->技能持续时间;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    RondomCurCD();
}

std::string Skill_XuanFengZhan::InfoLV1()
{
    return InfoAutoColor("舞起剑刃旋风(持续4秒)，对周围单位造成90物理伤害/每秒。技能过程免疫晕眩\r\n冷却:14秒");
}

std::string Skill_XuanFengZhan::InfoLV2()
{
    return InfoAutoColor("舞起剑刃旋风(持续5秒)，对周围单位造成180物理伤害/每秒。技能过程免疫晕眩\r\n冷却:12秒");
}

std::string Skill_XuanFengZhan::InfoLV3()
{
    return InfoAutoColor("舞起剑刃旋风(持续6秒)，对周围单位造成300物理伤害/每秒。技能过程免疫晕眩\r\n冷却:10秒");
}

bool Skill_XuanFengZhan::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    SkillLog("开始测试!!");
    AddSkin(skelSkinName, true);
    SkillLog("旋风斩Obj!!");
    Ref<GameObject> storm = world().instantiate(攻击特效, heroBase->position() + Constant::offset);
    // The storm takes its damage, radius and duration from these values and not from the skill, so
    // a later change of level does not alter a storm already spinning. The initialisers must keep
    // the order in which the struct declares its members; a member not named here, such as
    // spinOffset, keeps its default.
    if (storm)
        storm->add<SO_XuanFengZhan>().Setup(*this,
                                            {.seconds = 技能持续时间,
                                             .perSecond = 每秒伤害,
                                             .radius = 命中范围,
                                             .type = skillDemageType,
                                             .hitEffect = 击中特效,
                                             .skin = skelSkinName,
                                             .flies = isSuperSkill},
                                            caster, target);
    return true;
}

} // namespace zorvak
