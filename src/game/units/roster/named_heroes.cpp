// The heroes with names of their own. Their bodies stay where they fall; several read the player's evolutions of
// the hero, and a few carry a rule of their own: a stolen skill, a revival, a last stand, split arrows, a heal on
// kill.

#include "game/core/catalogue/card_catalogue.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/state/play_type.h"
#include "game/units/common/fight_context.h"
#include "game/units/roster/roster_links.h"
#include "game/units/roster/unit_roster.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"
#include "game/units/team/team_map.h"
#include "platform/log.h"
#include "platform/random.h"

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

// Display text shared by three evolutions. The odds in it, three values from 98 to 100, are only
// words here; no code in this file rolls by them.
constexpr std::string_view kRoll = "天梯roll点98~100(3%几率)";

// Used by three evolutions. kHuangKuLuoEvolution spells out nearly the same sentence itself, with
// a space after the colon, so an edit here does not reach it.
constexpr std::string_view kTournament = "来源:锦标赛前三有几率获得";

// The evolution constants are referred to by address from the rows, so they must stay at namespace
// scope and outlive the table. reloadAtStart is set for the three evolutions whose source is the
// kRoll text, and for no other.
constexpr EvolutionTexts kBaiMaoEvolution{
    .info1 = "天赋: 暗影之刃命中范围+50码(原75码)", .src1 = kRoll, .reloadAtStart = true};
// The one evolution here with a second talent, so it fills info2 and src2 as well. Both
// percentages live in the text only; the hero's row carries no number that goes with them.
constexpr EvolutionTexts kBaiShiXiangEvolution{.info1 = "天赋: 被动击退技能概率+5%(原20%)",
                                               .src1 = kRoll,
                                               .info2 = "天赋2: 冲撞词条技能+10%伤害 ",
                                               .src2 = kTournament,
                                               .reloadAtStart = true};
// The 15% in the text has its counterpart in the row's magicAmplifyEvolved = 15; change both
// together or the player reads a wrong number. recordName is given for this hero and for
// kHuangMaoEvolution, the two evolved heroes whose recipes have no .name.
constexpr EvolutionTexts kDaFaShiEvolution{
    .info1 = "天赋1: 魔法伤害增幅15%", .src1 = kTournament, .recordName = "大法师"};
// The text quotes two numbers from the row: the original 8% is doubleCast = 8 and the added 5% is
// doubleCastEvolved = 5.
constexpr EvolutionTexts kHongEMoEvolution{.info1 = "天赋: 多重施法概率+5%(原始概率8%) ", .src1 = "来源:金币商店"};
constexpr EvolutionTexts kHuangKuLuoEvolution{.info1 = "天赋: 死亡有25%几率复活(原始概率10%) ",
                                              .src1 = "来源: 锦标赛前三有几率获得"};
// The 20% is repeated as lastStandPer = 20 in the row of Hero_HuangMao, so the two have to move
// together.
constexpr EvolutionTexts kHuangMaoEvolution{
    .info1 = "天赋1: 闪避致死的远程普攻恢复血量20% ", .src1 = kTournament, .recordName = "黄毛"};
// The text counts in units a hundred times smaller than the code: 500 plus 100 there is range 5 in
// the row and kEvolvedSplitRange = 6 below.
constexpr EvolutionTexts kMeiDuShaEvolution{.info1 = "天赋: 射程+100(原500码)", .src1 = kRoll, .reloadAtStart = true};
constexpr EvolutionTexts kMengMianCiKeEvolution{.info1 = "天赋1: 普攻击杀后恢复血量50%", .src1 = "来源:金币商店购买"};

// An amount added to the regeneration the unit already has, not a new total.
constexpr int kEvolvedRegeneration = 10;
// A new total, unlike the regeneration above: it takes the place of the row's range of 5.
constexpr float kEvolvedSplitRange = 6;
// The limit is inclusive, so skills of level 1 and below can be stolen and those of level 2
// cannot.
constexpr int kHighestStolenLevel = 1;

/// The gladiator regenerates faster with its first evolution.
class Hero_JueDouShi : public RosterUnit {
public:
    using RosterUnit::RosterUnit;

protected:
    // HasEvolution1 is read once, here, so it has to be settled before this hook runs; an
    // evolution noted later changes nothing. The override does not call RosterUnit::OnStarted, so
    // work added to the base hook would not reach this hero by itself.
    void OnStarted() override
    {
        // Adds to the current value, so a regeneration of 5 becomes 15. A second run of the hook
        // on the same unit would make it 25.
        if (HasEvolution1)
            Hp恢复 += kEvolvedRegeneration;
    }
};

