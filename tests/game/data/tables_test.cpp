/*
 * Checks the data tables on their own and against each other. The catalogues of cards, units,
 * items and gear are the reference, and the cross-table tests follow each name used by stages,
 * chapters, chests, pools, unlocks and level-up texts back to them. A name that does not resolve
 * fails unless one of the two exception sets lists it, so new data needs either a record or a
 * deliberate entry there. Row counts and sample rows pin the content, which means that adding a
 * record calls for updating the expected numbers as well.
 */
#include "game/core/catalogue/card_catalogue.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/data/chapter_record.h"
#include "game/data/chest_catalogue.h"
#include "game/data/fixed_stage.h"
#include "game/data/gear_catalogue.h"
#include "game/data/hero_growth.h"
#include "game/data/icon_list.h"
#include "game/data/item_catalogue.h"
#include "game/data/pick_pools.h"
#include "game/data/pz_item.h"
#include "game/data/rarity_frame.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zorvak {
namespace {

// Names that the tables use but no catalogue holds, each on purpose: cards that fall back to 火焰冲击, drop ids that
// carry no item, upgrades the unlock list announces before they exist, a talent link that opens nothing.
const std::set<std::string, std::less<>> unknownCards = {"雷云", "石化", "战神盾牌"};
// The transparent std::less<> lets contains take a string_view directly, as expectDropResolves
// does.
const std::set<std::string, std::less<>> unknownItems = {
    "经验", "技能种子", "咖啡", "苹果", "榴莲", "橙子", "可乐", "陷阱增量伤害", "陷阱增加数量", "远程治疗"};

// Monsters and fixed heroes may be any unit that findUnitModel knows, but fixed groups must be
// footmen. Skills are checked with contains, since findCardModel answers an unknown name with the
// default card and would hide the gap.
void expectWaveResolves(const StageMonsterData& wave, const std::string& where)
{
    for (const auto& monster : wave.monsterList) {
        EXPECT_TRUE(findUnitModel(monster.MonsterName)) << where << " " << monster.MonsterName;
        for (const auto& skill : monster.skillList)
            EXPECT_TRUE(cardModels().contains(skill.SkillName) || unknownCards.contains(skill.SkillName))
                << where << " " << skill.SkillName;
    }
    for (const auto& name : wave.fixedGroupNamelist)
        EXPECT_TRUE(footmanModels().contains(name)) << where << " " << name;
    for (const auto& name : wave.fixedHeroNamelist)
        EXPECT_TRUE(findUnitModel(name)) << where << " " << name;
}

// The id is passed separately because an empty drop has no item left to name itself.
void expectDropResolves(const BossDropItem& drop, std::string_view id, const std::string& where)
{
    EXPECT_TRUE(!drop.isEmpty() || unknownItems.contains(id)) << where << " " << id;
}

// Units per wave in wave order; a vector compare then shows a lost or an extra wave as well as a
// wrong count.
std::vector<std::size_t> unitCounts(const std::vector<StageMonsterData>& waves)
{
    std::vector<std::size_t> counts;
    for (const auto& wave : waves)
        counts.push_back(wave.monsterList.size());
    return counts;
}

TEST(Catalogues, HoldTheirRows)
{
    EXPECT_EQ(cardModels().size(), 62u);
    EXPECT_EQ(normalCardNames().size(), 43u);
    EXPECT_EQ(poolCardNames().size(), 42u);
    EXPECT_EQ(normalCardNames().back(), "召唤小熊");
    EXPECT_EQ(heroModels().size(), 32u);
    EXPECT_EQ(footmanModels().size(), 8u);
    EXPECT_EQ(heroCollection().size(), 16u);
    EXPECT_EQ(monsterCollection().size(), 16u);
    EXPECT_EQ(itemCatalogue().size(), 68u);
    EXPECT_EQ(gearCatalogue().size(), 54u);
    EXPECT_FALSE(heroModels().contains("角斗士"));
    // findUnitModel reaches further than heroModels: 角斗士 is found although the hero table does not
    // hold it.
    EXPECT_TRUE(findUnitModel("角斗士"));
    // A card lookup never comes back empty here; an unknown name yields the default card.
    EXPECT_EQ(findCardModel("没有的卡")->SkillName, defaultCardName);

    auto helmet = findCardModel("精钢头盔");
    EXPECT_EQ(helmet->CardNickName, "钛钢盔");
    EXPECT_EQ(helmet->IconPath, "Icon/头盔");
    EXPECT_EQ(helmet->LvUpMax, 2);
    EXPECT_EQ(helmet->PrefabPath, "");
    EXPECT_EQ(cardTextClass("雷霆风暴"), "Skill_LeiJiFengBao");
    // The lookup name and the shown name are separate, so code must not search by CardName.
    EXPECT_EQ(findCardModel("眩晕锤")->CardName, "晕锤");
    // The escape is a Kangxi radical, not the ordinary character 玉 that looks the same. The two
    // compare unequal, and typing the name by hand would break the match.
    EXPECT_EQ(heroModels().find("Hero_015")->Nickname, "\u2F5F蛇");
    EXPECT_EQ(heroModels().find("Hero_001")->SkelUIPath, "0UI/Skel/UI/skelUI_001");
    EXPECT_EQ(footmanModels().find("FM脚男")->GroupSoldierCount, 6);
    EXPECT_EQ(footmanModels().find("FM白虎")->GroupSoldierCount, 4);
}

TEST(Catalogues, CardTextsComeFromTheTextSource)
{
    // The source is asked by skill class, not by card name, and nullopt means that it has no texts
    // for that class. Only one class is answered, so 护盾 must stay blank while 火焰冲击 is filled.
    fillCardTexts([](std::string_view skillClass) -> std::optional<CardTexts> {
        if (skillClass != "Skill_HuoYanChongJi")
            return std::nullopt;
        return CardTexts{.lv0Info = "零",
                         .lv1Info = "一",
                         .lv2Info = "二",
                         .lv3Info = "三",
                         .skillActionType = SkillActionType::主动,
                         .skillDemageType = DemageType::魔法};
    });
    auto fireball = findCardModel("火焰冲击");
    // The description shown is the level 1 text, and a card made from the model carries it along.
    EXPECT_EQ(fireball->CardDescription, "一");
    EXPECT_EQ(fireball->lv3Info, "三");
    EXPECT_EQ(fireball->skillDemageType, DemageType::魔法);
    EXPECT_EQ(fireball->ToSkillCard()->CardDescription, "一");
    EXPECT_EQ(findCardModel("护盾")->lv1Info, "");
    // The catalogue outlives this test, so the local source is replaced by an empty one before
    // leaving.
    fillCardTexts({});
}

TEST(CrossTables, ForestStagesParseAndResolve)
{
    for (int stage = 1; stage <= forestStageCount; ++stage) {
        auto built = forestStage(stage);
        ASSERT_TRUE(built);
        for (const auto& wave : built->waves) {
            expectWaveResolves(wave, "forest " + std::to_string(stage));
            EXPECT_FALSE(std::ranges::any_of(wave.monsterList, &MonsterInfo::isBoss));
        }
        // The last wave is marked as the end in each forest stage except the final one.
        EXPECT_EQ(built->waves.back().isEndStage, stage != forestStageCount);
    }
    EXPECT_EQ(unitCounts(forestStage(1)->waves), (std::vector<std::size_t>{6, 12, 19, 20}));
    EXPECT_EQ(unitCounts(forestStage(3)->waves), (std::vector<std::size_t>{6, 13, 20, 21, 21}));
    auto second = forestStage(2);
    EXPECT_EQ(second->StageGold, 25);
    EXPECT_EQ(second->StageEnergy, 40);
    EXPECT_EQ(second->CampName, "初始森林");
    EXPECT_EQ(forestStage(1)->waves[1].fixedHeroNamelist.size(), 3u);
    EXPECT_EQ(forestStage(1)->waves[1].教程Namelist.at(0), "角斗士登场");
    // Stage numbers start at 1; 0 and 12 lie outside and give an empty result. 地牢 is no campaign
    // stage either, though chapterTable below knows it.
    EXPECT_FALSE(forestStage(0));
    EXPECT_FALSE(forestStage(12));
    EXPECT_FALSE(campaignStage("地牢", 1));
    // Held in a variable because drops refers into it; a reference taken through the temporary
    // result would dangle on the next line.
    auto fourth = forestStage(4);
    const auto& drops = fourth->waves.back().bossDropItems;
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[0].item->id, "金币");
    // A drop may be empty and still keep its place in the list.
    EXPECT_TRUE(drops[1].isEmpty());
    auto eleventh = forestStage(11);
    const auto& squad = eleventh->waves.at(3).monsterList;
    EXPECT_EQ(std::ranges::count(squad, std::string("FM骷髅"), &MonsterInfo::MonsterName), 14);
}

