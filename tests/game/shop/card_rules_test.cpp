// The card operations of the shops: merging in storage, raising by hand, deleting with refunds, fusion marks and
// fusing, on the real ladder shop scene.

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "game/shop/shop_fixture.h"

namespace zorvak {
namespace {

// Cards are written as name:level, separated by commas. `checked` gives the kind and level handed
// to the merge check, and `after` is the storage that must be left, in order.
struct MergeCase {
    const char* box;
    const char* checked;
    const char* after;
};

TEST_F(ShopTest, TheMergeCheckWalksTheStorageOnceOverEqualCards)
{
    const MergeCase cases[] = {
        // Two removed in storage order, the third raised.
        {"火焰冲击:1,刚毅:1,火焰冲击:1,火焰冲击:1", "火焰冲击:1", "刚毅:1,火焰冲击:2"},
        // Four equal cards: the first two go, the third and fourth both rise.
        {"雷击:2,雷击:2,雷击:2,雷击:2", "雷击:2", "雷击:3,雷击:3"},
        // Two are not enough, and another level does not count.
        {"雷击:1,雷击:1,雷击:2", "雷击:1", "雷击:1,雷击:1,雷击:2"},
        // No card rises past its highest level, which is 2 for some.
        {"雷击:3,雷击:3,雷击:3", "雷击:3", "雷击:3,雷击:3,雷击:3"},
        {"毛皮帽:2,毛皮帽:2,毛皮帽:2", "毛皮帽:2", "毛皮帽:2,毛皮帽:2,毛皮帽:2"},
    };
    for (const MergeCase& merge : cases) {
        ShopManageV0& shop = openRound(4, {"刚毅:1"}, merge.box);
        // The card passed in is made from text and is not one of those in storage, so the check
        // has to match by kind and level, not by identity.
        shop.CheckLVUP(*cards(merge.checked).front());
        // Storage is read without stepping a frame, so merged cards must stop counting at once.
        EXPECT_EQ(storage(), merge.after) << merge.box;
    }
}

TEST_F(ShopTest, ARaisedCardTakesTheFrameAndTextOfItsLevel)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"}, "火焰冲击:1,火焰冲击:1,火焰冲击:1");
    shop.CheckLVUP(*cards("火焰冲击:1").front());
    GameObject& raised = cardIn(*shop.mySkillBG, "火焰冲击");
    const SkillCard& card = *raised.get<Card>()->skillCard;
    // Raising must switch the description too, not only the level number. Child 1 of the card
    // object carries the frame picture.
    EXPECT_EQ(card.CardDescription, card.lv2Info);
    EXPECT_EQ(raised.child(1).get<Image>()->picture, "UI/fight/skill_bg_lv2S");
}

TEST_F(ShopTest, ALevelUpTakesItsPartnersFromStorageFirstThenTheHeroes)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1", "反击:1", "刚毅:1"}, "嗜血:1,刚毅:1");
    const auto tapped = cardIn(*shop.heroBG[1], "反击").get<Card>()->skillCard;
    EXPECT_FALSE(shop.IsCanCardLvUp(*tapped)) << "one card of a kind";
    // Three 刚毅:1 exist: one in storage, one with hero 1 and this one with hero 3. The other two
    // are used up and the tapped card rises where it is.
    const auto raised = cardIn(*shop.heroBG[2], "刚毅").get<Card>()->skillCard;
    ASSERT_TRUE(shop.IsCanCardLvUp(*raised));
    shop.Pub_CardUp(raised->CardID);
    EXPECT_EQ(storage(), "嗜血:1");
    EXPECT_EQ(hero(1), "");
    EXPECT_EQ(hero(3), "刚毅:2");
    // Setting the level on the shared card reaches the top without collecting more partners, and
    // hero(3) reads that same card.
    raised->CardLv = 3;
    EXPECT_FALSE(shop.IsCanCardLvUp(*raised)) << "a level-3 card offers no level-up";
    shop.Pub_CardUp(raised->CardID);
    EXPECT_EQ(hero(3), "刚毅:3") << "nothing rises past its highest level";
}

// `refund` is what is added to the 12.2 coins each row starts with, and `coinText` is the
// counter's text afterwards.
struct RefundCase {
    const char* card;
    bool inStorage;
    float refund;
    const char* coinText;
};

TEST_F(ShopTest, DeletingPaysBackOnlyForTheGreedyCardAndTheBearFromStorage)
{
    // The greedy card pays 0, 6 or 24 at levels 1, 2 and 3, and at level 3 the place makes no
    // difference. The bear pays its 12 only from storage.
    const RefundCase cases[] = {
        {"贪婪:3", true, 24, "36.2"},     {"贪婪:3", false, 24, "36.2"},    {"贪婪:2", true, 6, "18.2"},
        {"贪婪:1", true, 0, "12.2"},      {"召唤小熊:2", true, 12, "24.2"}, {"召唤小熊:2", false, 0, "12.2"},
        {"火焰冲击:2", false, 0, "12.2"},
    };
    for (const RefundCase& refund : cases) {
        ShopManageV0& shop =
            openRound(4, {refund.inStorage ? "刚毅:1" : refund.card}, refund.inStorage ? refund.card : "");
        std::string shownCoins;
        shop.Text_coin = [&shownCoins](std::string_view text) { shownCoins = std::string(text); };
        GameMan::Instance().setShopCoin(12.2f);
        GameObject& container = refund.inStorage ? *shop.mySkillBG : *shop.heroBG[0];
        // cardIn looks a card up by its bare name, so "贪婪:3" is cut to "贪婪".
        const std::string name = std::string(refund.card).substr(0, std::string(refund.card).find(':'));
        shop.Pub_CardDel(cardIn(container, name).get<Card>()->skillCard->CardID);
        EXPECT_FLOAT_EQ(coins(), 12.2f + refund.refund) << refund.card;
        EXPECT_EQ(cardsOf(container), "") << refund.card;
        // The counter is rewritten even when nothing is paid: 贪婪:1 refunds 0 and still shows 12.2.
        const bool rewritten = !refund.inStorage || name == "贪婪" || name == "召唤小熊";
        EXPECT_EQ(shownCoins, rewritten ? refund.coinText : "") << refund.card;
    }
}

