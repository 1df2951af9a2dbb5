/*
 * Fills the process-wide pools from fixed unlock tables and turns level unlocks into what the
 * player sees. `initRogueSkill` and `initRogueItem` each rebuild their part from scratch, so they
 * can be called repeatedly and in either order. `removeRogueSkill` changes the current free-skill
 * list, and the next `initRogueSkill` undoes that. Hero levels come in through the caller's
 * look-up.
 */
#include "game/data/pick_pools.h"

#include "game/core/catalogue/card_catalogue.h"
#include "game/data/item_catalogue.h"
#include "game/data/rarity_frame.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zorvak {

namespace {

// The bound is exclusive: `clearedAbove` 3 unlocks from the fourth cleared stage on.
struct StageUnlock {
    int clearedAbove;
    std::string_view skill;
};

// `levelAbove` is exclusive too: 6 unlocks at hero level 7.
struct HeroUnlock {
    std::string_view hero;
    int levelAbove;
    std::string_view skill;
    int cardLv = 1;
};

// Unlike the skill tables, these bounds are inclusive. An empty `hero` makes the row depend on the
// player's level; otherwise only the hero's level counts and `playerLvFrom` is not read.
struct ItemUnlock {
    std::string_view item;
    int playerLvFrom = 0;
    std::string_view hero = "";
    int heroLvFrom = 0;
};

struct LevelRow {
    int lv;
    std::vector<LVUnlockItem> items;
};

// clang-format off
constexpr std::array<StageUnlock, 6> stageUnlocks = {{
    {.clearedAbove = 3, .skill = "足球踢"},
    {.clearedAbove = 4, .skill = "斯文锤子"},
    {.clearedAbove = 6, .skill = "狙击箭"},
    {.clearedAbove = 7, .skill = "热烈"},
    {.clearedAbove = 9, .skill = "钩子"},
    {.clearedAbove = 10, .skill = "陷阱"},
}};

constexpr std::array<HeroUnlock, 11> heroUnlocks = {{
    {.hero = "Hero_001", .levelAbove = 6, .skill = "反击"},
    {.hero = "Hero_002", .levelAbove = 6, .skill = "传送"},
    {.hero = "Hero_003", .levelAbove = 8, .skill = "治疗"},
    {.hero = "Hero_004", .levelAbove = 6, .skill = "暗夜之刃"},
    {.hero = "Hero_006", .levelAbove = 6, .skill = "白牛击退"},
    {.hero = "Hero_007", .levelAbove = 6, .skill = "毒爆喷射"},
    {.hero = "Hero_008", .levelAbove = 8, .skill = "护盾"},
    {.hero = "Hero_009", .levelAbove = 8, .skill = "狙击箭"},
    {.hero = "Hero_010", .levelAbove = 8, .skill = "串串香"},
    {.hero = "Hero_011", .levelAbove = 8, .skill = "燃烧路径", .cardLv = 2},
    {.hero = "Hero_014", .levelAbove = 8, .skill = "隐匿"},
}};

constexpr std::array<std::string_view, 5> superSkills = {"融合_雷击治疗", "融合_燃烧火焰击", "融合_刚毅反击", "融合_吸血蝙蝠", "融合_弹弹乐_毒爆"};

constexpr std::array<ItemUnlock, 3> itemUnlocks = {{
    {.item = "狙击箭击杀刷新", .playerLvFrom = 5},
    {.item = "暗夜之刃三支箭", .hero = "Hero_004", .heroLvFrom = 6},
    {.item = "治疗加护盾", .hero = "Hero_003", .heroLvFrom = 5},
}};

// The levels have gaps, so a row's position is not its level: index 4 holds level 10. Look rows up
// by `lv`.
const std::array<LevelRow, 7> levelRows = {{
    {1, {{"钩子", "肉鸽技能"}, {"斯文锤子", "肉鸽技能"}, {"足球踢", "肉鸽技能"}}},
    {2, {{"火焰冲击", "肉鸽技能"}}},
    {3, {{"陷阱增量伤害", "肉鸽进阶"}}},
    {4, {{"陷阱增加数量", "肉鸽进阶"}}},
    {10, {{"凤凰重生", "肉鸽大招技能"}}},
    {15, {{"凤凰重生", "肉鸽技能"}}},
    {20, {{"凤凰重生", "肉鸽技能"}}},
}};
// clang-format on

constexpr std::string_view upgradeType = "肉鸽进阶";

bool reaches(const HeroLevelLookup& heroLevel, std::string_view hero, int level)
{
    // An empty `std::function` would throw when called, so a missing look-up counts as no record.
    // A hero without a record reaches no level, not even 0.
    auto owned = heroLevel ? heroLevel(hero) : std::nullopt;
    return owned && *owned >= level;
}

} // namespace

