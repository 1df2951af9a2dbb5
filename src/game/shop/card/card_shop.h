#pragma once

// What the three card shops of the versus modes (ladder, tower, tournament) have in common: the storage box and the
// five hero panels with their card objects, the shop coins, the five offers with buying and paid refreshes, merging
// three equal cards, raising a card by hand, deleting with refunds, the fusion marks, fusing by recipe, the recipe
// table and tips, and handing each hero's cards back to the game state. A mode's shop derives from it, builds its own
// round around these steps, and says where it differs through the variation points below.
//
// Every operation works on the card objects in the containers, never on lists of its own: the containers are the
// line-up until the hand-over writes them back. Cards being removed this frame still hang in their container until the
// frame ends; the walks here skip them, so a card is never merged, counted or handed over twice.

#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"
#include "game/core/state/play_type.h"
#include "game/shop/card/card_host.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameMan;
class GameObject;
class Image;
class Label;
class Ma_Panel_RongHeBiao;
class PanelChooseHero;
class Panel_TuJianSkillShow;
class ShopItem;
class ShopTip;

class CardShop : public MonoBase, public CardHost {
public:
    using CardModel = std::shared_ptr<const SkillCardModel>;
    using TextSink = std::function<void(std::string_view)>;

    static constexpr int kHeroPanels = 5;
    static constexpr int kOffers = 5;
    static constexpr float kBaseIncome = 10;
    static constexpr float kBossIncome = 1;
    static constexpr std::string_view kGreed = "贪婪";
    static constexpr std::string_view kBear = "召唤小熊";
    static constexpr int kHeroOffers = 3;
    static constexpr int kMaxCardLevel = 3;

    // --- Set by the scene
    Ref<GameObject> Canvas_商店;
    Ref<GameObject> Canvas_bar;
    /// The template path of a card object: icon first, level frame second, a `Card` on the root.
    std::string baseCard;
    Ref<Ma_Panel_RongHeBiao> Panel_融合表;
    Ref<Panel_TuJianSkillShow> Panel_技能详情;
    TextSink Text_coin;
    TextSink Text_刷新价格;
    Ref<GameObject> mySkillBG;
    std::array<Ref<GameObject>, kHeroPanels> heroBG;
    std::array<Ref<Image>, kHeroPanels> HeroIcom;
    /// Each hero panel's caption: the hero's name.
    std::array<Ref<Label>, kHeroPanels> heroNames;
    std::vector<Ref<ShopItem>> shopItemList;
    Ref<ShopTip> shopTip;
    Ref<GameObject> Canvas_英雄选择;
    Ref<PanelChooseHero> panelChooseHero;
    Ref<GameObject> Panel_游戏说明;
    Ref<GameObject> Panel_商店教程;
    /// The line that says the storage box is empty, shown while it holds no card.
    Ref<GameObject> storageEmptyNote;

    // --- The round
    int StageNO = 0;
    int refreshCount = 0;
    int refreshPrice = 1;
    /// Every card name met in this shop: laid out, bought. Only ever grows; it tints offers.
    std::vector<std::string> hasCardNames;
    std::vector<CardModel> cur_selllist;
    /// The older buy buttons' card pictures and price texts, one per offer; no scene of this game shows them.
    std::vector<Ref<Image>> sellImageList;
    std::vector<Ref<Label>> sellPriceTextList;
    std::vector<std::shared_ptr<const HeroModel>> chooseHeroList;

    /// Whether round `round` (1 to 10) opens with a hero choice: rounds 1, 2, 3, 5 and 7.
    static bool offersHero(int round);

    /// Gives the game state its five slot locks when nothing made them yet.
    static void ensureLockSlots(GameMan& game);
    /// Where scene loads go; tests catch them here. Empty: the world loads the scene.
    static inline std::function<void(std::string_view)> sceneLoadHook;

