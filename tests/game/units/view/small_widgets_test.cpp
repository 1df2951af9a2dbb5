/*
 * Runs three small view widgets in an empty scene: a skill tip, a scrolling comment and a potion
 * effect. The tests build the widget's objects by hand, wire up the labels and images it needs and
 * call its Setup or Init. The skill tip is checked right after that call, while the other two are
 * moved on by stepping the world and then checked for position, colour or removal.
 */
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/catalogue/skill_card.h"
#include "game/units/view/dan_mu_fight_end_talk.h"
#include "game/units/view/potion_effect_follower.h"
#include "game/units/view/pref_skill_tip.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class SmallWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
        resetFaultCount();
    }

    void TearDown() override { world().clear(); }

    void stepFor(float realSeconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame; a quotient that lands just under
        // a whole number would otherwise lose one. The seconds are real time, so a changed time
        // scale alters the game time that passes but not the number of steps.
        const int frames = static_cast<int>(realSeconds / GameTime::kStep + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }
};

TEST_F(SmallWidgetsTest, TheSkillTipShowsTheDescriptionOfTheCardsLevel)
{
    GameObject& tip = world().createObject("tip");
    auto& widget = tip.add<Pref_SkillTip>();
    widget.Text_skilName = world().createObject("name", &tip).add<Label>();
    widget.Text_skilInfo = world().createObject("info", &tip).add<Label>();
    widget.skill_icon = world().createObject("icon", &tip).add<Image>();
    SkillCard card{.CardNickName = "烈焰冲击", .IconPath = "icon/fire"};
    card.lv0Info = "零";
    card.lv1Info = "一";
    card.lv2Info = "二";
    card.lv3Info = "三";
    // The order matters, since one widget is set up again and again. Level -1 comes after 1 and
    // still shows the text of level 1, and 7 comes after 3 and still shows the text of level 3.
    const std::pair<int, std::string> cases[] = {{0, "零"}, {1, "一"}, {-1, "一"}, {2, "二"}, {3, "三"}, {7, "三"}};
    for (const auto& [level, shown] : cases) {
        card.CardLv = level;
        widget.Setup(card);
        EXPECT_EQ(widget.Text_skilInfo->text, shown) << "level " << level << " (an odd level keeps the last text)";
    }
    EXPECT_EQ(widget.Text_skilName->text, "烈焰冲击");
    EXPECT_EQ(widget.skill_icon->picture, "icon/fire");
}

TEST_F(SmallWidgetsTest, AScrollingCommentCrossesOnGameTimeAndStopsAfterHalfAMinute)
{
    GameObject& comment = world().createObject("danmu");
    auto& widget = comment.add<DanMu_FightEndTalk>();
    widget.text = world().createObject("text", &comment).add<Label>();
    widget.Setup({.posX = 800, .posY = 300, .content = "打得漂亮"});
    EXPECT_EQ(widget.text->text, "打得漂亮");
    // At double speed 3 real seconds are 6 game seconds. The comment covers 5000 units in 30 game
    // seconds, so it has moved 5000 * 6 / 30 = 1000 and stands at 800 - 1000 = -200.
    world().setTimeScale(2);
    stepFor(3);
    EXPECT_NEAR(rectTransformOf(comment).anchoredPosition().x, 800 - 5000 * 6.0f / 30, 1);
    EXPECT_FLOAT_EQ(rectTransformOf(comment).anchoredPosition().y, 300);
    // Together with the first 3 s this is 30.5 s of real time, just past the limit. A limit
    // counted in game time would have stopped the comment after 15.
    stepFor(27.5f);
    EXPECT_FALSE(widget.isMoving()) << "30 s of real time, whatever the game speed";
    const float stopped = rectTransformOf(comment).anchoredPosition().x;
    stepFor(1);
    EXPECT_FLOAT_EQ(rectTransformOf(comment).anchoredPosition().x, stopped);
}

TEST_F(SmallWidgetsTest, APotionEffectFadesOnItsUnitAndGoesWithinASecond)
{
    GameObject& unit = world().createObject("unit");
    unit.transform().setPosition({1, 2, 0});
    GameObject& effect = world().createObject("potion");
    const Ref<GameObject> splash(effect);
    effect.add<SpriteRenderer>();
    // The last argument is an offset from the unit: (1, 2) plus (0, 0.5) puts the effect at (1,
    // 2.5). Half a second into its one-second life the alpha is down to about a half.
    effect.add<PotionEffectFollower>().Init(999, unit, {0, 0.5f, 0});
    stepFor(0.5f);
    ASSERT_TRUE(splash);
    EXPECT_NEAR(effect.get<SpriteRenderer>()->color.a, 0.5f, 0.02f);
    EXPECT_EQ(effect.transform().position(), glm::vec3(1, 2.5f, 0));
    stepFor(0.55f);
    EXPECT_FALSE(splash);

    GameObject& second = world().createObject("potion2");
    const Ref<GameObject> other(second);
    // This effect has no SpriteRenderer and no offset, and Init must accept both. It is gone 0.05
    // s after its unit, long before its own second is over.
    second.add<PotionEffectFollower>().Init(5, unit);
    unit.destroy();
    stepFor(0.05f);
    EXPECT_FALSE(other) << "it goes with its unit";
}

} // namespace
} // namespace zorvak::testing
