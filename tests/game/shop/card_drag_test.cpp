// The card widget's drag rules on the real shop scene, with the pointer events a finger makes.

#include "engine/input/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/shop/common/shop_tip.h"
#include "game/shop/shop_fixture.h"

namespace zorvak {
namespace {

glm::vec2 middleOf(const GameObject& object)
{
    return rectTransformOf(const_cast<GameObject&>(object)).canvasBounds().center();
}

/// Picks the card up, carries it to `to` and lets go there.
void dragCard(GameObject& cardObj, glm::vec2 to)
{
    Card& card = *cardObj.get<Card>();
    const glm::vec2 from = middleOf(cardObj);
    card.onBeginDrag(PointerEvent{.phase = PointerPhase::Move, .position = from, .pressPosition = from});
    card.onDrag(PointerEvent{.phase = PointerPhase::Move, .position = to, .pressPosition = from});
    card.onEndDrag(PointerEvent{.phase = PointerPhase::Up, .position = to, .pressPosition = from});
}

void stepFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        world().step();
}

TEST_F(ShopTest, ALevelTwoCardMovesBetweenHeroesAndBothPanelsAreMarkedAgain)
{
    ShopManageV0& shop = openRound(4, {"刚毅:2,嗜血:1", "反击:2"});
    dragCard(cardIn(*shop.heroBG[1], "反击"), middleOf(*shop.heroBG[0]));
    EXPECT_EQ(hero(1), "刚毅:2,嗜血:1,反击:2");
    EXPECT_EQ(hero(2), "");
    EXPECT_TRUE(cardIn(*shop.heroBG[0], "刚毅").get<Card>()->isBreat);
    EXPECT_FALSE(cardIn(*shop.heroBG[0], "嗜血").get<Card>()->isBreat);

    // The panel is full now: the next card goes home without a word.
    dragCard(cardIn(*shop.heroBG[0], "刚毅"), middleOf(*shop.mySkillBG));
    stepFrames(40);
    GameObject& stored = cardIn(*shop.mySkillBG, "刚毅");
    dragCard(stored, middleOf(*shop.heroBG[0]));
    EXPECT_EQ(hero(1), "嗜血:1,反击:2,刚毅:2");
    dragCard(cardIn(*shop.heroBG[0], "嗜血"), middleOf(*shop.heroBG[0]) + glm::vec2{0, 400});
    EXPECT_EQ(hero(1), "反击:2,刚毅:2,嗜血:1") << "a drop on open ground sends the card home, at the end";
}

TEST_F(ShopTest, ACardGlidesIntoStorageAndSettlesAtOnceWhenPickedUpAgain)
{
    ShopManageV0& shop = openRound(4, {"火焰冲击:2"}, "火焰冲击:2,火焰冲击:2");
    GameObject& card = cardIn(*shop.heroBG[0], "火焰冲击");
    dragCard(card, middleOf(*shop.mySkillBG));
    stepFrames(10);
    EXPECT_EQ(card.parent()->name(), Card::kDragLayer) << "still gliding";
    EXPECT_EQ(storage(), "火焰冲击:2,火焰冲击:2");
    // Picking it up mid-glide lands it first, and the merge check of the landing runs.
    Card& widget = *card.get<Card>();
    widget.onBeginDrag(PointerEvent{.position = middleOf(card)});
    EXPECT_FALSE(widget.isGliding());
    EXPECT_EQ(widget.skillCard->CardLv, 3);
    widget.onEndDrag(PointerEvent{.position = middleOf(*shop.mySkillBG)});
    EXPECT_EQ(storage(), "火焰冲击:3");
}

TEST_F(ShopTest, AFullStorageSendsTheCardGlidingHomeWithATip)
{
    ShopManageV0& shop =
        openRound(4, {"火焰冲击:2"}, "雷击:1,治疗:1,护盾:1,嘲讽:1,传送:1,热烈:1,吹风:1,陷阱:1,火圈:1,地雷:1");
    GameObject& card = cardIn(*shop.heroBG[0], "火焰冲击");
    const glm::vec2 home = middleOf(card);
    dragCard(card, middleOf(*shop.mySkillBG));
    stepFrames(15);
    const float halfway = glm::distance(middleOf(card), home);
    EXPECT_GT(halfway, 1) << "on its way back";
    stepFrames(20);
    EXPECT_EQ(hero(1), "火焰冲击:2");
    EXPECT_TRUE(shop.shopTip->tipPanel->activeSelf());
    stepFrames(130);
    EXPECT_EQ(shop.shopTip->shownText(), "技能仓库已满");
}

} // namespace
} // namespace zorvak
