#pragma once

// The parts of a card shop's screen that every versus shop lays out alike: the five offers with the coins and the
// refresh button, the five hero panels, the storage box, the side buttons, and the canvases that open over the shop
// (hero choice, card info, recipe table, skill detail, drag layer). Each shop places them where its screen wants and
// adds what is its own.

#include "game/shop/card/card_shop.h"

#include <glm/vec2.hpp>

namespace zorvak {

class GameObject;
class SceneBuilder;

/// How a card shop works, as its tutorial tells it.
inline constexpr const char* kShopTutorial =
    "1. 上方是商店: 点击「购买」把技能放进下方的技能仓库, 长按商品可以锁定它, 刷新也不会换掉。\n"
    "2. 把仓库里的技能拖到英雄身上, 每个英雄最多3个技能; 1级技能放上英雄后不能再拿走。\n"
    "3. 三张同名同级的技能会合成为更高一级; 两张2级技能按配方可以融合成新技能。\n"
    "4. 准备好后点击「开战」。";

/// A text sink that writes into the label on `object`.
CardShop::TextSink labelSink(GameObject& object);

/// The hero choice's canvas; a way out that must stay pressable during the choice goes just above it.
inline constexpr int kHeroChoiceOrder = 20;

/// The offers along the top of `parent`, `top` design pixels below its top edge, with the purse and the refresh
/// button at their right.
void addOffers(SceneBuilder& scene, GameObject& parent, CardShop& shop, float top);
/// The five hero panels in a row, their centres `y` above the canvas middle.
void addHeroPanels(SceneBuilder& scene, GameObject& canvas, CardShop& shop, float y);
/// The storage box along the bottom left, `rows` rows of ten cards high.
void addStorage(SceneBuilder& scene, GameObject& canvas, CardShop& shop, const char* heading, int rows);
/// The fight, recipe and tip buttons at the bottom right; `fight` is what the fight button does.
void addShopButtons(SceneBuilder& scene, GameObject& canvas, CardShop& shop, std::function<void()> fight);
/// The canvases over the shop: fusion tips, the hero choice (for a shop that offers heroes), the pop-ups (returned,
/// for a shop's own dialogs) and the layer that dragged cards ride on.
GameObject& addShopOverlays(SceneBuilder& scene, CardShop& shop, bool offersHeroes = true);

} // namespace zorvak
