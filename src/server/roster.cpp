#include "server/roster.h"

#include <algorithm>
#include <array>

namespace zorvak::server {
namespace {

constexpr std::array lineupHeroTable = {
    RosterHero{.name = "Hero_001", .firstCard = "反击", .secondCard = "刚毅"},
    RosterHero{.name = "Hero_002", .firstCard = "旋风斩", .secondCard = "传送"},
    RosterHero{.name = "Hero_003", .firstCard = "治疗", .secondCard = "吹风"},
    RosterHero{.name = "Hero_004", .firstCard = "弹弹乐", .secondCard = "暗夜之刃"},
    RosterHero{.name = "Hero_005", .firstCard = "火焰冲击", .secondCard = "火圈"},
    RosterHero{.name = "Hero_006", .firstCard = "野蛮冲撞", .secondCard = "白牛击退"},
    RosterHero{.name = "Hero_007", .firstCard = "缠绕水洼", .secondCard = "毒爆喷射"},
    RosterHero{.name = "Hero_008", .firstCard = "雷击", .secondCard = "护盾"},
    RosterHero{.name = "Hero_009", .firstCard = "白牛击退", .secondCard = "狙击箭"},
    RosterHero{.name = "Hero_010", .firstCard = "陷阱", .secondCard = "串串香"},
    RosterHero{.name = "Hero_011", .firstCard = "燃烧路径", .secondCard = "刚毅"},
    RosterHero{.name = "Hero_014", .firstCard = "隐匿", .secondCard = "传送"},
};

constexpr std::array shopCardTable = {
    RosterCard{.name = "热烈", .price = 3.5f, .maxLevel = 3},
    RosterCard{.name = "嗜血", .price = 3.5f, .maxLevel = 3},
    RosterCard{.name = "刚毅", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "魔药", .price = 2.5f, .maxLevel = 3},
    RosterCard{.name = "白牛击退", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "毛皮帽", .price = 4.0f, .maxLevel = 2},
    RosterCard{.name = "魔法盾", .price = 4.0f, .maxLevel = 2},
    RosterCard{.name = "精钢头盔", .price = 4.0f, .maxLevel = 2},
    RosterCard{.name = "晕锤", .price = 4.0f, .maxLevel = 2},
    RosterCard{.name = "幽魂形态", .price = 4.0f, .maxLevel = 3},
    RosterCard{.name = "雷霆风暴", .price = 4.0f, .maxLevel = 3},
    RosterCard{.name = "雷击", .price = 2.8f, .maxLevel = 3},
    RosterCard{.name = "巨力冲刺", .price = 3.5f, .maxLevel = 3},
    RosterCard{.name = "足球踢", .price = 3.5f, .maxLevel = 3},
    RosterCard{.name = "反击", .price = 3.5f, .maxLevel = 3},
    RosterCard{.name = "燃烧路径", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "蝙蝠狂潮", .price = 4.6f, .maxLevel = 3},
    RosterCard{.name = "火焰冲击", .price = 2.0f, .maxLevel = 3},
    RosterCard{.name = "串串香", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "传送", .price = 2.6f, .maxLevel = 3},
    RosterCard{.name = "地雷", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "隐匿", .price = 4.0f, .maxLevel = 3},
    RosterCard{.name = "火圈", .price = 4.0f, .maxLevel = 3},
    RosterCard{.name = "治疗", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "毒爆喷射", .price = 3.2f, .maxLevel = 3},
    RosterCard{.name = "旋风斩", .price = 4.6f, .maxLevel = 3},
    RosterCard{.name = "野蛮冲撞", .price = 4.0f, .maxLevel = 3},
    RosterCard{.name = "弹弹乐", .price = 3.8f, .maxLevel = 3},
    RosterCard{.name = "斯文锤子", .price = 3.8f, .maxLevel = 3},
    RosterCard{.name = "地裂波", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "召唤动物", .price = 3.6f, .maxLevel = 3},
    RosterCard{.name = "召唤豪猪", .price = 5.0f, .maxLevel = 3},
    RosterCard{.name = "嘲讽", .price = 4.0f, .maxLevel = 3},
    RosterCard{.name = "缠绕水洼", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "暗夜之刃", .price = 3.6f, .maxLevel = 3},
    RosterCard{.name = "陷阱", .price = 3.5f, .maxLevel = 3},
    RosterCard{.name = "吹风", .price = 3.5f, .maxLevel = 3},
    RosterCard{.name = "抽卡", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "狙击箭", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "钩子", .price = 3.0f, .maxLevel = 3},
    RosterCard{.name = "凤凰重生", .price = 20.0f, .maxLevel = 3},
    RosterCard{.name = "护盾", .price = 3.0f, .maxLevel = 3},
};

// The recipe of 融合_传送热血 is missing: one of its cards does not exist, so no hero ever holds it.
constexpr std::array fusionRecipeTable = {
    FusionRecipe{.first = "毒爆喷射", .second = "弹弹乐", .product = "融合_弹弹乐_毒爆", .productLevel = 2},
    FusionRecipe{.first = "野蛮冲撞", .second = "热烈", .product = "融合_野蛮_热烈", .productLevel = 2},
    FusionRecipe{.first = "传送", .second = "旋风斩", .product = "融合_旋风斩传送", .productLevel = 2},
    FusionRecipe{.first = "刚毅", .second = "召唤豪猪", .product = "融合_召唤厚血豪猪", .productLevel = 2},
    FusionRecipe{.first = "传送", .second = "嘲讽", .product = "融合_闪烁嘲讽", .productLevel = 2},
    FusionRecipe{.first = "魔药", .second = "魔法盾", .product = "融合_自愈盾", .productLevel = 2},
    FusionRecipe{.first = "精钢头盔", .second = "护盾", .product = "融合_头盔护盾", .productLevel = 2},
    FusionRecipe{.first = "雷击", .second = "雷击", .third = "吹风", .product = "融合_雷云", .productLevel = 3},
    FusionRecipe{.first = "嗜血", .second = "热烈", .product = "吸血剑", .productLevel = 2},
    FusionRecipe{.first = "雷击", .second = "治疗", .product = "融合_雷击治疗", .productLevel = 2},
    FusionRecipe{.first = "蝙蝠狂潮", .second = "嗜血", .product = "融合_吸血蝙蝠", .productLevel = 2},
    FusionRecipe{.first = "火焰冲击", .second = "地雷", .product = "手抛地雷", .productLevel = 2},
    FusionRecipe{.first = "传送", .second = "蝙蝠狂潮", .product = "融合_传送蝙蝠", .productLevel = 2},
    FusionRecipe{.first = "反击", .second = "嗜血", .product = "融合_嗜血反击", .productLevel = 2},
    FusionRecipe{.first = "嘲讽", .second = "反击", .product = "融合_嘲讽反击", .productLevel = 2},
    FusionRecipe{.first = "刚毅", .second = "反击", .product = "融合_刚毅反击", .productLevel = 2},
    FusionRecipe{.first = "燃烧路径", .second = "火圈", .product = "融合_燃烧火焰击", .productLevel = 2},
    FusionRecipe{.first = "陷阱", .second = "串串香", .product = "融合_飞刀陷阱", .productLevel = 2},
};

constexpr std::array<std::string_view, 32> fightableHeroNames = {
    "Hero_001",        "Hero_002",        "Hero_003",      "Hero_004",
    "Hero_005",        "Hero_006",        "Hero_007",      "Hero_008",
    "Hero_009",        "Hero_010",        "Hero_011",      "Hero_012",
    "Hero_013",        "Hero_014",        "Hero_015",      "Hero_016",
    "Mons_001",        "Mons_002",        "Mons_003",      "Mons_004",
    "Mons_005",        "Mons_006",        "怪物_哥布林",   "怪物_青蛙",
    "怪物_树人",       "怪物_鹿头怪",     "怪物_异性虫",   "怪物_异性蚊",
    "克系怪物_戳戳螺", "克系怪物_戳戳鱼", "克系怪物_绿虾", "克系怪物_远程亲亲虾",
};

// Cards that the shop does not sell but a line-up may hold.
constexpr std::array<std::string_view, 2> otherCardNames = {"召唤小熊", "融合_传送热血"};

template <class Table>
bool holds(const Table& table, std::string_view name)
{
    return std::find(table.begin(), table.end(), name) != table.end();
}

} // namespace

std::span<const RosterHero> lineupHeroes()
{
    return lineupHeroTable;
}

std::span<const RosterCard> shopCards()
{
    return shopCardTable;
}

std::span<const FusionRecipe> fusionRecipes()
{
    return fusionRecipeTable;
}

const RosterCard* findShopCard(std::string_view name)
{
    auto found = std::find_if(shopCardTable.begin(), shopCardTable.end(),
                              [&](const RosterCard& card) { return card.name == name; });
    return found == shopCardTable.end() ? nullptr : &*found;
}

bool isFightableHero(std::string_view name)
{
    return holds(fightableHeroNames, name);
}

bool isCatalogueCard(std::string_view name)
{
    auto isProduct = [&](const FusionRecipe& recipe) { return recipe.product == name; };
    return findShopCard(name) != nullptr || holds(otherCardNames, name) ||
           std::any_of(fusionRecipeTable.begin(), fusionRecipeTable.end(), isProduct);
}

} // namespace zorvak::server