TEST(CrossTables, OlderChaptersParseAndResolve)
{
    for (auto code : {"地牢", "枯木小亭", "鬼怪森林", "林中神社"}) {
        auto table = chapterTable(code, "简单", 1);
        ASSERT_TRUE(table) << code;
        for (const auto& [key, wave] : *table)
            expectWaveResolves(wave, std::string(code) + " " + key);
    }
    // For 地牢 the difficulty matters and 困难 has no table, whereas 鬼怪森林 below accepts a made-up
    // difficulty and level 0.
    EXPECT_FALSE(chapterTable("地牢", "困难", 1));
    EXPECT_FALSE(chapterTable("没有的章", "简单", 1));

    auto dungeon = chapterTable("地牢", "简单", 1);
    ASSERT_EQ(dungeon->size(), 5u);
    const auto& bossWave = dungeon->back().second.monsterList;
    EXPECT_TRUE(bossWave.front().isBoss);
    EXPECT_EQ(bossWave.back().ShowTime, 10.0f);
    EXPECT_EQ(bossWave.back().pos.x, -8.0f);

    auto haunted = chapterTable("鬼怪森林", "随便", 0);
    const auto& last = haunted->back().second.monsterList;
    EXPECT_EQ(last.at(last.size() - 2).ShowTime, 15.0f);
    EXPECT_TRUE(last.front().isBoss);
    EXPECT_FALSE(std::ranges::any_of(chapterTable("枯木小亭", "", 1)->back().second.monsterList, &MonsterInfo::isBoss));

    auto shrine = chapterTable("林中神社", "", 1);
    auto raised = chapterTable("林中神社", "", 3);
    ASSERT_EQ(shrine->size(), 4u);
    EXPECT_TRUE(shrine->back().second.isEndStage);
    EXPECT_TRUE(shrine->back().second.bossDropItems.empty());
    // The last argument raises every monster by its distance from 1: level 3 against level 1 gives
    // 2 more on each MonsterLv. The waves and their order must otherwise match, as the two tables
    // are walked side by side.
    for (std::size_t w = 0; w < shrine->size(); ++w) {
        const auto& base = (*shrine)[w].second.monsterList;
        const auto& high = (*raised)[w].second.monsterList;
        ASSERT_EQ(base.size(), high.size());
        for (std::size_t m = 0; m < base.size(); ++m)
            EXPECT_EQ(high[m].MonsterLv, base[m].MonsterLv + 2);
    }
}