/// Her first evolution lengthens her range.
class Hero_MeiDuSha : public RosterUnit {
public:
    using RosterUnit::RosterUnit;

protected:
    // The row supplies the ordinary range and this hook lengthens it, so the number in the table
    // holds only for a hero without the evolution.
    void OnStarted() override
    {
        // Plain assignment, so running it again still leaves 6, but whatever atk_rang held before
        // is lost, including a bonus added earlier.
        if (HasEvolution1)
            atk_rang = kEvolvedSplitRange;
    }
};

/// Steals a random low-level skill of the other side when the fight starts.
class Hero_GuiMianJu : public RosterUnit {
public:
    using RosterUnit::RosterUnit;

    /// The card of a stolen skill. A skill that no card carries (the innate sprint and back throw) is looked up like
    /// any missing card name, so the mask gets the catalogue's fallback, the fireball, at the stolen level.
    static SkillCard ToSkillCard(const SkillBase& skill)
    {
        // Looks the model up by the skill's name and uses the result without a null test. That
        // relies on the fallback described above, which gives a name without a card a model too.
        std::shared_ptr<const SkillCardModel> model = findCardModel(skill.SkillName);
        // Builds a new card from the model instead of touching the model, which is const and may
        // be shared. The model describes the skill in general; level and super state belong to the
        // single skill and are filled in next.
        std::shared_ptr<SkillCard> card =
            SkillCard::CreateSkillCardModel(model->SkillName, model->IconPath, model->CardDescription,
                                            model->PrefabPath, model->skillActionType, model->skillDemageType);
        // The copied level is the one the opponent's skill has now. OnStarted only passes skills
        // that stealable() let through, so from there it is at most 1.
        card->CardLv = skill.skillLv;
        card->isSuper = skill.isSuperSkill;
        // Returns a copy, so the caller does not depend on the shared pointer, which ends with
        // this function.
        return *card;
    }

protected:
    // Collects the other side's low-level skills, picks one, turns it into a card with ToSkillCard
    // and adds the skill to this unit. The opponents and their skills must be in place by now,
    // because the theft is tried just once per run of this hook and a skill added afterwards is
    // not considered.
    void OnStarted() override
    {
        std::vector<SkillBase*> candidates = stealable();
        // Starts as the failure text and is replaced only after a theft, so an empty candidate
        // list needs no branch of its own.
        std::string message = "鬼面: 没偷到技能";
        if (!candidates.empty()) {
            // The emptiness test above is needed because there would be nothing to pick. The list
            // holds one entry per skill, not per unit or per name: an opponent with three suitable
            // skills has three entries, and a skill carried by two opponents is listed twice.
            SkillBase* stolen = rng().pick(candidates);
            // Copies the name out, so the message does not read the opponent's skill again after
            // AddPrefabsSkill. It is the name of the skill that was picked, even when the card
            // came from the fallback and the mask really gets the fireball.
            const std::string name = stolen->SkillName;
            // The mask receives a skill built from a card; the SkillBase found on the opponent is
            // only read, and nothing here takes it away from its owner.
            AddPrefabsSkill(ToSkillCard(*stolen));
            message = "鬼面: 偷到技能->" + name;
        }
        // The text goes in as an argument, not as the format string, so braces in a skill name are
        // not taken for placeholders.
        logInfo("{}", message);
        const PlayType mode = currentPlayType();
        // The log line is written in every mode, the on-screen hint only in versus and tournament
        // fights. The link is tested last because it may not be set, and then the theft still
        // counts but goes without a hint.
        if ((mode == PlayType::对战模式 || mode == PlayType::锦标赛模式) && rosterLinks().fightHint)
            rosterLinks().fightHint(message);
    }

private:
    // The returned pointers do not own anything: they point into the skill lists of the opposing
    // units and are good only while those units keep their skills. Use them at once, as OnStarted
    // does, and do not store them.
    std::vector<SkillBase*> stealable() const
    {
        std::vector<SkillBase*> skills;
        // Without a team manager or an object the opposing team cannot be asked for. An empty list
        // is the answer here as for a team without suitable skills, so the caller has a single
        // case to handle.
        if (!teamManager || !obj)
            return skills;
        const TeamMap* opponents = teamManager->GetOpponentTeam(*obj);
        // There may be no opposing team, and that too counts as nothing to steal.
        if (!opponents)
            return skills;
        // The lambda fills the local list by reference and the list is returned right after, so
        // forEach has to make its calls before it comes back.
        opponents->forEach([&](GameObject&, HeroBase& unit) {
            for (std::size_t i = 0; i < unit.skillList.size(); ++i)
                if (SkillBase* skill = unit.skillList[i].get(); skill && skill->skillLv <= kHighestStolenLevel)
                    skills.push_back(skill);
        });
        return skills;
    }
};

