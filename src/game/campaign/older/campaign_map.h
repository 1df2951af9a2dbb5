#pragma once

// The controller of an older campaign map ("3ZhanYi1" to "3ZhanYi3"): a chapter shown as markers on a map, on which
// the player builds a squad before a fight. A first visit picks three heroes in turn; an in-map shop sells skill
// cards for shop coins, which lie in the hero rows and the storage row, are dragged between them and merge three of a
// kind into the next level (the map answers its cards' questions as their `CardHost`);
// chests pay food and open the markers they name; a stage marker's fight button takes the squad into the campaign
// fight scene. The boss on the map comments on the progress when the run has a chapter record.
//
// Map start, markers, chests and the launch are in campaign_map.cpp; the hero choice and the card rows in
// campaign_map_squad.cpp; the shop's offers, buying and merging in campaign_map_shop.cpp.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/core/catalogue/hero_model.h"
#include "game/data/chapter_record.h"
#include "game/shop/card/card_host.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Label;
class SpriteRenderer;
class ZhanYiClickHandler;
class panel_BossDropManage;

/// One of the three hero cards of the choice: icon, name and description.
struct HeroChoiceCard {
    Ref<GameObject> card;
    Ref<Image> icon;
    Ref<Label> name;
    Ref<Label> description;
};

class CampaignMap : public Behaviour, public CardHost {
public:
    static constexpr std::string_view kListScene = "2ZhanYiList";
    static constexpr std::string_view kFightSprite = "UI/Campaign/FightBtn";
    static constexpr int kFirstVisitCoins = 20;
    static constexpr int kChestCoins = 5;
    static constexpr int kMaxHeroes = 5;
    static constexpr int kHeroChoices = 3;
    static constexpr int kOffers = 5;
    static constexpr float kRefreshCost = 1;
    static constexpr float kHintSeconds = 5;
    static constexpr float kLostTalkDelay = 2;

    static CampaignMap* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "CampaignMap"; }

    // --- The scene's objects
    /// The template of the effect on every marker that can be fought.
    std::string 被嘲讽特效;
    Ref<GameObject> Hero_玩家英雄;
    /// Dresses the player's figure as a hero: its animated model in place of the plain marker.
    std::function<void(const HeroModel&)> showPlayerLook;
    /// Turns the dressed figure to face left; a figure that is not dressed turns with its sprite.
    std::function<void()> turnPlayerLeft;
    Ref<GameObject> Hero_Boss;
    Ref<GameObject> btn_Shop;
    Ref<GameObject> panel_BossDrop;
    Ref<GameObject> panel_Shop;
    Ref<GameObject> mySkillBG;
    Ref<GameObject> panel_Info;
    Ref<GameObject> panel_HeroList;
    Ref<GameObject> panel_ChooseHero;
    std::vector<HeroChoiceCard> 英雄选择Panels;
    std::vector<Ref<GameObject>> stageObjList;
    /// The template of a card object.
    std::string baseCard;
    Ref<Label> shopcion;
    std::vector<Ref<GameObject>> heroSkillBGList;
    std::vector<Ref<Image>> HeroIcomList;
    /// The heroes' names beside their icons.
    std::vector<Ref<Label>> HeroNameList;
    std::vector<Ref<Image>> sellImageList;
    std::vector<Ref<Label>> sellPriceTextList;
    Ref<GameObject> panel_hint;
    Ref<Label> text_hintText;

    // --- Run state
    /// The run's map record, taken when the scene starts.
    CampaignStageData* campData = nullptr;
    /// The chapter whose boss talks; no running game sets one, so the boss stays silent.
    std::optional<ZhanYiData> curZhanYiData;
    int firstChooseCount = kHeroChoices;
    std::vector<std::shared_ptr<const HeroModel>> chooseHeroList;

    // --- Map, markers and chests (campaign_map.cpp)
    void InitStageObj();
    void Pub_ShowBoxInfo(ZhanYiClickHandler& chest);
    void ToFightScenes(ZhanYiClickHandler& curStageManage);
    void HeroTalk();
    void ShowHint(std::string_view text);
    void Btn_WinEnd();
    void Pub_DropPanel_OK();
    void Btn_Close_PanelStageInfo();
    /// The information panel for a stage by number or by its description; nothing on the map asks for it.
    void ClikeStage(int stageNO);
    void ClikeStage(std::string_view stageInfo);
    /// Console lines only; no scene binds them.
    void InitShopCanvas();
    void Btn_Click(std::string_view buttonName);

    // --- Hero choice and rows (campaign_map_squad.cpp)
    void InitHeroChoose();
    void Btn_ChooseHero1();
    void Btn_ChooseHero2();
    void Btn_ChooseHero3();
    void ChooseAfter(const HeroModel& chooseHeroModel);
    void HeroBoxInit();
    void HeroSkillInit(GameObject& bg, const HeroModel& heroModel);
    void SkillBoxInit();
    GameObject* CreateCardObj(const std::shared_ptr<SkillCard>& cardModel);

    // --- Shop (campaign_map_shop.cpp)
    void PanelShopControl(bool isShowShop);
    void Btn_Show_PanelShop();
    void Btn_Close_PanelShop();
    void RefreshShopCards();
    void BackShopCards();
    void Btn_RefreshCards();
    /// A buy button's press; the button's name ("1" to "5") chooses the offer.
    void Btn_BuyCard(std::string_view buttonName);
    std::shared_ptr<SkillCard> BuyCard(int index);
    void UpdateShopCoin(float cion);
    /// The cards' questions: the map only raises cards, three equal ones into one.
    bool isVersusShop() const override { return false; }
    bool offersOnlyLevelUp() const override { return true; }
    bool IsCanCardLvUp(const SkillCard& card) override;
    void Pub_CardUp(const std::string& cardID) override;

    /// The offer slot of a buy button's name: "1" to "5" give 0 to 4, any other name 0.
    static int slotOfButtonName(std::string_view name);
    /// Coins as the display shows them: one decimal, without a trailing ".0".
    static std::string coinText(float coins);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void startByResult();
    void markFightable(GameObject& marker, ZhanYiClickHandler& handler);
    void placePlayerFigure(const GameObject& lastCleared);
    void showOffer(int index, const SkillCardModel& model);
    void hideOffer(int index);
    void chooseOffer(int index);
    /// The card rows in the order merging walks them: the storage row, then the hero rows.
    std::vector<GameObject*> cardRows() const;

    static inline Ref<CampaignMap> instance_;
};

} // namespace zorvak
