/*
 * Checks what a fight shows on the ground: damage numbers, speech bubbles, effects that follow a
 * unit, hit and poison animations, and the bar overhead. A test calls the show or a unit, finds
 * the component this made in the global world, steps the world and reads back positions, pictures
 * or logged animations. Disappearance is read from a Ref, which turns false once its object is
 * destroyed. The show is a fixture member that the global fight context points to while the test
 * runs.
 */
#include "content/battlefield/battlefield_objects.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/recording_look.h"
#include "game/units/hero/unit_class.h"
#include "game/units/view/battlefield_show.h"
#include "game/units/view/damage_show_controller.h"
#include "game/units/view/fight_chat.h"
#include "game/units/view/hit_effect_follower.h"
#include "game/units/view/overhead_bar.h"
#include "game/units/view/skel_comm.h"
#include "game/units/view/world_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace zorvak::testing {
namespace {

constexpr UnitRecipe kPlain{.name = "木桩", .career = "战士", .maxHp = 1000, .damage = 10, .attackType = 1};

class BattlefieldShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene("test", Orientation::Landscape);
        resetFaultCount();
        fightContext() = {};
        fightContext().show = &show;
        target = &world().createObject("target");
        // The positions expected below start from here: numbers appear at y = 3, two above this.
        target->transform().setPosition({2, 1, 0});
    }

    void TearDown() override
    {
        world().clear();
        // The context points to the fixture's show, which dies with the test, so the pointer must
        // not stay behind.
        fightContext() = {};
    }

    void stepFor(float seconds)
    {
        // Adding a half rounds to the nearest frame. A quotient just under a whole number would
        // otherwise lose one.
        const int frames = static_cast<int>(seconds / GameTime::kStep + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }

    /// The digits a number object shows, in order, with the width of each.
    static std::vector<std::pair<std::string, float>> digitsOf(const DamageShowController& number)
    {
        std::vector<std::pair<std::string, float>> shown;
        // A number has a fixed set of digit renderers; those it does not need are switched off and
        // skipped here.
        for (const Ref<SpriteRenderer>& digit : number.image_num)
            if (digit->object().activeSelf())
                shown.emplace_back(digit->picture(), digit->size.x);
        return shown;
    }

    BattlefieldShow show;
    GameObject* target = nullptr;
};

TEST_F(BattlefieldShowTest, ANumberShowsItsDigitsCentredRisesForASecondAndGoes)
{
    struct Case {
        int amount;
        std::vector<std::string> digits;
        float shift;
    };
    // Amounts above 9999 show as 9999 and negative ones as 0. The shift is the same for 1111 and
    // 9999, so it follows the count of digits and not their widths.
    const Case cases[] = {
        {7, {"7"}, 0.3f},  {0, {"0"}, 0.3f}, {1111, {"1", "1", "1", "1"}, 0.9f}, {12345, {"9", "9", "9", "9"}, 0.9f},
        {-3, {"0"}, 0.3f},
    };
    for (const Case& c : cases) {
        show.showDamage(nullptr, *target, c.amount, DemageType::物理);
        std::vector<DamageShowController*> numbers = world().findAll<DamageShowController>();
        // Exactly one, because each round of the loop outlasts the number it made.
        ASSERT_EQ(numbers.size(), 1u) << c.amount;
        const DamageShowController& number = *numbers.front();
        const auto shown = digitsOf(number);
        ASSERT_EQ(shown.size(), c.digits.size()) << c.amount;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, "0UI/UI/#伤害数字/" + c.digits[i]) << c.amount;
            EXPECT_FLOAT_EQ(shown[i].second, c.digits[i] == "1" ? 0.5f : 0.6f) << "the one is narrower";
        }
        const glm::vec3 at = number.transform().position();
        // The target stands at x = 2, so a single digit starts at 1.7 and four digits at 1.1.
        EXPECT_FLOAT_EQ(at.x, 2 - c.shift) << c.amount;
        EXPECT_FLOAT_EQ(at.y, 3) << "two units above the unit";
        // For this kind of damage the type picture is fully transparent.
        EXPECT_FLOAT_EQ(number.image_damageType->color.a, 0);
        // Taken while the number lives. The plain reference above must not be used once the object
        // is gone, but the Ref can still be asked.
        const Ref<GameObject> object(number.object());
        stepFor(0.5f);
        EXPECT_GT(object->transform().position().y, 3.5f) << "the default ease is quick at first";
        // Together with the half second before, this makes 1.05 s, a little more than the number's
        // life.
        stepFor(0.55f);
        EXPECT_FALSE(object) << "gone after a second";
    }
}