/// The plain unit that summons are made of; its creation says so on the console first.
class Hero_BaseHero1 : public RosterUnit {
public:
    using RosterUnit::RosterUnit;

protected:
    // Hooks into onCreate itself and not into OnCreated, which lets it speak before the shared
    // set-up. It must still pass the call on, because RosterUnit::onCreate applies the recipe;
    // without it the numbers of the row would not reach the unit.
    void onCreate() override
    {
        // Logged first, so the object's name is on the console ahead of whatever the set-up below
        // prints.
        logInfo("Hero_BaseHero1 Awake  {}", object().name());
        RosterUnit::onCreate();
    }
};

/// A bare unit with the shared behaviour only: no set-up of its own and no frame step.
class Hero_Entity : public RosterUnit {
public:
    using RosterUnit::RosterUnit;

protected:
    // Past the unit pattern on purpose: a bare entity applies no recipe at creation.
    void onCreate() override { HeroBase::onCreate(); } // NOLINT(bugprone-parent-virtual-call)
};

// clang-format off
constexpr std::array kRows{
    RosterRow{.className = "Hero_BaiJiaoNiu",
              .unit = {.maxHp = 740, .maxMp = 160, .damage = 55, .attackCD = 1.9f, .attackType = 1,
                       .lvHp = 85, .lvMp = 14, .lvDamage = 20, .lvAttackCD = 0.1f, .range = 1.7f, .phyResist = 15,
                       .fades = false, .shot = ShotStep::None, .nickname = "蛮蹄者", .memo = "团队攻速提供者"}},
    RosterRow{.className = "Hero_BaiMao",
              .unit = {.name = "白毛", .maxHp = 540, .maxMp = 240, .damage = 54, .attackCD = 1.8f, .attackType = 2,
                       .lvHp = 58, .lvMp = 13, .lvDamage = 16, .lvAttackCD = 0.12f, .range = 5.5f, .critPer = 10,
                       .fades = false, .shot = ShotStep::EveryAttack, .nickname = "幽影霜", .memo = "跑路姐"},
              .ownSkill = "Prefabs/Skill/Skill_JiPao", .ownSkillLevel = 1, .evolution = &kBaiMaoEvolution},
    RosterRow{.className = "Hero_BaiRenZhe",
              .unit = {.name = "白忍者", .maxHp = 520, .maxMp = 300, .damage = 68, .attackCD = 1.5f, .attackType = 1,
                       .lvHp = 70, .lvMp = 14, .lvDamage = 22, .lvAttackCD = 0.1f, .critPer = 10, .coverDistance = 3,
                       .fades = false, .shot = ShotStep::None,
                       .nickname = "忍者", .tag = "近战-旋风斩", .memo = "隐蔽值300的刺客"}},
    RosterRow{.className = "Hero_BaiShiXiang",
              .unit = {.name = "白牛", .maxHp = 740, .maxMp = 160, .damage = 55, .attackCD = 1.9f, .attackType = 1,
                       .lvHp = 85, .lvMp = 14, .lvDamage = 14, .lvAttackCD = 0.1f, .phyResist = 10,
                       .hpBarAtCreation = false, .fades = false, .shot = ShotStep::None, .nickname = "白牛", .memo = "死在冲锋的路上"},
              .evolution = &kBaiShiXiangEvolution},
    RosterRow{.className = "Hero_BaseHero1",
              .unit = {.maxHp = 600, .maxMp = 200, .damage = 40, .attackCD = 1.5f, .attackType = 1,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack},
              .shotForm = ShotForm::FollowTarget, .add = addClassAs<Hero_BaseHero1>},
    RosterRow{.className = "Hero_ChuanZhang",
              .unit = {.maxHp = 830, .maxMp = 300, .damage = 70, .attackCD = 2, .attackType = 1,
                       .lvHp = 85, .lvMp = 24, .lvDamage = 18, .lvAttackCD = 0.13f, .phyResist = 20, .stunImmune = true,
                       .fades = false, .shot = ShotStep::None, .nickname = "杰克", .memo = "晕眩免疫"}},
    RosterRow{.className = "Hero_DaFaShi",
              .unit = {.maxHp = 520, .maxMp = 350, .damage = 44, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 50, .lvMp = 30, .lvDamage = 11, .lvAttackCD = 0.1f, .range = 6,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "甘道夫", .memo = "减CD, 魔伤加成"},
              .shotForm = ShotForm::Immediate, .evolution = &kDaFaShiEvolution,
              .extra = {.skillCdReduce = 10, .magicAmplifyEvolved = 15}},
    RosterRow{.className = "Hero_Entity",
              .unit = {.retreatStep = false, .fades = false, .shot = ShotStep::None},
              .start = StartStep::Inherited, .frame = FrameStep::Inert, .add = addClassAs<Hero_Entity>},
    RosterRow{.className = "Hero_GuanZhong",
              .unit = {.maxHp = 740, .maxMp = 160, .damage = 55, .attackCD = 1.9f, .attackType = 1,
                       .lvHp = 80, .lvMp = 14, .lvDamage = 20, .lvAttackCD = 0.1f, .range = 1.7f,
                       .retreatStep = false, .fades = false, .shot = ShotStep::None, .nickname = "观众"},
              .start = StartStep::Inherited, .frame = FrameStep::Inert},
    RosterRow{.className = "Hero_GuiMianJu",
              .unit = {.name = "鬼面具", .maxHp = 650, .maxMp = 300, .damage = 58, .attackCD = 1.65f, .attackType = 2,
                       .lvHp = 70, .lvMp = 24, .lvDamage = 18, .lvAttackCD = 0.1f, .range = 4,
                       .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "鬼面具", .memo = "复制对手技能 看脸吃饭"},
              .shotForm = ShotForm::DelayedNoCrit, .add = addClassAs<Hero_GuiMianJu>},
    RosterRow{.className = "Hero_HaiDao_Hong",
              .unit = {.maxHp = 850, .maxMp = 320, .damage = 80, .attackCD = 2.7f, .attackType = 1,
                       .lvHp = 75, .lvMp = 14, .lvDamage = 20, .lvAttackCD = 0.12f, .phyResist = 15, .splashPer = 20,
                       .fades = false, .shot = ShotStep::None, .nickname = "红海盗", .memo = "普攻溅射伤害"}},
    RosterRow{.className = "Hero_HeiXiong",
              .unit = {.name = "黑熊", .maxHp = 600, .maxMp = 300, .damage = 58, .attackCD = 1.65f, .attackType = 1,
                       .lvHp = 75, .lvMp = 24, .lvDamage = 18, .lvAttackCD = 0.1f, .phyResist = 15, .suckBlood = 25,
                       .fades = false, .shot = ShotStep::None, .nickname = "幽怒猎手", .memo = "吸血爆炸"}},
    RosterRow{.className = "Hero_HongEMo",
              .unit = {.name = "红恶魔", .maxHp = 600, .maxMp = 300, .damage = 38, .attackCD = 1.65f, .attackType = 2,
                       .lvHp = 75, .lvMp = 24, .lvDamage = 11, .lvAttackCD = 0.1f, .range = 4,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "红恶魔", .memo = "多重施法"},
              .startLog = true, .evolution = &kHongEMoEvolution,
              .extra = {.allowRetreat = true, .doubleCast = 8, .doubleCastEvolved = 5}},
    RosterRow{.className = "Hero_HuangKuLuo",
              .unit = {.name = "骷髅王", .maxHp = 600, .maxMp = 300, .damage = 60, .attackCD = 1.5f, .attackType = 1,
                       .lvHp = 70, .lvMp = 14, .lvDamage = 20, .lvAttackCD = 0.08f, .speed = 2.2f, .phyResist = 15,
                       .fades = false, .shot = ShotStep::None, .nickname = "亡灵之主", .memo = "死了爬起来继续死"},
              .evolution = &kHuangKuLuoEvolution, .revivalPer = 15},
    RosterRow{.className = "Hero_HuangMao",
              .unit = {.maxHp = 650, .maxMp = 300, .damage = 58, .attackCD = 1.7f, .attackType = 1,
                       .lvHp = 70, .lvMp = 24, .lvDamage = 15, .lvAttackCD = 0.1f, .phyResist = 15,
                       .fades = false, .shot = ShotStep::None, .nickname = "黄毛先生", .memo = "残血状态躲避远程子弹"},
              .evolution = &kHuangMaoEvolution, .lastStandPer = 20},
    RosterRow{.className = "Hero_JiDi",
              .unit = {.type = HeroType::建筑, .maxHp = 3000, .maxMp = 340, .damage = 80, .attackCD = 1.7f,
                       .attackType = 2, .lvHp = 40, .lvMp = 30, .lvDamage = 14, .lvAttackCD = 0.1f, .range = 6,
                       .controlImmune = true, .retreatStep = false, .fades = false, .shot = ShotStep::None,
                       .nickname = "基地"},
              .start = StartStep::Inherited, .frame = FrameStep::SkillsOnly, .shoot = ShotForm::ImmediateAtFeet,
              .extra = {.building = true, .immobile = true}},
    RosterRow{.className = "Hero_JinMaoZiKuangGong",
              .unit = {.maxHp = 600, .maxMp = 300, .damage = 58, .attackCD = 1.75f, .attackType = 1,
                       .lvHp = 82, .lvMp = 24, .lvDamage = 16, .lvAttackCD = 0.1f,
                       .fades = false, .shot = ShotStep::None, .nickname = "矿伯", .memo = "每回合金币+1"}},
    RosterRow{.className = "Hero_JueDouShi",
              .unit = {.name = "角斗士", .maxHp = 760, .maxMp = 320, .damage = 52, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 75, .lvMp = 14, .lvDamage = 14, .lvAttackCD = 0.1f, .range = 1, .phyResist = 30,
                       .fades = false, .shot = ShotStep::None,
                       .nickname = "斯巴达", .tag = "近战-反击", .memo = "合格的物理肉盾"},
              .add = addClassAs<Hero_JueDouShi>},
    RosterRow{.className = "Hero_LanMaoZiKuangGong",
              .unit = {.maxHp = 650, .maxMp = 300, .damage = 58, .attackCD = 1.7f, .attackType = 1,
                       .lvHp = 75, .lvMp = 24, .lvDamage = 15, .lvAttackCD = 0.1f,
                       .fades = false, .shot = ShotStep::None, .nickname = "蓝帽子矿工"}},
    RosterRow{.className = "Hero_LaoShu",
              .unit = {.maxHp = 60, .maxMp = 50, .damage = 15, .attackCD = 0.8f, .attackType = 1,
                       .lvHp = 80, .lvMp = 14, .lvDamage = 20, .lvAttackCD = 0.1f, .range = 0.5f, .speed = 4,
                       .retreatStep = false, .fades = false, .shot = ShotStep::None, .nickname = "硕鼠"},
              .start = StartStep::Inherited, .decision = Decision::PlainChaser},
    RosterRow{.className = "Hero_MeiDuSha",
              .unit = {.name = "美杜莎", .maxHp = 580, .maxMp = 240, .damage = 40, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 65, .lvMp = 13, .lvDamage = 19, .lvAttackCD = 0.1f, .range = 5,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack, .shotDelay = 0.15f,
                       .nickname = "美杜莎", .memo = "分裂箭"},
              .shotForm = ShotForm::SplitArrows, .evolution = &kMeiDuShaEvolution, .splitArrows = 3,
              .add = addClassAs<Hero_MeiDuSha>},
    RosterRow{.className = "Hero_MengMianCiKe",
              .unit = {.name = "蒙面刺客", .maxHp = 720, .maxMp = 300, .damage = 60, .attackCD = 1.5f,
                       .attackType = 1, .lvHp = 75, .lvMp = 24, .lvDamage = 15, .lvAttackCD = 0.1f, .magResist = 20,
                       .coverDistance = 4, .fades = false, .shot = ShotStep::None,
                       .nickname = "影子", .memo = "隐蔽400,击杀回血"},
              .evolution = &kMengMianCiKeEvolution, .killHealPer = 45, .killHealAboveLevel = -1},
    RosterRow{.className = "Hero_MianJuRen",
              .unit = {.name = "面具人", .maxHp = 580, .maxMp = 240, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 58, .lvMp = 13, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 5, .critPer = 10,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "蛮酋", .memo = "曾经王者,砍了一刀废了"}},
};
// clang-format on

} // namespace

// The classes above sit in an unnamed namespace, so their rows are the only way for other code to
// reach them. Each of the five is named by .add = addClassAs<...> in its row; a new class has no
// effect until a row does the same. Hero_MengMianCiKe uses killHealAboveLevel = -1, a limit that
// level 0 already exceeds.
std::span<const RosterRow> namedHeroRows()
{
    // The rows hold addresses of the evolution constants, which have static storage like kRows
    // itself, so a row may be kept by reference without copying what it points to.
    return kRows;
}

} // namespace zorvak
