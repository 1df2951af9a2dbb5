/*
 * Checks the game's rule functions against worked numbers: growth costs, experience, pick pools,
 * gear strength and rolls, stage drops and unlock draws. Several tests walk an array of small case
 * structs and print the case's key on failure, so a new band or edge is covered by adding a row.
 * The card templates, the pick pools and the random generator outlive a single test, so the tests
 * set them up before use or check that they stay unchanged. In the drop and unlock tests the order
 * of calls matters, because each call can change the badges or the ownership that the next one
 * reads.
 */
#include "game/core/catalogue/card_catalogue.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/data/gear_catalogue.h"
#include "game/data/gear_strengthening.h"
#include "game/data/hero_growth.h"
#include "game/data/pick_pools.h"
#include "game/data/player_level.h"
#include "game/data/stage_drops.h"
#include "game/data/talent_grants.h"
#include "game/data/unlock_draws.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

namespace zorvak {
namespace {

struct LevelCase {
    int level;
    int energy;
    int scrolls;
    int shards;
};

TEST(HeroGrowth, CostsFollowTheirTables)
{
    constexpr int most = std::numeric_limits<int>::max();
    // Energy grows by half with each level from 100 at level 1 and is rounded, so level 4 needs
    // 337.5, given as 338. Scrolls are the level itself, plus 5 from level 5, plus 10 from level
    // 10 and plus 15 from level 20: level 19 costs 29 and level 20 costs 35. Level 30 breaks the
    // pattern with 100. Shards are due at levels 0, 5, 10 and 15 and at none of the others listed.
    const std::array<LevelCase, 12> cases = {{
        {0, 0, 0, 10},
        {1, 100, 1, 0},
        {4, 338, 4, 0},
        {5, 506, 10, 5},
        {9, 2563, 14, 0},
        {10, 3844, 20, 10},
        {15, 29193, 25, 15},
        {19, 147789, 29, 0},
        {20, 221684, 35, 0},
        {29, 8522269, 44, 0},
        {30, 12783404, 100, 0},
        {16, 43789, 26, 0},
    }};
    for (const auto& c : cases) {
        EXPECT_EQ(heroLevelUpEnergy(c.level), c.energy) << c.level;
        EXPECT_EQ(heroLevelUpScrolls(c.level), c.scrolls) << c.level;
        EXPECT_EQ(heroLevelUpShards(c.level), c.shards) << c.level;
    }
    EXPECT_EQ(heroLevelUpEnergy(-3), 0);
    // Level 42 is the last whose energy fits an int. Half as much again would be about 2.49
    // billion, above the limit of 2147483647, so from level 43 the cost stays at the maximum
    // instead of wrapping to a negative number.
    EXPECT_EQ(heroLevelUpEnergy(42), 1658599848);
    EXPECT_EQ(heroLevelUpEnergy(43), most);
    EXPECT_EQ(heroLevelUpEnergy(1000), most);
}

// An absent heroLv stands for a hero without a known level. The cards are listed in the order in
// which HeroSkillList must hold them.
struct SkillLevelCase {
    std::string_view hero;
    std::optional<int> heroLv;
    std::vector<std::pair<std::string_view, int>> cards;
};

TEST(HeroGrowth, SkillCardsFollowTheHeroLevelAndLeaveTheTemplatesAlone)
{
    // Hero_001 shows both cards rising with the hero: 反击 goes 1, 2, 3 at hero levels 1, 9 and 14,
    // while 刚毅 starts at -1 and then goes 2, 3. Without a hero level, Hero_003 gets the same 1 and
    // -1 pair. Mons_001 has no skill cards and must end with an empty list, not with a default
    // card.
    const std::vector<SkillLevelCase> cases = {
        {"Hero_001", 1, {{"反击", 1}, {"刚毅", -1}}},
        {"Hero_001", 9, {{"反击", 2}, {"刚毅", 2}}},
        {"Hero_001", 14, {{"反击", 3}, {"刚毅", 3}}},
        {"Hero_003", std::nullopt, {{"治疗", 1}, {"吹风", -1}}},
        {"Hero_002", 2, {{"旋风斩", 1}, {"传送", 1}}},
        {"FM苍鹰", 12, {{"陷阱", 0}}},
        {"月骑", 5, {{"护盾", 2}}},
        {"Mons_001", 5, {}},
    };
    // Snapshot taken before any hero is loaded. The hero's cards must be separate objects: writing
    // a level into the shared template would change that card for every later user.
    std::map<std::string, int> templateLevels;
    for (const auto& model : cardModels().records())
        templateLevels[model->SkillName] = model->CardLv;
    for (const auto& c : cases) {
        HeroModel hero;
        hero.HeroName = std::string(c.hero);
        loadHeroSkills(hero, c.heroLv);
        // An ASSERT, because the loop below indexes the list by the expected count.
        ASSERT_EQ(hero.HeroSkillList.size(), c.cards.size()) << c.hero;
        for (std::size_t i = 0; i < c.cards.size(); ++i) {
            EXPECT_EQ(hero.HeroSkillList[i]->SkillName, c.cards[i].first);
            EXPECT_EQ(hero.HeroSkillList[i]->CardLv, c.cards[i].second) << c.hero;
        }
    }
    for (const auto& model : cardModels().records())
        EXPECT_EQ(model->CardLv, templateLevels[model->SkillName]) << model->SkillName;
    // 刚毅 was loaded at levels 2 and 3 above, yet a new card made from its template still starts at
    // 1.
    EXPECT_EQ(findCardModel("刚毅")->ToSkillCard()->CardLv, 1);
}

TEST(HeroGrowth, LevelUpListsFollowTheirFamilies)
{
    auto eighth = levelDescriptions("Hero_008");
    ASSERT_FALSE(eighth.empty());
    EXPECT_EQ(eighth.front().Level, 2);
    EXPECT_EQ(eighth.front().Description, "解锁<link=技能|护盾><color=#34DBFF>[护盾]</color></link>技能");
    EXPECT_EQ(eighth.back().Level, 14);
    // front and back are read as the lowest and highest level, which holds only while the list is
    // sorted.
    EXPECT_TRUE(std::ranges::is_sorted(eighth, {}, &LevelDescription::Level));

    auto second = levelDescriptions("Hero_002");
    // The talent without a name is announced as plain text with no link tag, so there is no id to
    // look up in it.
    EXPECT_EQ(second.at(second.size() - 2).Description, "解锁1级天赋[???]");
    auto third = levelDescriptions("Hero_003");
    auto relic = std::ranges::find(third, 5, &LevelDescription::Level);
    ASSERT_NE(relic, third.end());
    EXPECT_EQ(relic->Description, "解锁遗物<link=天赋|治疗加护盾><color=#34DBFF>[生命护盾]</color></link>");

    auto mummy = levelDescriptions("木乃伊");
    EXPECT_EQ(mummy.front().Level, 3);
    EXPECT_EQ(mummy.front().Description, "解锁<color=#34DBFF>[毒爆喷射]</color>技能");
    EXPECT_NE(std::ranges::find(mummy, 12, &LevelDescription::Level), mummy.end());
    // A missing list is normal. 月骑 and FM苍鹰 do get skill cards in the test above and still have no
    // level-up lines.
    for (auto hero : {"月骑", "FM苍鹰", "鹿头人", "黑皮野猪", "Mons_001"})
        EXPECT_TRUE(levelDescriptions(hero).empty()) << hero;
}

struct ExperienceCase {
    PlayerLevel before;
    int stage;
    PlayerLevel after;
    int gained;
};

TEST(PlayerLevelRule, LevelsUpOnlyPastTheNeed)
{
    // Leaving a level needs more than its full amount: 40 plus 60 gives exactly 100 and the player
    // stays at level 1. The surplus carries over, as in 476000 + 1500 - 476796 = 704 at level 49,
    // and one stage can pay for several levels, five in the fifth row. At level 50 experience
    // still adds up, 704 + 1500 = 2204, but no level follows.
    const std::array<ExperienceCase, 7> cases = {{
        {{1, 0}, 1, {1, 60}, 0},
        {{1, 60}, 2, {2, 40}, 1},
        {{1, 40}, 1, {1, 100}, 0},
        {{5, 150}, 7, {6, 242}, 1},
        {{1, 0}, 42, {6, 756}, 5},
        {{49, 476000}, 20, {50, 704}, 1},
        {{50, 704}, 20, {50, 2204}, 0},
    }};
    for (const auto& c : cases) {
        auto player = c.before;
        EXPECT_EQ(addStageExperience(player, c.stage), c.gained) << c.before.PlayerLv << " " << c.stage;
        EXPECT_EQ(player.PlayerLv, c.after.PlayerLv);
        EXPECT_EQ(player.PlayerExp, c.after.PlayerExp);
    }
    // Stage numbers outside the table, here 0 and 16, pay a flat 1500.
    EXPECT_EQ(stageExperience(0), 1500);
    EXPECT_EQ(stageExperience(16), 1500);
    EXPECT_EQ(stageExperience(15), 1284);
    EXPECT_EQ(levelUpExperience(49), 476796);
    EXPECT_EQ(levelUpExperience(50), 0);
}

// Reads the pool that is current at the moment of the call, keeping its order and its duplicates,
// since both are part of what the tests compare.
std::vector<std::string> skillNames()
{
    std::vector<std::string> names;
    for (const auto& skill : *pickPools().rogueSkillList)
        names.push_back(skill.skillName);
    return names;
}

TEST(PickPools, FreeSkillsFollowStagesAndHeroLevels)
{
    // An empty function means that no hero level is known, so what is left comes from the stage
    // alone.
    initRogueSkill(4, {});
    EXPECT_EQ(skillNames(), (std::vector<std::string>{"足球踢"}));
    // Keeps the old list alive across the next init. Its size must still be 1 afterwards, which
    // shows that init installs a new list and does not edit the one a holder may be reading.
    auto held = pickPools().rogueSkillList;
    initRogueSkill(11, [](std::string_view hero) -> std::optional<int> {
        if (hero == "Hero_011")
            return 9;
        if (hero == "Hero_009")
            return 9;
        return std::nullopt;
    });
    EXPECT_EQ(skillNames(),
              (std::vector<std::string>{"足球踢", "斯文锤子", "狙击箭", "热烈", "钩子", "陷阱", "狙击箭", "燃烧路径"}));
    EXPECT_EQ(held->size(), 1u);
    EXPECT_EQ(pickPools().rogueSkillList->back().lv, 2);
    // 狙击箭 is in the pool twice, and removal takes just the first entry; the second keeps its place
    // before 燃烧路径.
    removeRogueSkill("狙击箭");
    EXPECT_EQ(skillNames(),
              (std::vector<std::string>{"足球踢", "斯文锤子", "热烈", "钩子", "陷阱", "狙击箭", "燃烧路径"}));
    // Stage 0 adds no stage skill, so these five come from the hero levels alone.
    initRogueSkill(0, [](std::string_view) { return 8; });
    EXPECT_EQ(skillNames(), (std::vector<std::string>{"反击", "传送", "暗夜之刃", "白牛击退", "毒爆喷射"}));
    EXPECT_EQ(pickPools().rogueSuperSkillList.size(), 5u);

    // Two independent sources: stage 5 gives the first item and Hero_003 at level 5 gives the
    // second. With stage 4 and no hero levels both fall away.
    initRogueItem(5, [](std::string_view hero) { return hero == "Hero_003" ? 5 : 1; });
    EXPECT_EQ(pickPools().rogueItemList, (std::vector<std::string>{"狙击箭击杀刷新", "治疗加护盾"}));
    initRogueItem(4, {});
    EXPECT_TRUE(pickPools().rogueItemList.empty());
}

TEST(PickPools, UnlocksWithoutAnItemShowTheirId)
{
    const auto& unlocks = levelUpUnlocks();
    ASSERT_EQ(unlocks.size(), 7u);
    EXPECT_EQ(unlocks[0].items.size(), 3u);
    // No catalogue holds this id, so the view falls back to the id as its name, the empty frame
    // and blank info and icon.
    auto missing = unlockView(unlocks[2].items.at(0));
    EXPECT_EQ(missing.name, "陷阱增量伤害");
    EXPECT_EQ(missing.framePath, "0UI/Fight/#通用弹窗/item_empty");
    EXPECT_TRUE(missing.info.empty());
    EXPECT_TRUE(missing.iconPath.empty());
    EXPECT_EQ(unlockView(unlocks[1].items.at(0)).name, "火焰冲击");
    // The Type decides where the name is looked up. This one goes to the items, where the id 治疗加护盾
    // carries the display name 生命护盾.
    EXPECT_EQ(unlockView({.Name = "治疗加护盾", .Type = "肉鸽进阶"}).name, "生命护盾");
}

struct StrengthCase {
    std::string_view slot;
    int level;
    std::string_view sum;
    std::string_view next;
};

TEST(GearStrengthening, BandsAddUpWithoutAnExtraAboveFifty)
{
    // sum is the total at a level and next is what one more level adds. For 护甲 the first ten
    // levels add 5 each, the next ten 10 and the next ten 15, so level 21 is 50 + 100 + 15 = 165.
    // From level 41 each adds 40, and level 51 is no exception: 550 + 11 * 40 = 990.
    const std::array<StrengthCase, 12> cases = {{
        {"护甲", 0, "0", "5"},
        {"护甲", 10, "50", "10"},
        {"护甲", 11, "60", "10"},
        {"护甲", 21, "165", "15"},
        {"护甲", 40, "550", "40"},
        {"护甲", 51, "990", "40"},
        {"主手", 50, "190", "8"},
        {"副手", 9, "9", "1"},
        {"鞋", 3, "0.3", "0.1"},
        {"戒指", 9, "0.9", "0.1"},
        {"戒指", 45, "12.5", "0.5"},
        {"鞋", 40, "10", "0.5"},
    }};
    for (const auto& c : cases) {
        auto value = strengthValue(c.slot, c.level);
        EXPECT_EQ(strengthText(value.SumValue), c.sum) << c.slot << " " << c.level;
        EXPECT_EQ(strengthText(value.addVlue), c.next) << c.slot << " " << c.level;
        // Ties neighbouring levels together, so a band edge that is off by one fails here. The
        // comparison allows for rounding because steps such as 0.1 have no exact float value.
        EXPECT_FLOAT_EQ(strengthValue(c.slot, c.level + 1).SumValue, value.SumValue + value.addVlue);
    }
    EXPECT_EQ(strengthValue("项链", 20).SumValue, 20.0f);
    EXPECT_EQ(strengthValue("项链", 20).addVlue, 1.0f);
    PlayerGear levels;
    levels.Gear身体StrengLv = 21;
    levels.Gear首饰StrengLv = 9;
    // The slot picks the level field: 护甲 reads the body level, 戒指 the jewellery one. 护腿 was left
    // at its default level, so its next step is the first one, 5. 项链 yields zero for both numbers
    // when read from the player's gear, though strengthValue itself knows the slot.
    EXPECT_EQ(equippedStrengthValue("护甲", levels).SumValue, 165.0f);
    EXPECT_EQ(strengthText(equippedStrengthValue("戒指", levels).SumValue), "0.9");
    EXPECT_EQ(equippedStrengthValue("护腿", levels).addVlue, 5.0f);
    EXPECT_EQ(equippedStrengthValue("项链", levels).SumValue, 0.0f);
    EXPECT_EQ(equippedStrengthValue("项链", levels).addVlue, 0.0f);
    EXPECT_EQ(strengthLevelField("主手"), "Gear武器StrengLv");
    EXPECT_EQ(strengthLevelField("戒指"), "Gear首饰StrengLv");
}

struct AttributeCase {
    int tier;
    ItemRarity rarity;
    int value;
    int result;
};

TEST(GearRolls, MainHandScalesByTierAndRarity)
{
    // The factor depends on tier and rarity together: Red at tier 8 turns 50 into 540, a factor of
    // 10.8, while Uncommon at the same tier leaves 50 as it is. Results are whole numbers.
    const std::array<AttributeCase, 6> cases = {{
        {1, ItemRarity::Rare, 20, 24},
        {1, ItemRarity::Legendary, 15, 28},
        {5, ItemRarity::Epic, 15, 67},
        {8, ItemRarity::Red, 50, 540},
        {8, ItemRarity::Uncommon, 50, 50},
        {3, ItemRarity::Common, 7, 7},
    }};
    for (const auto& c : cases) {
        Gear gear;
        gear.tierNo = c.tier;
        gear.itemRarity = c.rarity;
        EXPECT_EQ(scaledAttribute(c.value, gear), c.result) << c.tier << " " << c.value;
    }
}

int attributesSet(const Gear& gear)
{
    int set = 0;
    for (int value : {gear.团队生命, gear.团队攻击, gear.团队物理抵抗, gear.团队魔法抵抗, gear.战士生命, gear.战士攻击,
                      gear.刺客生命, gear.刺客攻击, gear.法师生命, gear.法师攻击, gear.辅助生命, gear.辅助攻击,
                      gear.射手生命, gear.射手攻击})
        set += value > 0 ? 1 : 0;
    return set;
}

TEST(GearRolls, PiecesRollWithinTheirSlots)
{
    std::set<int> extraTotemCounts;
    // A fixed seed makes the 400 rounds repeatable. The checks on sets after the loop need that
    // many rolls to meet every rarity and both totem counts.
    rng().seed(5);
    std::set<ItemRarity> rarities;
    for (int i = 0; i < 400; ++i) {
        auto shoe = createGear("鞋3");
        ASSERT_TRUE(shoe);
        rarities.insert(shoe->itemRarity);
        EXPECT_EQ(shoe->团队生命 + shoe->团队攻击, 0);
        EXPECT_GE(shoe->团队物理抵抗, 2);
        EXPECT_LE(shoe->团队物理抵抗, 5);
        auto ring = createGear("戒指1");
        EXPECT_EQ(ring->团队物理抵抗 + ring->团队魔法抵抗, 0);
        EXPECT_GE(ring->团队生命, 30);
        auto hand = createGear("主手8");
        if (hand->itemRarity == ItemRarity::Red) {
            // These bounds are base rolls of 20 and 50 times the factor 10.8 that the previous
            // test shows for a Red piece of tier 8.
            EXPECT_GE(hand->团队生命, 216);
            EXPECT_LE(hand->团队生命, 540);
        }
        auto totem = createGear("图腾_鞋");
        EXPECT_EQ(totem->itemRarity, ItemRarity::Uncommon);
        EXPECT_EQ(attributesSet(*totem), 1);
        auto extra = createTotem("图腾_腿");
        // createGear gives a totem one attribute, while createTotem may give it one or two; the
        // set after the loop proves that both counts occur.
        EXPECT_EQ(extra->itemRarity, ItemRarity::Uncommon);
        extraTotemCounts.insert(attributesSet(*extra));
    }
    EXPECT_EQ(extraTotemCounts, (std::set<int>{1, 2}));
    EXPECT_FALSE(createTotem("图腾_头"));
    // Exact equality also proves that Common is never rolled for the shoes.
    EXPECT_EQ(rarities, (std::set<ItemRarity>{ItemRarity::Uncommon, ItemRarity::Rare, ItemRarity::Epic,
                                              ItemRarity::Legendary, ItemRarity::Red}));
    // With false the piece keeps a fixed rarity and gets no attributes, but still its own uuid of
    // 36 characters, the usual text form with four hyphens.
    auto plain = createGear("护甲6", false);
    EXPECT_EQ(plain->itemRarity, ItemRarity::Epic);
    EXPECT_EQ(plain->团队生命, 0);
    EXPECT_NE(plain->uuid, createGear("护甲6", false)->uuid);
    EXPECT_EQ(plain->uuid.size(), 36u);
    EXPECT_EQ(plain->iconPath, "0UI/GearItem/eq602");
    EXPECT_EQ(findGear("图腾_戒指")->UseType, "项链");
    EXPECT_FALSE(createGear("主手9"));
}

// Keeps the badges in memory, and leaves the set public so that a test can look at what was
// marked.
class Badges : public DropBadges {
public:
    bool isUnseen(std::string_view badgeId) const override { return !seen.contains(std::string(badgeId)); }
    void markSeen(std::string_view badgeId) override { seen.insert(std::string(badgeId)); }
    std::set<std::string> seen;
};

struct DropSummary {
    std::string id;
    int count;
    int per;
    bool operator==(const DropSummary&) const = default;
};

std::vector<DropSummary> summary(const std::vector<BossDropItem>& drops)
{
    std::vector<DropSummary> result;
    // A drop without an item gets an empty id, so it still takes its place in the comparison
    // instead of crashing the test.
    for (const auto& drop : drops)
        result.push_back({drop.item ? drop.item->id : "", drop.dropCount, drop.dropPer});
    return result;
}

TEST(StageDrops, FirstWinBonusesArePaidOnce)
{
    Badges badges;
    // A preview shows the first-win drops but must not mark the badge, or the real win after it
    // would pay the smaller repeat amount. The win marks it, so the second win drops from 10
    // scrolls to 1.
    EXPECT_EQ(summary(previewStageDrops(1, badges)), (std::vector<DropSummary>{{"升级卷轴", 10, 100}}));
    EXPECT_TRUE(badges.seen.empty());
    EXPECT_EQ(summary(winStageDrops(1, badges)), (std::vector<DropSummary>{{"升级卷轴", 10, 100}}));
    EXPECT_EQ(summary(winStageDrops(1, badges)), (std::vector<DropSummary>{{"升级卷轴", 1, 100}}));
    winStageDrops(2, badges);
    EXPECT_EQ(summary(winStageDrops(2, badges)), (std::vector<DropSummary>{{"辅助升级书", 1, 100}}));
    // Here the bonus is a drop of its own, so the repeat win has one entry fewer.
    EXPECT_EQ(winStageDrops(12, badges).size(), 4u);
    EXPECT_EQ(winStageDrops(12, badges).size(), 3u);
    EXPECT_EQ(summary(winStageDrops(19, badges)), (std::vector<DropSummary>{{"钻石", 50, 12},
                                                                            {"金币", 120, 100},
                                                                            {"金币", 100, 20},
                                                                            {"金币", 100, 20},
                                                                            {"金币", 100, 20},
                                                                            {"升级卷轴", 5, 100},
                                                                            {"升级卷轴", 2, 50},
                                                                            {"升级卷轴", 2, 50}}));
    EXPECT_EQ(winStageDrops(21, badges).size(), 9u);
    EXPECT_EQ(winStageDrops(21, badges).size(), 8u);
    auto last = summary(winStageDrops(42, badges));
    EXPECT_EQ(last.at(1), (DropSummary{"金币", 260, 100}));
    EXPECT_EQ(last.at(2), (DropSummary{"金币", 240, 20}));
    EXPECT_EQ(last.at(5), (DropSummary{"升级卷轴", 12, 100}));
    EXPECT_EQ(last.back(), (DropSummary{"升级卷轴", 20, 100}));
    // Stage 3 has not been won up to this point. The check has to stay above the loop, which wins
    // every stage.
    EXPECT_FALSE(badges.seen.contains("DropStage3"));
    for (int stage = 1; stage <= 42; ++stage) {
        for (const auto& drop : winStageDrops(stage, badges))
            EXPECT_FALSE(drop.isEmpty()) << stage;
    }
}

TEST(TalentGrants, ListsAreFreshCopies)
{
    auto tournament = tournamentEvolutions();
    // Asserted first, because back() on an empty vector is undefined.
    ASSERT_EQ(tournament.size(), 8u);
    EXPECT_EQ(tournament.back().heroNameEnum, "羽毛印第安");
    EXPECT_EQ(tournament.back().evolutionIndex, 2);
    tournament.clear();
    EXPECT_EQ(tournamentEvolutions().size(), 8u);
    auto ladder = ladderEvolutions();
    ASSERT_EQ(ladder.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(ladder, [](const EvolutionInfo& e) { return e.evolutionIndex == 1; }));
}

TEST(UnlockDraws, EachDrawTakesAnUnownedOneUntilNoneIsLeft)
{
    const std::set<std::string> heroes = {"月骑", "白牛", "猛犸", "骷髅王", "木乃伊", "白忍者", "美杜莎"};
    const std::set<std::string> groups = {"FM红恶魔", "FM小法师", "FM冰棘兽", "FM骷髅", "FM白虎"};
    PlayerHasHeros owned;
    owned.hasMengMa = true;
    owned.hasFM_KuLou = true;
    // Each set starts with the one already owned, so drawing it again would fail the insert. The
    // loops therefore run one time fewer than the pool has names: six heroes and four groups.
    std::set<std::string> drawnHeroes = {"猛犸"};
    std::set<std::string> drawnGroups = {"FM骷髅"};
    for (std::size_t i = 1; i < heroes.size(); ++i)
        EXPECT_TRUE(drawnHeroes.insert(drawNewHero(owned)).second);
    for (std::size_t i = 1; i < groups.size(); ++i)
        EXPECT_TRUE(drawnGroups.insert(drawNewGroup(owned)).second);
    EXPECT_EQ(drawnHeroes, heroes);
    EXPECT_EQ(drawnGroups, groups);
    // With the pool used up, a further draw returns the nothingLeft marker instead of repeating a
    // name.
    EXPECT_EQ(drawNewHero(owned), nothingLeft);
    EXPECT_EQ(drawNewGroup(owned), nothingLeft);
    EXPECT_TRUE(owned.hasYueWei && owned.hasFM_BaiHu && owned.hasFM_BaiNiu);
    // Neither draw may set this flag, even when both pools are empty.
    EXPECT_FALSE(owned.hasBaiMao);
}

} // namespace
} // namespace zorvak