TEST_F(BattlefieldShowTest, NumbersThatLandTogetherDrawOneWholeOverTheOther)
{
    // All three are made at the same spot with no step between them, so only the drawing order can
    // keep them apart.
    for (const int amount : {300, 565, 1234})
        show.showDamage(nullptr, *target, amount, DemageType::物理);
    const std::vector<DamageShowController*> numbers = world().findAll<DamageShowController>();
    ASSERT_EQ(numbers.size(), 3u);
    // Relies on findAll listing the numbers in the order they were made.
    for (std::size_t n = 1; n < numbers.size(); ++n) {
        int highestBelow = std::numeric_limits<int>::min();
        // The highest digit of the number below is the mark to beat. Comparing it with each digit
        // above rules out two numbers interleaved digit by digit.
        for (const Ref<SpriteRenderer>& digit : numbers[n - 1]->image_num)
            highestBelow = std::max(highestBelow, digit->sortingOrder);
        for (const Ref<SpriteRenderer>& digit : numbers[n]->image_num) {
            // Sorting orders only compare within one layer, so the layers must match first.
            EXPECT_EQ(digit->sortingLayer, numbers[n - 1]->image_num[0]->sortingLayer);
            EXPECT_GT(digit->sortingOrder, highestBelow) << "number " << n << " draws over the one before";
        }
    }
}

TEST_F(BattlefieldShowTest, APausedNumberStandsStill)
{
    show.showDamage(nullptr, *target, 50, DemageType::治疗);
    const Ref<GameObject> number(world().findAll<DamageShowController>().front()->object());
    // At time scale 0 the steps go on but game time stands still. After three seconds of steps the
    // number has neither risen nor reached the end of its one-second life.
    world().setTimeScale(0);
    stepFor(3);
    ASSERT_TRUE(number);
    EXPECT_FLOAT_EQ(number->transform().position().y, 3);
}

TEST_F(BattlefieldShowTest, ADelayedBubbleWaitsOutOfSightThenFollowsItsSpeaker)
{
    show.chat(*target, "看我的！", 0.5f);
    FightChat* chat = world().findAll<FightChat>().front();
    const Ref<GameObject> bubble(chat->object());
    // The text is set at once; only the appearance waits.
    EXPECT_EQ(chat->text->text, "看我的！");
    stepFor(0.25f);
    EXPECT_EQ(bubble->transform().position(), HitEffectFollower::kOutOfSight);
    stepFor(0.5f);
    // Moved after the delay, to show that the bubble follows its speaker and was not just placed
    // once.
    target->transform().setPosition({-1, 0, 0});
    world().step();
    EXPECT_EQ(bubble->transform().position(), glm::vec3(-1, 0, 0) + BattlefieldShow::kChatOffset);
    // The bubble should last 0.5 + 3 = 3.5 s. This brings the clock to about 3.35 s, and the next
    // wait takes it to about 3.55 s.
    stepFor(2.6f);
    EXPECT_TRUE(bubble);
    stepFor(0.2f);
    EXPECT_FALSE(bubble) << "3 s after the delay it is gone";
}

