// The shop's paths that no screen of the game reaches: the boss talent's coin, the older buy buttons, the older set-up
// of an offer, the older boxes and hover detectors, and the way to the big map.

#include "shop_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shop/card/info_panel.h"
#include "game/shop/common/older_boxes.h"
#include "game/shop/offer/shop_item.h"
#include "platform/number_text.h"

namespace zorvak {
namespace {

// Adds hand-made button widgets to the shop fixture, so that a purchase through the older buttons
// can be read from its picture and its price.
class OlderShopTest : public ShopTest {
protected:
    /// Gives the older buy buttons their pictures and price texts, each text under a holder of its own.
    void giveOlderButtons(ShopManageV0& shop, std::vector<std::string> prices)
    {
        // Both lists are emptied and then filled in step, so one index names the same button in
        // each.
        shop.sellImageList.clear();
        shop.sellPriceTextList.clear();
        for (const std::string& price : prices) {
            shop.sellImageList.emplace_back(world().createObject("SellImage").add<Image>());
            // A purchase hides the parent of the price text. With a holder shared by all buttons,
            // one purchase would hide every price.
            GameObject& holder = world().createObject("PriceHolder");
            Label& text = world().createObject("Price", &holder).add<Label>();
            text.text = price;
            shop.sellPriceTextList.emplace_back(text);
        }
    }
};

TEST_F(OlderShopTest, TheBossTalentPaysOneCoinForTheWholeTeam)
{
    const auto talent = [](TalentName name) { return std::make_shared<const HeroTalent>(HeroTalent::Create(name, 0)); };
    struct Case {
        std::vector<TalentName> talents;
        float extra;
    };
    // The talent counts once for the team: three heroes with 老板发财 still bring 1 coin, and other
    // talents bring none.
    const Case cases[] = {
        {{}, 0},
        {{TalentName::老板发财}, 1},
        {{TalentName::老板发财, TalentName::老板发财, TalentName::老板发财}, 1},
        {{TalentName::钢铁意志, TalentName::无}, 0},
    };
    ShopManageV0& shop = openRound(4, {});
    for (const Case& test : cases) {
        GameMan& game = GameMan::Instance();
        game.HeroList.clear();
        for (TalentName name : test.talents) {
            // The talent goes on a clone, because setting it on the model found in the dictionary
            // would change the entry that later lookups return.
            auto hero = game.heroModel_dic.find("Hero_001")->Clone();
            hero->heroTalent = talent(name);
            game.HeroList.push_back(hero);
        }
        game.HeroList.push_back(game.heroModel_dic.find("Hero_002")->Clone()) /* a hero with no talent */;
        // The coins are reset for each row, so payments do not add up: 4 + 1 = 5 where the talent
        // is present, 4 elsewhere.
        game.setShopCoin(4);
        shop.UpdateCoinTalent();
        EXPECT_FLOAT_EQ(coins(), 4 + test.extra) << test.talents.size() << " talents";
    }
}

TEST_F(OlderShopTest, ABossTalentOnAHeroOfTheRunIsPaidWhenTheShopOpens)
{
    // The run is prepared before the scene is loaded, because the opening of the shop itself pays
    // the talent.
    GameMan& game = GameMan::Instance();
    game.curSmallStageIndex = 3;
    auto hero = game.heroModel_dic.find("Hero_001")->Clone();
    hero->heroTalent = std::make_shared<const HeroTalent>(HeroTalent::Create(TalentName::老板发财, 0));
    game.HeroList = {hero, hero->Clone()};
    game.setShopCoin(2.5f);
    ASSERT_TRUE(world().loadSceneNow("3Shop"));
    world().step();
    // 2.5 + 1 + 10 = 13.5: one coin for the talent, though both heroes carry it, and ten that come
    // with the opening.
    EXPECT_FLOAT_EQ(coins(), 2.5f + 1 + 10);
    // Comparing the pointers shows that Clone hands on the same talent object instead of copying
    // it.
    EXPECT_EQ(game.HeroList[1]->heroTalent, hero->heroTalent) << "a run's copy shares its talent";
}

TEST_F(OlderShopTest, TheOlderBuyButtonsPayTheWholeNumberShownAndIgnoreTheStorageLimit)
{
    // Ten cards fill the storage, so each purchase below goes past its limit. The two that succeed
    // bring it to 12.
    ShopManageV0& shop =
        openRound(4, {"刚毅:1"}, "雷击:1,治疗:1,护盾:1,嘲讽:1,传送:1,热烈:1,吹风:1,陷阱:1,火圈:1,地雷:1", 0);
    const auto fire = GameMan::Instance().cardModel_dic.find("火焰冲击");
    // All five slots sell the same card, so the rows differ only in price text and coins.
    shop.cur_selllist = {fire, fire, fire, fire, fire};
    giveOlderButtons(shop, {"3", "3", "2.5", "", "0"});
    struct Case {
        int button;
        float coins;
        bool bought;
        float left;
    };
    const Case cases[] = {
        {0, 2.9f, false, 2.9f}, // short of coins
        {1, 3, true, 0},        // exactly enough, with a full storage box
        {2, 9, false, 9},       // not a whole number: no price at all, not a free card
        {3, 9, false, 9},       // no text
        {4, 0, true, 0},        // shown free
        {5, 9, false, 9},       // no such button
        {-1, 9, false, 9},
    };
    for (const Case& test : cases) {
        GameMan::Instance().setShopCoin(test.coins);
        // Counted anew for each row, since cards bought by earlier rows stay in storage.
        const int before = liveCardCount(*shop.mySkillBG);
        EXPECT_EQ(shop.BuyCard(test.button), test.bought) << "button " << test.button;
        EXPECT_FLOAT_EQ(coins(), test.left) << "button " << test.button;
        EXPECT_EQ(liveCardCount(*shop.mySkillBG), before + (test.bought ? 1 : 0)) << "button " << test.button;
        // Buttons 5 and -1 have no widgets to look at, and a negative index must not reach the
        // cast.
        if (test.button >= 0 && test.button < 5) {
            const auto slot = static_cast<std::size_t>(test.button);
            // A bought slot is blanked by making its picture transparent and hiding the price's
            // holder. After a refusal both stay as they were.
            EXPECT_EQ(shop.sellImageList[slot]->color.a, test.bought ? 0.f : 1.f);
            EXPECT_EQ(shop.sellPriceTextList[slot]->object().parent()->activeSelf(), !test.bought);
        }
    }
    EXPECT_EQ(liveCardCount(*shop.mySkillBG), 12) << "the older buttons know no storage limit";
}

TEST_F(OlderShopTest, TheOlderBuyButtonMergesThreeEqualCards)
{
    // Two equal cards wait in storage, so the one bought is the third and sets off the merge.
    ShopManageV0& shop = openRound(4, {"刚毅:1"}, "火焰冲击:1,火焰冲击:1", 5);
    shop.cur_selllist = {GameMan::Instance().cardModel_dic.find("火焰冲击")};
    giveOlderButtons(shop, {"3"});
    shop.Btn_Buy1();
    world().step();
    EXPECT_EQ(storage(), "火焰冲击:2");
    // Five coins given, ten added when the round opens and three paid leave 12.
    EXPECT_FLOAT_EQ(coins(), 5 + 10 - 3);
    // The name is remembered although the bought card has been merged away.
    EXPECT_NE(std::find(shop.hasCardNames.begin(), shop.hasCardNames.end(), "火焰冲击"), shop.hasCardNames.end());
}

TEST_F(OlderShopTest, TheOlderOfferSetUpHalvesOnlyTheShownPrice)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"}, {}, 0);
    // Index 1 is also the slot's place in cardsLock and lockSCMList, which the second half of the
    // test fills.
    ShopItem& slot = *shop.shopItemList[1];
    const auto drawn = GameMan::Instance().cardModel_dic.find("火焰冲击");
    int halved = 0;
    // The discount is random, so it is judged over 300 offers. Between 11 and 59 halved ones pass,
    // a wide band that leaves room for chance.
    for (int offer = 0; offer < 300; ++offer) {
        slot.Setup(drawn);
        EXPECT_EQ(slot.skillCardModel, drawn) << "the drawn card itself, its price untouched";
        const bool badge = slot.Image_off50->activeSelf();
        halved += badge;
        // Badge and price text must agree on every draw, while the model keeps its full price.
        EXPECT_EQ(slot.priceText(), badge ? halfPriceText(drawn->CardPrice) : plainText(drawn->CardPrice));
        EXPECT_NE(slot.priceText(), "0") << "no free cards then";
    }
    EXPECT_GT(halved, 10);
    EXPECT_LT(halved, 60);

