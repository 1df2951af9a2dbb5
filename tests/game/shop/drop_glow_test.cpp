// While a card is dragged, the containers that a drop would settle it in light up, and only those.

#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shop/shop_fixture.h"

namespace zorvak {
namespace {

// The result is in canvas coordinates, the same that the pointer events below are given.
glm::vec2 middleOf(GameObject& object)
{
    return rectTransformOf(object).canvasBounds().center();
}

/// Whether the container's well shows lit: more opaque than it rests.
bool lit(const GameObject& container)
{
    constexpr float kRestingAlpha = 0.3f;
    return container.get<Image>()->color.a > kRestingAlpha;
}

TEST_F(ShopTest, WhileACardIsDraggedTheContainersThatWouldTakeItLightUp)
{
    // `hero` is the index of the panel the card starts from, counted from 0, or -1 for the
    // storage. `storage` and `heroes` say which containers must light up.
    struct Case {
        const char* what;
        int hero;
        const char* card;
        bool storage;
        bool heroes[3];
    };
    const Case cases[] = {
        {"a level-2 card from the first hero: the storage and the hero with room",
         0,
         "火焰冲击",
         true,
         {false, true, false}},
        {"a level-1 card never leaves its hero", 0, "刚毅", false, {false, false, false}},
        {"from the storage any hero with room takes it", -1, "雷击", false, {true, true, false}},
    };
    for (const Case& c : cases) {
        // The third hero already holds three cards and is full, so it never lights. The first hero
        // has room, but stays dark while one of its own cards is dragged.
        ShopManageV0& shop = openRound(4, {"火焰冲击:2,刚毅:1", "反击:2", "嗜血:1,治疗:1,吹风:1"}, "雷击:1");
        GameObject& home = c.hero < 0 ? *shop.mySkillBG : *shop.heroBG[static_cast<std::size_t>(c.hero)];
        GameObject& cardObj = cardIn(home, c.card);
        Card& card = *cardObj.get<Card>();
        const glm::vec2 from = middleOf(cardObj);
        // No drag event follows: picking the card up is enough to light the containers, after one
        // frame.
        card.onBeginDrag(PointerEvent{.phase = PointerPhase::Move, .position = from, .pressPosition = from});
        world().step();
        EXPECT_EQ(lit(*shop.mySkillBG), c.storage) << c.what;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(lit(*shop.heroBG[i]), c.heroes[i]) << c.what << ", hero " << i + 1;
        // The card is let go where it was picked up, so only the end of the drag can put the
        // lights out.
        card.onEndDrag(PointerEvent{.phase = PointerPhase::Up, .position = from, .pressPosition = from});
        world().step();
        EXPECT_FALSE(lit(*shop.mySkillBG) || lit(*shop.heroBG[0]) || lit(*shop.heroBG[1])) << c.what << ": let go";
    }
}

} // namespace
} // namespace zorvak