PickPools& pickPools()
{
    static PickPools pools;
    return pools;
}

void initRogueSkill(int clearedNormalStages, const HeroLevelLookup& heroLevel)
{
    // Built apart from the current list and swapped in by pointer, so holders of the old list are
    // not disturbed.
    auto skills = std::make_shared<std::vector<RogueSkill>>();
    for (const auto& unlock : stageUnlocks) {
        if (clearedNormalStages > unlock.clearedAbove)
            skills->push_back({.skillName = std::string(unlock.skill), .lv = 1});
    }
    // "狙击箭" stands in both tables, and duplicates are kept: with 7 stages cleared and Hero_009 at
    // level 9 it is in the pool twice.
    for (const auto& unlock : heroUnlocks) {
        if (reaches(heroLevel, unlock.hero, unlock.levelAbove + 1))
            skills->push_back({.skillName = std::string(unlock.skill), .lv = unlock.cardLv});
    }
    auto& pools = pickPools();
    pools.rogueSkillList = std::move(skills);
    // Unlike the free skills, this list is refilled in place, so references to its elements do not
    // survive a rebuild.
    pools.rogueSuperSkillList.clear();
    for (auto skill : superSkills)
        pools.rogueSuperSkillList.push_back({.skillName = std::string(skill), .lv = 1});
}

void removeRogueSkill(std::string_view skillName)
{
    // Edits the shared list itself: whoever holds the same pointer sees the removal. A skill that
    // is in twice keeps its second entry.
    auto& list = *pickPools().rogueSkillList;
    auto first = std::ranges::find(list, skillName, &RogueSkill::skillName);
    if (first != list.end())
        list.erase(first);
}

void initRogueItem(int playerLv, const HeroLevelLookup& heroLevel)
{
    auto& items = pickPools().rogueItemList;
    items.clear();
    // With player level 4, Hero_003 at level 5 and Hero_004 at level 5, only "治疗加护盾" is added.
    for (const auto& unlock : itemUnlocks) {
        bool byPlayer = unlock.hero.empty() && playerLv >= unlock.playerLvFrom;
        bool byHero = !unlock.hero.empty() && reaches(heroLevel, unlock.hero, unlock.heroLvFrom);
        if (byPlayer || byHero)
            items.emplace_back(unlock.item);
    }
}

const std::vector<LVUPInfo>& levelUpUnlocks()
{
    // Copied from the table once, on the first call; later calls return the same vector, so
    // references to it stay valid.
    static const std::vector<LVUPInfo> unlocks = [] {
        std::vector<LVUPInfo> rows;
        rows.reserve(std::size(levelRows));
        for (const auto& row : levelRows)
            rows.push_back({.lv = row.lv, .items = row.items});
        return rows;
    }();
    return unlocks;
}

UnlockView unlockView(const LVUnlockItem& unlock)
{
    // The type decides which catalogue is asked: "肉鸽进阶" names an item, every other type a card,
    // shown with its level 1 text and without a frame.
    if (unlock.Type != upgradeType) {
        auto card = findCardModel(unlock.Name);
        return {.name = card->CardNickName, .iconPath = card->IconPath, .framePath = {}, .info = card->lv1Info};
    }
    auto item = itemCatalogue().find(unlock.Name);
    if (!item)
        return {.name = unlock.Name, .iconPath = {}, .framePath = std::string(emptyFramePath), .info = {}};
    return {.name = item->name, .iconPath = item->iconPath, .framePath = framePathOf(*item), .info = item->info};
}

} // namespace zorvak
