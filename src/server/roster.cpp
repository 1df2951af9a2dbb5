/*
 * Provides the fixed lists of what a line-up can draw on: the starting heroes with their two skill
 * cards, the shop's cards and the fusion recipes. Heroes and cards are looked up in the game's
 * catalogues on the first request and then kept, so the spans and pointers handed out stay valid
 * while the server runs. findShopCard searches that kept list, whereas isFightableHero asks the
 * whole hero catalogue.
 */
#include "server/roster.h"

#include "game/core/catalogue/card_catalogue.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/data/hero_growth.h"

#include <algorithm>
#include <array>

namespace zorvak::server {
namespace {

// Written out because the numbers have a gap after 011. The size must match the entries: a larger
// one would add empty names, which startingHeroes would look up too.
constexpr std::array<std::string_view, 12> startingHeroNames = {
    "Hero_001", "Hero_002", "Hero_003", "Hero_004", "Hero_005", "Hero_006",
    "Hero_007", "Hero_008", "Hero_009", "Hero_010", "Hero_011", "Hero_014",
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

std::vector<RosterHero> startingHeroes()
{
    std::vector<RosterHero> heroes;
    for (std::string_view name : startingHeroNames) {
        HeroSkillNames skills = heroSkillNames(name);
        heroes.push_back({.name = std::string(name), .firstCard = skills.skill1, .secondCard = skills.skill2});
    }
    return heroes;
}

// Keeps the order of the pool's names. findShopCard reads through each entry it passes, so every
// pool name needs a card model.
std::vector<ShopCard> poolCards()
{
    std::vector<ShopCard> cards;
    for (const std::string& name : poolCardNames())
        cards.push_back(cardModels().find(name));
    return cards;
}

} // namespace

std::span<const RosterHero> lineupHeroes()
{
    // Built on the first call rather than at program start, so it does not depend on the order in
    // which global objects are set up. The language makes sure that it is built once, even when
    // several threads call at the same time.
    static const std::vector<RosterHero> heroes = startingHeroes();
    return heroes;
}

std::span<const ShopCard> shopCards()
{
    static const std::vector<ShopCard> cards = poolCards();
    return cards;
}

std::span<const FusionRecipe> fusionRecipes()
{
    // The table is a constant of the program, so the span never dangles.
    return fusionRecipeTable;
}

const SkillCardModel* findShopCard(std::string_view name)
{
    auto cards = shopCards();
    // A linear search for the exact name; a card outside the pool gives null. The list keeps its
    // hold on the card, so the caller must not delete it.
    auto found = std::find_if(cards.begin(), cards.end(), [&](const ShopCard& card) { return card->CardName == name; });
    return found == cards.end() ? nullptr : found->get();
}

bool isFightableHero(std::string_view name)
{
    // Wider than lineupHeroes: a hero outside the starting twelve passes too, as long as the
    // catalogue has it.
    return heroModels().contains(name);
}

} // namespace zorvak::server