TEST(CrossTables, DropsChestsPoolsAndGrowthResolve)
{
    for (int map = 1; map <= 14; ++map) {
        // Chests are found by the map number as text, and a map outside 1 to 14 gives a null
        // pointer, hence the assert before the pointer is used.
        const auto* chests = findChests(std::to_string(map));
        ASSERT_TRUE(chests);
        ASSERT_EQ(chests->size(), 3u);
        for (const auto& chest : *chests) {
            for (const auto& drop : chest->dropItems)
                EXPECT_FALSE(drop.isEmpty()) << chest->Id;
        }
    }
    EXPECT_EQ(findChests("0"), nullptr);
    EXPECT_EQ(findChests("15"), nullptr);
    EXPECT_EQ(findChests("1")->at(2)->dropItems.at(2).dropCount, 1000);
    EXPECT_EQ(findChests("3")->at(2)->dropItems.at(2).dropCount, 2000);
    EXPECT_EQ(findChests("9")->at(2)->dropItems.at(2).dropCount, 1500);
    // The number after the dash counts from 1, so index 2 holds chest 3.
    EXPECT_EQ(findChests("9")->at(2)->Id, "Chest9-3");
    for (const auto& drop : testChest().dropItems)
        EXPECT_FALSE(drop.isEmpty());

    auto shrine = shrineChapter();
    // The ids expected at each position. Only 金币 has an item; the others are in unknownItems, so
    // their drops may be empty.
    const std::array<std::string_view, 7> shrineIds = {"咖啡", "苹果", "榴莲", "橙子", "咖啡", "可乐", "金币"};
    for (std::size_t i = 0; i < shrineIds.size(); ++i)
        expectDropResolves(shrine.bossDropItems.at(i), shrineIds[i], "shrine");
    EXPECT_EQ(winLinesFor(shrine, 3).size(), 3u);
    EXPECT_TRUE(winLinesFor(shrine, 5).empty());

    // The pools are shared state left over from whichever test ran before, so they are rebuilt
    // here. Stage 99 and hero level 99 lie well past the values used elsewhere, to let in as many
    // entries as possible.
    initRogueSkill(99, [](std::string_view) { return 99; });
    initRogueItem(99, [](std::string_view) { return 99; });
    for (const auto& skill : *pickPools().rogueSkillList)
        EXPECT_TRUE(cardModels().contains(skill.skillName)) << skill.skillName;
    for (const auto& skill : pickPools().rogueSuperSkillList)
        EXPECT_TRUE(cardModels().contains(skill.skillName)) << skill.skillName;
    for (const auto& item : pickPools().rogueItemList)
        EXPECT_TRUE(itemCatalogue().contains(item)) << item;
    for (const auto& level : levelUpUnlocks()) {
        for (const auto& unlock : level.items) {
            // The Type chooses the catalogue: 肉鸽进阶 names an item, anything else a card.
            bool known =
                unlock.Type == "肉鸽进阶" ? itemCatalogue().contains(unlock.Name) : cardModels().contains(unlock.Name);
            EXPECT_TRUE(known || unknownItems.contains(unlock.Name)) << unlock.Name;
        }
    }
    // Names checked in addition to the keys of the three unit tables. One that occurs in both is
    // merely checked twice.
    std::vector<std::string> grown = {"鹿头人", "绿爪", "红毛剑客", "黑皮野猪", "白忍者", "白牛", "猛犸"};
    for (const auto* table : {&heroModels(), &footmanModels(), &lookupOnlyModels()}) {
        for (const auto& key : table->keys())
            grown.push_back(key);
    }
    constexpr std::string_view talentLink = "<link=天赋|";
    for (const auto& hero : grown) {
        auto names = heroSkillNames(hero);
        for (const auto& name : {names.skill1, names.skill2})
            EXPECT_TRUE(name.empty() || cardModels().contains(name)) << hero << " " << name;
        for (const auto& row : levelDescriptions(hero)) {
            // A description may hold several links, so the search resumes one byte after the last
            // hit until none is left. The id is the text between the prefix and the next '>':
            // <link=天赋|治疗加护盾> gives 治疗加护盾.
            for (auto link = row.Description.find(talentLink); link != std::string::npos;
                 link = row.Description.find(talentLink, link + 1)) {
                auto id = row.Description.substr(link + talentLink.size());
                id = id.substr(0, id.find('>'));
                EXPECT_TRUE(itemCatalogue().contains(id) || unknownItems.contains(id)) << hero << " " << id;
            }
        }
    }
}

