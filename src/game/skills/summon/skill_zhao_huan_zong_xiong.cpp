/*
 * Summons a bear while holding each side to a single one, which it recognises by object name.
 * useSkill first clears the side's registry of bears with that name, then creates the new one,
 * levels it, gives it its skill and finally its fixed hit points, if the card level has them.
 * enlist follows once the stats are final, and a chance exchange of chat lines closes the cast.
 * The name built in useSkill has to match the one makeSummon gives.
 */
#include "game/skills/summon/skill_zhao_huan_zong_xiong.h"

#include "game/core/records/player_data.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <array>

namespace zorvak {
namespace {

struct BearLevel {
    float cdMax;
    float cdCur;
    /// 0: what the caster's level growth gives.
    int hp;
};

constexpr std::array<BearLevel, 3> kLevels{{
    {.cdMax = 20, .cdCur = 1, .hp = 0},
    {.cdMax = 17, .cdCur = 1, .hp = 2200},
    {.cdMax = 13, .cdCur = 1, .hp = 5000},
}};

constexpr float kSpacing = 2;
constexpr int kChatPer = 20;
constexpr float kAnswerDelay = 3;
constexpr std::string_view kCall = "出来吧,小熊熊";
constexpr std::string_view kAnswer = "小熊熊?\r\n请叫我棕熊战士!";

} // namespace

Skill_ZhaoHuanZongXiong::Skill_ZhaoHuanZongXiong()
{
    SkillName = "召唤小熊";
    召唤动物1 = "Prefabs/Summon/棕熊";
}

void Skill_ZhaoHuanZongXiong::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // The flag is read through obj, so this has to follow the base Init. A caster that is not
    // tagged "P1" gets false.
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_ZhaoHuanZongXiong, false);
    InitSkillLV();
}

void Skill_ZhaoHuanZongXiong::InitSkillLV()
{
    if (const BearLevel* row = levelRow(kLevels, skillLv)) {
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    // This comes after the row is loaded, since loading it afterwards would overwrite cdCur again.
    RondomCurCD();
}

std::string Skill_ZhaoHuanZongXiong::InfoLV1()
{
    return InfoAutoColor("召唤棕熊战士(仅存一只),自带技能随卡牌等级上升\r\n冷却:22秒");
}

std::string Skill_ZhaoHuanZongXiong::InfoLV2()
{
    return InfoAutoColor("召唤棕熊战士(仅存一只),自带技能随卡牌等级上升\r\n冷却:19秒");
}

std::string Skill_ZhaoHuanZongXiong::InfoLV3()
{
    return InfoAutoColor("召唤3200生命值的厚血棕熊战士(仅存一只),自带技能随卡牌等级上升\r\n冷却:16秒");
}

// Removes the bears called `name` from the caster's side, whichever caster made them. A caster
// tagged neither "P1" nor "P2" has no map here, so nothing is dismissed.
void Skill_ZhaoHuanZongXiong::dismissBears(const std::string& name)
{
    const std::string& tag = heroBase->object().tag();
    if (tag != "P1" && tag != "P2")
        return;
    TeamMap& mine = tag == "P1" ? teamManager->teamP1HeroMap : teamManager->teamP2HeroMap;
    for (const TeamMap::Entry& entry : mine.entries()) {
        GameObject* bear = entry.object.get();
        if (!bear || bear->name() != name)
            continue;
        // The bear leaves the registry as well as the scene, so the map keeps no entry for a
        // destroyed unit.
        mine.remove(*bear);
        bear->destroy();
    }
}

void Skill_ZhaoHuanZongXiong::chat(HeroBase& bear)
{
    // With kChatPer at 20, about one summon in five starts the exchange; the bear's line gets a
    // delay so that it follows the caster's.
    if (!Common::百分比概率(kChatPer))
        return;
    Common::FightShowChat(heroBase->object(), kCall);
    Common::FightShowChat(bear.object(), kAnswer, kAnswerDelay);
}

bool Skill_ZhaoHuanZongXiong::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    // For a "P1" caster this gives "P1棕熊", the same text makeSummon builds from the tag and its
    // suffix. If only one of the two changed, old bears would no longer be found.
    const std::string name = heroBase->object().tag() + "棕熊";
    dismissBears(name);
    HeroBase* bear = makeSummon(召唤动物1, heroBase->position() + sideStep(*target) * kSpacing, "棕熊");
    if (!bear)
        return true;
    teamManager->SwitchTeam(bear->object());
    // The bear takes the caster's level, while its skill below takes the card's.
    bear->InitHeroLv(heroBase->HeroLv);
    bear->AddPrefabsSkill(震退技能, skillLv, false);
    // The fixed hit points come after InitHeroLv so that they have the last word. At card level 1
    // the row holds 0 and the levelled value stays.
    if (const BearLevel* row = levelRow(kLevels, skillLv); row && row->hp > 0)
        bear->HpMax = bear->Hp = row->hp;
    enlist(*bear);
    chat(*bear);
    return true;
}

} // namespace zorvak
