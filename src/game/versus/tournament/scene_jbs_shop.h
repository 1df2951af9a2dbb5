#pragma once

// The tournament shop ("3Shop_JBS"), before each round of a tournament. It counts the rounds in the tournament state,
// resets the run itself at round 1 (without the ladder's cost), offers a hero in rounds 1, 2, 3, 5 and 7, and is
// otherwise the ladder shop without its match bar, guides and help. After round 10 its offers close while the hero
// panels and the storage box stay usable; buying knows no storage limit; the fight button loads the round's maps.

#include "engine/scene/ref.h"
#include "game/shop/card/card_shop.h"

#include <string_view>

namespace zorvak {

class GameObject;

class Scene_JBSShop final : public CardShop {
public:
    static constexpr std::string_view kSceneName = "3Shop_JBS";
    static constexpr std::string_view kFightScene = "4Map_JBS";
    static constexpr int kLastShopRound = 10;

    static Scene_JBSShop* instance() { return instance_.get(); }

    // --- Set by the scene
    std::function<void(std::string_view)> Text_RoundNo;
    /// The offers with the coins and the refresh button; hidden after round 10.
    Ref<GameObject> Panel_Shop;
    /// Stands in the offers' place once they are closed, after the hint has gone.
    Ref<GameObject> shopClosedNote;

    void AwakeInit();
    /// The pick buttons of the first, second and third offered hero; each joins a copy of it.
    void Btn_ChooseHero1() { Btn_ChooseHero(0); }
    void Btn_ChooseHero2() { Btn_ChooseHero(1); }
    void Btn_ChooseHero3() { Btn_ChooseHero(2); }
    void InitShopCanvas() override;
    void Btn_GoFight();

    std::string_view typeName() const override { return "Scene_JBSShop"; }

protected:
    PlayType playType() const override { return PlayType::锦标赛模式; }
    bool buyChecksStorage() const override { return false; }
    std::string deleteCoinText(float coins, bool fromHeroPanel) const override;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static inline Ref<Scene_JBSShop> instance_;
};

} // namespace zorvak