TEST(CrossTables, EveryItemAndGearIconIsListedOnce)
{
    auto entries = itemIconEntries();
    std::set<std::string> paths;
    for (const auto& entry : entries) {
        // Fails on a repeated path, so the icon list must name an icon once even when several
        // items share it.
        EXPECT_TRUE(paths.insert(entry.path).second) << entry.path;
        EXPECT_FALSE(entry.name.empty()) << entry.path;
    }
    for (const auto& item : itemCatalogue().records())
        EXPECT_TRUE(paths.contains(item->iconPath)) << item->id;
    for (const auto& gear : gearCatalogue().records())
        EXPECT_TRUE(paths.contains(gear->iconPath)) << gear->id;
    // The cast relies on the rarities 1 to 5 being the ones with a coloured frame; the empty frame
    // is checked on its own.
    for (int rarity = 1; rarity <= 5; ++rarity)
        EXPECT_TRUE(paths.contains(colouredFramePath(static_cast<ItemRarity>(rarity))));
    EXPECT_TRUE(paths.contains(std::string(emptyFramePath)));
    EXPECT_TRUE(paths.contains("0UI/GearItem/eq806"));
    EXPECT_TRUE(paths.contains("0UI/Icon/b6"));
}

struct ItemCase {
    std::string_view id;
    std::string_view name;
    std::string_view bigType;
    ItemRarity rarity;
};

