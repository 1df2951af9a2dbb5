/*
 * Matches a hero's cards against a fixed list of two- and three-card recipes. kRecipes is the
 * single source: the fusion search walks it from the front, and buildTable rearranges it once into
 * the order the panel shows. CheckRongHe and CreateRongHe each run the same search, so for the
 * same cards the ingredients of one belong to the product of the other. Both only read the list
 * they are given; taking the used cards away is left to the caller.
 */
#include "game/skills/fusion/recipes/fusion_recipes.h"

#include "game/core/catalogue/card_catalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

namespace zorvak {
namespace {

constexpr int kIngredientLevel = 2;

struct Recipe {
    /// Table order (what the panel lists) and fusion priority (1 is tried first).
    int tableOrder;
    // The search goes by position in kRecipes and does not read this number, so entries must stand
    // in ascending priority for it to hold true.
    int priority;
    /// The ingredients in the order fusion returns them.
    std::array<std::string_view, 3> ingredients;
    std::string_view product;
    // Only 融合_雷云, the one recipe with three ingredients, sets another level: 3.
    int productLevel = 2;

    // A two-card recipe leaves the third slot empty, and that alone tells the two sizes apart. The
    // span points into this recipe, so it must not outlive it.
    std::span<const std::string_view> names() const
    {
        const auto count = ingredients[2].empty() ? 2 : 3;
        return {ingredients.data(), static_cast<std::size_t>(count)};
    }
};

// The table lists each recipe's ingredients in its own order; fusion returns them in priority order, which differs
// for six recipes. Both orders are kept here.
struct TableOrder {
    // Matches the recipe with the same tableOrder. The names must be that recipe's own in another
    // order, because buildTable takes these in place of the recipe's but keeps the recipe's count.
    int tableOrder;
    std::array<std::string_view, 3> ingredients;
};

// clang-format off
constexpr std::array kRecipes{
    Recipe{.tableOrder = 19, .priority = 1, .ingredients = {"毒爆喷射", "弹弹乐"}, .product = "融合_弹弹乐_毒爆"},
    Recipe{.tableOrder = 18, .priority = 2, .ingredients = {"野蛮冲撞", "热烈"}, .product = "融合_野蛮_热烈"},
    Recipe{.tableOrder = 17, .priority = 3, .ingredients = {"传送", "旋风斩"}, .product = "融合_旋风斩传送"},
    Recipe{.tableOrder = 16, .priority = 4, .ingredients = {"刚毅", "召唤豪猪"}, .product = "融合_召唤厚血豪猪"},
    Recipe{.tableOrder = 15, .priority = 5, .ingredients = {"传送", "嘲讽"}, .product = "融合_闪烁嘲讽"},
    Recipe{.tableOrder = 2, .priority = 6, .ingredients = {"魔药", "魔法盾"}, .product = "融合_自愈盾"},
    Recipe{.tableOrder = 3, .priority = 7, .ingredients = {"精钢头盔", "护盾"}, .product = "融合_头盔护盾"},
    Recipe{.tableOrder = 4, .priority = 8, .ingredients = {"雷击", "雷击", "吹风"}, .product = "融合_雷云", .productLevel = 3},
    Recipe{.tableOrder = 5, .priority = 9, .ingredients = {"嗜血", "热烈"}, .product = "吸血剑"},
    Recipe{.tableOrder = 6, .priority = 10, .ingredients = {"雷击", "治疗"}, .product = "融合_雷击治疗"},
    Recipe{.tableOrder = 7, .priority = 11, .ingredients = {"蝙蝠狂潮", "嗜血"}, .product = "融合_吸血蝙蝠"},
    Recipe{.tableOrder = 8, .priority = 12, .ingredients = {"火焰冲击", "地雷"}, .product = "手抛地雷"},
    Recipe{.tableOrder = 9, .priority = 13, .ingredients = {"传送", "蝙蝠狂潮"}, .product = "融合_传送蝙蝠"},
    Recipe{.tableOrder = 10, .priority = 14, .ingredients = {"反击", "嗜血"}, .product = "融合_嗜血反击"},
    Recipe{.tableOrder = 11, .priority = 15, .ingredients = {"传送", "热血"}, .product = "融合_传送热血"},
    Recipe{.tableOrder = 1, .priority = 16, .ingredients = {"嘲讽", "反击"}, .product = "融合_嘲讽反击"},
    Recipe{.tableOrder = 12, .priority = 17, .ingredients = {"刚毅", "反击"}, .product = "融合_刚毅反击"},
    Recipe{.tableOrder = 13, .priority = 18, .ingredients = {"燃烧路径", "火圈"}, .product = "融合_燃烧火焰击"},
    Recipe{.tableOrder = 14, .priority = 19, .ingredients = {"陷阱", "串串香"}, .product = "融合_飞刀陷阱"},
};

/// Where the table's order of ingredients differs from the order fusion returns them.
constexpr std::array kTableIngredients{
    TableOrder{.tableOrder = 3, .ingredients = {"护盾", "精钢头盔"}},
    TableOrder{.tableOrder = 7, .ingredients = {"嗜血", "蝙蝠狂潮"}},
    TableOrder{.tableOrder = 9, .ingredients = {"蝙蝠狂潮", "传送"}},
    TableOrder{.tableOrder = 10, .ingredients = {"嗜血", "反击"}},
    TableOrder{.tableOrder = 14, .ingredients = {"串串香", "陷阱"}},
};
// clang-format on

std::vector<RongHeRec> buildTable()
{
    // Sized in advance so that each recipe can go straight to its slot, index tableOrder - 1: the
    // first entry, with tableOrder 19, lands at 18. The numbers must therefore run from 1 to the
    // recipe count without gaps or repeats. A repeat would pile two ingredient lists into one
    // entry and leave another blank, and a larger number would write past the end.
    std::vector<RongHeRec> table(kRecipes.size());
    for (const Recipe& recipe : kRecipes) {
        RongHeRec& rec = table[static_cast<std::size_t>(recipe.tableOrder - 1)];
        auto names = recipe.names();
        auto reordered = std::ranges::find(kTableIngredients, recipe.tableOrder, &TableOrder::tableOrder);
        if (reordered != kTableIngredients.end())
            names = {reordered->ingredients.data(), names.size()};
        for (std::string_view name : names)
            rec.recipeItems.push_back({.skillName = std::string(name), .skillLV = kIngredientLevel});
        rec.yieldItem = {.skillName = std::string(recipe.product), .skillLV = recipe.productLevel};
    }
    return table;
}

/// How many level-2 cards of each name the list holds.
std::map<std::string, int, std::less<>> levelTwoCounts(const std::vector<SkillCard>& cards)
{
    // std::less<> lets canMake look names up by string_view without building a string each time.
    std::map<std::string, int, std::less<>> counts;
    for (const SkillCard& card : cards)
        if (card.CardLv == kIngredientLevel)
            ++counts[card.CardName];
    return counts;
}

// Counts how often the recipe itself uses a name, so a repeated ingredient needs as many cards.
// 融合_雷云 uses 雷击 twice: one 雷击 and one 吹风 fail, since 1 is less than 2. For other recipes one card
// of each name will do.
bool canMake(const Recipe& recipe, const std::map<std::string, int, std::less<>>& counts)
{
    return std::ranges::all_of(recipe.names(), [&](std::string_view name) {
        const auto needed = std::ranges::count(recipe.names(), name);
        auto found = counts.find(name);
        return found != counts.end() && found->second >= needed;
    });
}

// When cards fit several recipes the earlier entry wins: level-2 传送, 嘲讽 and 反击 give 融合_闪烁嘲讽
// (priority 5), not 融合_嘲讽反击 (priority 16). The pointer leads into the constant array, so it stays
// valid.
const Recipe* firstRecipe(const std::vector<SkillCard>& cards)
{
    const auto counts = levelTwoCounts(cards);
    for (const Recipe& recipe : kRecipes)
        if (canMake(recipe, counts))
            return &recipe;
    return nullptr;
}

} // namespace

bool RongHeRec::isInMyRes(const SkillCard& skillCard) const
{
    return std::ranges::any_of(recipeItems, [&](const RongHeRecItem& item) {
        return item.skillName == skillCard.CardName && item.skillLV == skillCard.CardLv;
    });
}

void RongHeRecMan::Init()
{
    rongHeRecs();
}

const std::vector<RongHeRec>& RongHeRecMan::rongHeRecs()
{
    // The language runs this initialisation once, even if several threads arrive together, and
    // references to the table stay good until the program shuts down.
    static const std::vector<RongHeRec> table = buildTable();
    return table;
}

bool RongHeRecMan::CheckSkill(std::string_view skillName, int /*lv*/)
{
    return std::ranges::any_of(rongHeRecs(), [&](const RongHeRec& rec) {
        return std::ranges::any_of(rec.recipeItems,
                                   [&](const RongHeRecItem& item) { return item.skillName == skillName; });
    });
}

// Holds one entry per card needed, repeats included: 融合_雷云 yields 雷击 twice and 吹风 once.
std::vector<SkillCard> RongHeComm::CheckRongHe(const std::vector<SkillCard>& cardList)
{
    std::vector<SkillCard> ingredients;
    if (const Recipe* recipe = firstRecipe(cardList))
        for (std::string_view name : recipe->names())
            ingredients.push_back(SkillCard{.CardName = std::string(name), .CardLv = kIngredientLevel});
    return ingredients;
}

std::shared_ptr<SkillCard> RongHeComm::CreateRongHe(const std::vector<SkillCard>& cardList)
{
    const Recipe* recipe = firstRecipe(cardList);
    if (!recipe)
        return nullptr;
    // The lookup result is used directly, so each product in kRecipes must have an entry in the
    // card catalogue. The recipe's level then replaces the one the new card came with.
    std::shared_ptr<SkillCard> product = findCardModel(recipe->product)->ToSkillCard();
    product->CardLv = recipe->productLevel;
    return product;
}

} // namespace zorvak