TEST_F(ShopTest, TheCardsOfTheOneApplicableRecipePulseAndFuseTogetherWithASpareCopy)
{
    ShopManageV0& shop = openRound(4, {"刚毅:2,嗜血:1,反击:2"}, "反击:2,刚毅:2,反击:2");
    GameObject& panel = *shop.heroBG[0];
    shop.Pub_RongHeShow(panel);
    // 刚毅 and 反击, both at level 2, are the ingredients. 嗜血 belongs to no applicable recipe here and
    // stays unmarked.
    EXPECT_TRUE(cardIn(panel, "刚毅").get<Card>()->isBreat);
    EXPECT_TRUE(cardIn(panel, "反击").get<Card>()->isBreat);
    EXPECT_FALSE(cardIn(panel, "嗜血").get<Card>()->isBreat);
    EXPECT_FALSE(shop.Pub_IsCanRongHe(cardIn(panel, "嗜血"), *cardIn(panel, "嗜血").get<Card>()->skillCard));
    EXPECT_TRUE(shop.Pub_IsCanRongHe(cardIn(panel, "反击"), *cardIn(panel, "反击").get<Card>()->skillCard));

    // In storage the same recipe fuses too, and eats the second copy of an ingredient.
    shop.Pub_RongHe(cardIn(*shop.mySkillBG, "刚毅"));
    EXPECT_EQ(storage(), "融合_刚毅反击:2");
    GameObject& fused = cardIn(*shop.mySkillBG, "融合_刚毅反击");
    EXPECT_FALSE(fused.get<Card>()->isBreat);
    EXPECT_EQ(fused.child(1).get<Image>()->picture, "UI/fight/skill_bg_lv2S");
}

TEST_F(ShopTest, ALevelUpNamesOneRecipeWithAnotherOwnedCardStorageFirst)
{
    // The three 刚毅:1 become one of level 2, which could then pair with 反击 or with 召唤豪猪. Only one
    // tip may appear.
    ShopManageV0& shop = openRound(4, {"刚毅:1", "反击:2", "召唤豪猪:2"}, "刚毅:1,刚毅:1");
    shop.Pub_CardUp(cardIn(*shop.heroBG[0], "刚毅").get<Card>()->skillCard->CardID);
    world().step();
    const auto tips = world().findAll<Panel_RHTip>();
    ASSERT_EQ(tips.size(), 1u);
    const ItemRHTable* row = tips.front()->RHItem->get<ItemRHTable>();
    // The hero panels are walked in order: hero 2's 反击 comes before hero 3's 召唤豪猪.
    EXPECT_EQ(row->rongHeRec.yieldItem.skillName, "融合_刚毅反击");
    // Three seconds are 180 frames, so 200 leave a margin.
    for (int frame = 0; frame < 200; ++frame)
        world().step();
    EXPECT_TRUE(world().findAll<Panel_RHTip>().empty()) << "the tip removes itself after three seconds";
}

TEST_F(ShopTest, TheFusionPopUpRestsThreeSecondsFadesThreeAndGoes)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"});
    // The Ref turns false once its object is gone, which is how the end of the pop-up is detected
    // below.
    Ref<GameObject> popUp = world().instantiate(RongHeShowManage::kTemplate, shop.Canvas_bar.get());
    ASSERT_TRUE(popUp);
    RongHeShowManage& show = *popUp->get<RongHeShowManage>();
    const auto made = cards("刚毅:2,反击:2,融合_刚毅反击:2");
    show.Show(*made[0], *made[1], *made[2]);
    EXPECT_EQ(show.image_cardNew->picture, made[2]->IconPath);
    // 170 frames stop just short of the three seconds of rest, so the pop-up is still fully
    // opaque.
    for (int frame = 0; frame < 170; ++frame)
        world().step();
    EXPECT_FLOAT_EQ(show.canvasGroup->alpha, 1);
    // Now 270 frames have passed, about halfway through the fade.
    for (int frame = 0; frame < 100; ++frame)
        world().step();
    // `show` is a plain reference into the pop-up, so the object must be known to be alive before
    // it is read.
    ASSERT_TRUE(popUp);
    EXPECT_LT(show.canvasGroup->alpha, 1);
    // The total of 370 frames passes the 360 that rest and fade take together.
    for (int frame = 0; frame < 100; ++frame)
        world().step();
    EXPECT_FALSE(popUp);
}

} // namespace
} // namespace zorvak