TEST(ItemCatalogue, RowsKeepTheirIdsNamesAndRarities)
{
    const std::array<ItemCase, 6> cases = {{
        {"逃跑", "逃跑", "天赋", ItemRarity::Legendary},
        {"战士升级书", "战士经验", "升级书", ItemRarity::Uncommon},
        {"矿料1", "矿料1", "黑铁石", ItemRarity::Uncommon},
        {"布1", "粗麻布", "", ItemRarity::Uncommon},
        {"强化石", "强化石", "强化石", ItemRarity::Rare},
        {"英雄碎片", "英雄碎片", "通用", ItemRarity::Legendary},
    }};
    for (const auto& c : cases) {
        auto item = findItem(c.id);
        ASSERT_TRUE(item) << c.id;
        EXPECT_EQ(item->name, c.name);
        EXPECT_EQ(item->bigType, c.bigType);
        EXPECT_EQ(item->itemRarity, c.rarity);
    }
    // Unlike cards, items have no fallback: an unknown id gives null, and callers have to expect
    // that.
    EXPECT_EQ(findItem("经验"), nullptr);
    EXPECT_EQ(findItem("野蛮冲撞金身")->memo, "金身冲撞,无畏控制!");
    EXPECT_TRUE(findItem("金币")->memo.empty());
    for (const auto& item : itemCatalogue().records()) {
        // A base price above zero marks a material, and a material must have an info text. Items
        // without a price may leave it blank.
        bool isMaterial = item->basePrice > 0;
        EXPECT_TRUE(!isMaterial || !item->info.empty()) << item->id;
    }
    // Rows keep their position, so inserting one before these shifts the keys and fails here.
    EXPECT_EQ(itemCatalogue().keyAt(25), "英雄碎片");
    EXPECT_EQ(itemCatalogue().keyAt(26), "矿料1");
    EXPECT_EQ(Item{}.itemRarity, ItemRarity::Common);
    // Three chests per map, numbered through: map 14, chest 3 is 13 * 3 + 3 = 42.
    EXPECT_EQ(chestClaimStage(1, 1), 1);
    EXPECT_EQ(chestClaimStage(14, 3), 42);
}

TEST(RarityFrames, GearAndItemsDifferOnCommon)
{
    Gear gear = Gear::makeScratch("主手1", "木槌", "", "0UI/GearItem/eq101");
    EXPECT_EQ(gear.bigType, "装备");
    // Common gear gets the empty frame, while an item, Common by default, gets no frame path at
    // all. NULL_ gives gear none either.
    EXPECT_EQ(framePathOf(gear), "0UI/Fight/#通用弹窗/item_empty");
    Item item;
    EXPECT_EQ(framePathOf(item), "");
    item.itemRarity = ItemRarity::Red;
    EXPECT_EQ(framePathOf(item), "0UI/Fight/#通用弹窗/item@5");
    gear.itemRarity = ItemRarity::NULL_;
    EXPECT_EQ(framePathOf(gear), "");
}

TEST(PZItems, FindByCode)
{
    ASSERT_EQ(pzItems().size(), 3u);
    // The code and the shown name differ: 经验 is displayed as 能量. The same code is unknown to
    // findItem, so the two lists are not interchangeable.
    const PZItem* energy = findPZItem("经验");
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->ItemName, "能量");
    EXPECT_EQ(energy->PlayItemType, "资源");
    EXPECT_EQ(findPZItem("技能种子")->Rare, 1);
    EXPECT_FALSE(findPZItem(""));
    EXPECT_FALSE(findPZItem("钻石"));
}

TEST(PZItems, RepeatedInitKeepsOneListAndResetRefills)
{
    std::string logged;
    // The sink captures a local string by reference, so it must be removed before the test
    // returns; a later log line would otherwise write to a dead object.
    setLogSink([&](LogLevel, std::string_view line) { logged += line; });
    setLogLevel(LogLevel::Info);
    resetPZItems();
    initPZItems();
    // The second init must add nothing and only log that the list is already there.
    initPZItems();
    setLogLevel(LogLevel::Warning);
    setLogSink({});
    EXPECT_EQ(pzItems().size(), 3u);
    EXPECT_NE(logged.find("物品已初始化，无需重复执行"), std::string::npos);

    resetPZItems();
    // There is no init call after the reset: the lookup itself has to refill the list.
    EXPECT_TRUE(findPZItem("金币"));
    EXPECT_EQ(pzItems().size(), 3u);
}

} // namespace
} // namespace zorvak