    // --- The round's steps that the shops share
    /// Three heroes to choose from; a player with none to offer goes straight to the shop.
    void InitHeroChoose();
    /// The chosen hero joins the run as a copy, and the shop opens.
    void Btn_ChooseHero(int index);
    /// Talent, hero panels, base income, storage, offers, guides; a shop that opens otherwise overrides it.
    virtual void InitShopCanvas();
    /// The shop tutorial the first time any shop opens; the game help in round 2 of the first matches.
    void ShowShopGuide();
    void Btn_ShopHelp();

    // --- Coins
    void UpdateShopCoin(float delta);
    /// The income of the talent 老板发财: one coin when any hero of the run carries it.
    void UpdateCoinTalent();

    // --- Laying out the containers
    void HeroBoxInit();
    void HeroSkillInit(GameObject& container, const HeroModel& hero);
    void SellBoxInit();
    Ref<GameObject> CreateCardObj(const std::shared_ptr<SkillCard>& card, GameObject& parent);

    // --- Offers
    void RefreshCards();
    void Btn_RefreshCards();
    bool Pub_Buy(const SkillCardModel& scm, const std::string& priceStr);
    bool BuyCard(const SkillCardModel& scm, const std::string& priceStr);
    void ShowHint(std::string_view text);
    virtual bool showsLockHints() const { return false; }

    // --- Merge, raise, delete
    void CheckLVUP(GameObject& cardObj) override;
    void CheckLVUP(const SkillCard& skillCard);
    bool IsCanCardLvUp(const SkillCard& card) override;
    void Pub_CardUp(const std::string& cardID) override;
    void Pub_CardDel(const std::string& cardID) override;

    // --- Fusion
    void Pub_RongHeShow(GameObject& panel) override;
    bool Pub_IsCanRongHe(GameObject& cardObj, const SkillCard& card) override;
    void Pub_RongHe(GameObject& cardObj) override;
    void CtyRHTip(const SkillCard& upSkillCard);
    void Pub_Btn_ShowRongHeTable();
    void Pub_Btn_ShowRongHeTable(const std::string& skillName, int skillLv) override;
    void Pub_ShowSkillInfo(const SkillCardModel& model) override;
    void ShowTip(std::string_view text) override;

    /// Each hero's cards from its panel, the storage box from its cards; a card still gliding settles first.
    void handOverLineUp();

    /// The containers, storage first, then the hero panels in order.
    std::vector<GameObject*> containers() const;

protected:
    virtual PlayType playType() const = 0;
    /// After the offers are drawn: the ladder shop resets its refresh price here.
    virtual void afterDraw() {}
    /// After a paid refresh: the tower and tournament shops raise the price to 2 from the third refresh on.
    virtual void afterPaidRefresh();
    /// Whether a purchase is refused when the storage box holds its ten cards (not in the tournament).
    virtual bool buyChecksStorage() const { return true; }
    /// The coin text written after a delete.
    virtual std::string deleteCoinText(float coins, bool fromHeroPanel) const;
    /// The picture of a hero on its panel.
    virtual std::string heroIconOf(const HeroModel& hero) const { return hero.IconPath; }

    void loadScene(std::string_view name) const;
    /// The older buy button of an offer: pays the price shown under it (a whole number when `wholePrices`) and puts
    /// the card into storage with no regard to the storage limit, then merges. False when nothing was bought.
    bool buyOlderSlot(int index, bool wholePrices);
    void showRefreshPrice() const;

    void onCreate() override;
    void onLateFrame() override;
    void onDestroy() override;

private:
    struct Found {
        GameObject* object = nullptr;
        std::shared_ptr<SkillCard> card;
        GameObject* container = nullptr;
    };

    Found findCard(const std::string& cardID) const;
    void raise(GameObject& cardObj, SkillCard& card) const;
    void noteName(const std::string& name);
};

/// The live cards of a container in child order, with their objects.
std::vector<std::pair<GameObject*, std::shared_ptr<SkillCard>>> cardsIn(const GameObject& container);

} // namespace zorvak
