#pragma once

// The ladder shop ("3Shop"), before each of the ten fights of a ladder match. A round starts from what the game state
// carries between scenes (the round index, the run's heroes with their cards, the storage box, the coins, the locks),
// offers a hero in rounds 1, 2, 3, 5 and 7, pays the round's coins, and waits while the player buys, locks, refreshes,
// arranges, merges, deletes and fuses cards. The fight button writes the line-up back and loads the round's fight; in
// reinforcement (shop rounds without fights up to round 10) it starts the next round in place instead, and after
// round 10 moves on to the tower shop.

#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/shop/card/card_shop.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Label;

class ShopManageV0 final : public CardShop {
public:
    static constexpr std::string_view kSceneName = "3Shop";
    static constexpr std::string_view kFightScene = "4Map1V1Fight";
    static constexpr std::string_view kTowerScene = "3TowerShop";
    static constexpr int kLastRound = 10;
    static constexpr int kRoundCost = 3;
    static constexpr std::string_view kBigMapScene = "BigMap";

    static ShopManageV0* instance() { return instance_.get(); }

    Ref<GameObject> Btn_Show升级;
    Ref<GameObject> Panel_升级与说明;

    void AwakeInit();
    void Btn_GoFight();
    void Pub_Btn_ShowCardUpTip();
    /// Leaves for the big map; no button of this shop leads there.
    void Btn_BigMap();

    // The older way of buying, one button per offer, from before the offer slots. This shop's buttons only ever
    // showed whole prices.
    using CardShop::BuyCard;
    bool BuyCard(int index) { return buyOlderSlot(index, true); }
    void Btn_Buy1() { BuyCard(0); }
    void Btn_Buy2() { BuyCard(1); }
    void Btn_Buy3() { BuyCard(2); }
    void Btn_Buy4() { BuyCard(3); }
    void Btn_Buy5() { BuyCard(4); }

    bool showsLockHints() const override { return true; }

    std::string_view typeName() const override { return "ShopManageV0"; }

protected:
    PlayType playType() const override { return PlayType::对战模式; }
    void afterDraw() override;
    void afterPaidRefresh() override;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static inline Ref<ShopManageV0> instance_;
};

} // namespace zorvak
