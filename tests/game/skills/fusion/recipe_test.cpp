/*
 * Checks how a hand of cards is matched against the ordered recipe table. CheckRongHe picks the
 * ingredients of the first recipe the hand can fill, and CreateRongHe turns the same hand into the
 * product card, or null when nothing fits. Because the first match wins, the order of the table is
 * part of the behaviour and is tested together with its size.
 */
#include "game/skills/fusion/recipes/fusion_recipes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

std::vector<SkillCard> cards(std::initializer_list<std::pair<const char*, int>> named)
{
    std::vector<SkillCard> list;
    for (const auto& [name, level] : named)
        list.push_back(SkillCard{.CardName = name, .CardLv = level});
    return list;
}

// Keeps order and repeats, so a comparison also notices ingredients listed in the wrong order or a
// second copy that is missing.
std::vector<std::string> names(const std::vector<SkillCard>& list)
{
    std::vector<std::string> found;
    for (const SkillCard& card : list)
        found.push_back(card.CardName);
    return found;
}

TEST(RecipeTest, TheFirstRecipeByPriorityIsFused)
{
    // Ingredients are expected in the order of the recipe, not of the hand. An empty product
    // stands for a hand that fuses nothing, and its level is then not looked at.
    struct Case {
        std::vector<SkillCard> hand;
        std::vector<std::string> ingredients;
        std::string product;
        int level;
    };
    // Each ingredient has to be at level 2 exactly: a second 雷击 at level 1 spoils the three-card
    // recipe, and 火焰冲击 at level 3 is no substitute either. Cards the recipe does not use stay out
    // of the result.
    const Case cases[] = {
        {cards({{"嗜血", 2}, {"热烈", 2}, {"反击", 2}}), {"嗜血", "热烈"}, "吸血剑", 2},
        {cards({{"嗜血", 2}, {"热烈", 2}, {"野蛮冲撞", 2}}), {"野蛮冲撞", "热烈"}, "融合_野蛮_热烈", 2},
        {cards({{"雷击", 2}, {"吹风", 2}, {"雷击", 2}}), {"雷击", "雷击", "吹风"}, "融合_雷云", 3},
        {cards({{"雷击", 2}, {"治疗", 2}}), {"雷击", "治疗"}, "融合_雷击治疗", 2},
        {cards({{"雷击", 2}, {"雷击", 1}, {"吹风", 2}}), {}, "", 0},
        {cards({{"火焰冲击", 3}, {"地雷", 2}}), {}, "", 0},
        {cards({{"地雷", 2}, {"火焰冲击", 2}}), {"火焰冲击", "地雷"}, "手抛地雷", 2},
        {cards({{"护盾", 2}, {"精钢头盔", 2}}), {"精钢头盔", "护盾"}, "融合_头盔护盾", 2},
        {cards({{"传送", 2}, {"嘲讽", 2}, {"反击", 2}}), {"传送", "嘲讽"}, "融合_闪烁嘲讽", 2},
        {{}, {}, "", 0},
    };
    for (const Case& c : cases) {
        const auto ingredients = RongHeComm::CheckRongHe(c.hand);
        EXPECT_EQ(names(ingredients), c.ingredients) << c.product;
        for (const SkillCard& card : ingredients)
            EXPECT_EQ(card.CardLv, 2);
        const auto product = RongHeComm::CreateRongHe(c.hand);
        if (c.product.empty()) {
            EXPECT_EQ(product, nullptr);
            continue;
        }
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->CardName, c.product);
        EXPECT_EQ(product->CardLv, c.level);
        EXPECT_FALSE(product->CardID.empty());
        EXPECT_EQ(RongHeComm::CreateRongHe(ingredients)->CardName, c.product) << "the same from the ingredients";
    }
}

TEST(RecipeTest, TheTableListsNineteenRecipesInItsOwnOrder)
{
    const auto& table = RongHeRecMan::rongHeRecs();
    ASSERT_EQ(table.size(), 19u);
    EXPECT_EQ(table.front().yieldItem.skillName, "融合_嘲讽反击");
    EXPECT_EQ(table[3].recipeItems.size(), 3u);
    EXPECT_EQ(table[3].yieldItem.skillLV, 3);
    EXPECT_EQ(table[2].recipeItems.front().skillName, "护盾");
    EXPECT_EQ(table.back().yieldItem.skillName, "融合_弹弹乐_毒爆");
    int items = 0;
    for (const RongHeRec& rec : table)
        items += static_cast<int>(rec.recipeItems.size());
    // Nineteen recipes of two items would make 38. The recipe at index 3 has three, which gives
    // 39.
    EXPECT_EQ(items, 39);
}

TEST(RecipeTest, IngredientQueries)
{
    // CheckSkill accepts a name from the recipes at levels 1, 2 and 3, while isInMyRes below also
    // insists on level 2.
    EXPECT_TRUE(RongHeRecMan::CheckSkill("雷击", 1));
    EXPECT_TRUE(RongHeRecMan::CheckSkill("火焰冲击", 3));
    EXPECT_TRUE(RongHeRecMan::CheckSkill("热血", 2));
    EXPECT_FALSE(RongHeRecMan::CheckSkill("隐匿", 2));
    const RongHeRec& first = RongHeRecMan::rongHeRecs().front();
    EXPECT_FALSE(first.isInMyRes(SkillCard{.CardName = "嘲讽", .CardLv = 1}));
    EXPECT_TRUE(first.isInMyRes(SkillCard{.CardName = "嘲讽", .CardLv = 2}));
}

} // namespace
} // namespace zorvak::testing