    GameMan& game = GameMan::Instance();
    // A separate copy of the model, so the pointer comparison below can tell the kept card from
    // the drawn one and from the dictionary's own entry.
    auto kept = std::make_shared<SkillCardModel>(*game.cardModel_dic.find("雷击"));
    game.cardsLock[1] = true;
    game.lockSCMList[1] = kept;
    slot.Setup(drawn);
    EXPECT_EQ(slot.skillCardModel, kept) << "a lock still keeps its card";
}

TEST_F(OlderShopTest, TheBigMapButtonLeavesForTheBigMap)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"});
    shop.Btn_BigMap();
    // Calling back() on an empty vector is undefined, so the test stops here if no load was asked
    // for.
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back(), "BigMap");
}

TEST_F(OlderShopTest, TheSellCardDetectorReadsItsSlotFromItsName)
{
    // The numbers 1 to 5 give slots 0 to 4. A number out of range, a missing one, trailing letters
    // or another prefix all fall back to slot 0.
    const std::pair<const char*, int> cases[] = {{"SellCard1", 0}, {"SellCard5", 4}, {"SellCard6", 0},
                                                 {"SellCard", 0},  {"Card3", 0},     {"SellCard3x", 0}};
    for (const auto& [name, slot] : cases)
        EXPECT_EQ(SellCardMouseHoverDetector::slotOf(name), slot) << name;
}