TEST_F(BattlefieldShowTest, AnEffectForAsLongAsTheTargetGoesWithIt)
{
    GameObject& effect = world().createObject("glow");
    const Ref<GameObject> glow(effect);
    effect.add<HitEffectFollower>().Init(HitEffectFollower::kAsLongAsTheTarget, *target, {0, 0.5f, 0});
    stepFor(30);
    ASSERT_TRUE(glow);
    // The target's position (2, 1) plus the offset of 0.5 upwards.
    EXPECT_EQ(glow->transform().position(), glm::vec3(2, 1.5f, 0));
    target->destroy();
    // The effect notices in its own update that the target is gone, so it gets a few steps.
    stepFor(0.05f);
    EXPECT_FALSE(glow);
}

TEST_F(BattlefieldShowTest, TheHitFlashOfASkeletonFlinchesBySide)
{
    struct Case {
        std::string tag;
        std::string animation;
    };
    for (const Case& c : {Case{"P1", "role/hit2"}, Case{"P2", "role/hit"}}) {
        GameObject& unit = world().createObject("unit_" + c.tag);
        unit.setTag(c.tag);
        auto& look = unit.add<RecordingLook>(true);
        auto& hero = unit.add<UnitClass>(kPlain);
        // Set by hand, since this unit has no hero model to take a skin from.
        hero.curHeroSkinNames = "skin_red";
        show.hitFlash(hero);
        // Also protects the next line: with fewer than two entries the unsigned size()-2 would
        // wrap around.
        ASSERT_GE(look.played.size(), 2u);
        // The clear must come directly before the new animation, so a second hit starts the flinch
        // afresh.
        EXPECT_EQ(look.played[look.played.size() - 2], "clear 100");
        EXPECT_EQ(look.played.back(), c.animation);
        EXPECT_TRUE(look.skin.contains("skin_red"));
    }
}

TEST_F(BattlefieldShowTest, PoisonPlaysForAMomentAfterEachCall)
{
    GameObject& unit = world().createObject("unit");
    auto& look = unit.add<RecordingLook>(true);
    auto& hero = unit.add<UnitClass>(kPlain);
    show.poisonSkin(hero);
    EXPECT_EQ(look.played.back(), "Buff/toxic loop");
    // The loop is still on 0.55 s after the call and cleared by 0.65 s, so the moment ends between
    // the two.
    stepFor(0.55f);
    EXPECT_EQ(look.played.back(), "Buff/toxic loop");
    stepFor(0.1f);
    EXPECT_EQ(look.played.back(), "clear 101");
}

TEST_F(BattlefieldShowTest, TheOverheadBarShowsHitPointsShieldAndStun)
{
    GameObject& unit = world().createObject("hero");
    unit.setTag("P2");
    addStandInBody(unit, kStandInRed);
    auto& hero = unit.add<UnitClass>(kPlain);
    OverheadBar& bar = *OverheadBar::of(unit);
    EXPECT_FALSE(bar.object().activeSelf()) << "hidden until the first refresh";
    EXPECT_EQ(bar.hp->picture(), "0UI/UI/HPBar/img_expbar@4");
    // Out of 1000 hit points, 250 fill a quarter of the 96, which is 24. The shield is measured
    // against the same 1000, so 500 gives 48.
    hero.Hp = 250;
    hero.Shield = 500;
    hero.UpdateHPBar();
    EXPECT_TRUE(bar.object().activeSelf());
    EXPECT_FLOAT_EQ(bar.hp->size.x, 96 * 0.25f) << "the fill is 4 narrower than the ground";
    // Asks the whole chain of parents, since the fill can be active itself and still be hidden
    // with its parent.
    EXPECT_TRUE(bar.shieldFill->object().activeInHierarchy());
    EXPECT_FLOAT_EQ(bar.shieldFill->size.x, 96 * 0.5f);
    hero.look().showStunBar(true, 100);
    // The stun value is a percentage, so 100 fills the whole width.
    EXPECT_FLOAT_EQ(bar.stunFill->size.x, 96);
    hero.Hp = 0;
    hero.UpdateHPBar();
    // A unit without hit points has no bar, even with its shield still at 500.
    EXPECT_FALSE(bar.object().activeSelf());
}

} // namespace
} // namespace zorvak::testing