TEST_F(OlderShopTest, TheHoverDetectorsShowTheOfferOrTheCardOfTheirPlayMode)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"});
    InfoPanel* panel = InfoPanel::instance();
    ASSERT_NE(panel, nullptr);
    // The object's name chooses the offer: "SellCard3" reads slot 2.
    auto& offer = world().createObject("SellCard3").add<SellCardMouseHoverDetector>();
    offer.OnMouseEnter();
    ASSERT_TRUE(panel->curPanel && panel->curPanel->activeSelf());
    offer.OnMouseExit();
    EXPECT_FALSE(panel->curPanel->activeSelf());

    // The same detector is used again after the change, so the play mode has to be read at each
    // hover and not once at the start.
    GameMan::Instance().playType = PlayType::天梯加赛模式;
    offer.OnMouseEnter();
    EXPECT_FALSE(panel->curPanel->activeSelf()) << "the tower shop has no older offers";

    GameObject& card = cardIn(*shop.heroBG[0], "刚毅");
    // The detector for owned cards still shows its panel in this mode, unlike the one for offers.
    card.add<SkillCardMouseHoverDetector>().OnMouseEnter();
    EXPECT_TRUE(panel->curPanel->activeSelf());
}

TEST_F(OlderShopTest, TheOlderSellBoxOffersFiveCardsAtTwoAndRefreshesThemAll)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"});
    GameObject& root = world().createObject("SellBox");
    SellBox& box = root.add<SellBox>();
    // The container and the card template have to be set before InitCards, which fills the
    // container with cards.
    box.Bg = Ref<GameObject>(world().createObject("Bg", &root));
    box.beforeCardPrefab = shop.baseCard;
    box.InitCards();
    ASSERT_EQ(box.Bg->childCount(), 5);
    box.RefreshCards();
    // Removed cards leave the container only when the frame ends, so counting before this step
    // could still include the old row.
    world().step();
    EXPECT_EQ(box.Bg->childCount(), 5) << "the old row is gone at the frame's end";
    for (const auto& child : box.Bg->children()) {
        const Card* widget = child->get<Card>();
        if (!widget)
            continue;
        ASSERT_TRUE(widget->skillCard);
        // Refreshed offers start at level 1, and each object takes its card's name.
        EXPECT_EQ(widget->skillCard->CardLv, 1);
        EXPECT_EQ(child->name(), widget->skillCard->CardName);
    }
}

} // namespace
} // namespace zorvak
