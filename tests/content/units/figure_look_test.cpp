// The look of unit templates over a real figure: names the figure lacks fall back to its shared motions, sprite-drawn
// units show their animator state as motions, and the root's colour tints the figure.

#include "content/units/figure_look.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/hero/hero_base.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

// Every test starts in an empty scene and leaves the world cleared. The helpers below reach the
// figure through object_, so a test has to call lookOf() before any of them.
class FigureLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
    }
    void TearDown() override { world().clear(); }

    /// A unit object from a template, whose look is the one under test.
    FigureLook& lookOf(std::string_view path)
    {
        object_ = world().instantiate(path);
        return *object_->get<FigureLook>();
    }

    // Looks the child up again on each call, so after another lookOf() it answers for the new unit
    // and not for the one before.
    skeleton::SkeletonPlayer& figure()
    {
        return object_->find("SkelSkeletonAnimation")->get<SkeletonRenderer>()->player();
    }
    GameObject& figureObject() { return *object_->find("SkelSkeletonAnimation"); }
    // Reads track 0, the same track on which the tests call play().
    std::string_view playing() { return figure().state().current(0).animationName(); }

    Ref<GameObject> object_;
};

TEST_F(FigureLookTest, NamesAFigureLacksPlayItsSharedMotionAndAttacksEnd)
{
    FigureLook& look = lookOf("Prefabs/Hero/Hero_Kinght");
    ASSERT_TRUE(look.hasSkeleton());
    bool ended = false;
    // The callback writes to a local by reference, so the motion has to end while this test is
    // still running.
    look.play(0, "sword_atk2", false, [&] { ended = true; });
    EXPECT_EQ(playing(), "role/atk");
    // Advances the player directly, without a world step, far enough for the motion that does not
    // loop to end and report it.
    figure().update(5);
    EXPECT_TRUE(ended);
    // Neither replaces nor clears the track: the finished role/atk stays its current entry.
    look.play(0, "no such motion", true);
    EXPECT_EQ(playing(), "role/atk") << "an unknown name changes nothing";
}

TEST_F(FigureLookTest, ASpriteDrawnUnitShowsItsStateAndAStrikeFallsBackToIdle)
{
    FigureLook& look = lookOf("Prefabs/Hero/Hero_ShiShiGui");
    EXPECT_FALSE(look.hasSkeleton()) << "the rules drive it through its animator";
    look.setState(unit_state::kRunning);
    EXPECT_EQ(playing(), "role/run");
    look.setState(unit_state::kActing);
    EXPECT_EQ(playing(), "role/atk");
    // Nobody calls setState() here: the look leaves kActing by itself once the strike's motion has
    // run out, and both the state and the motion go back to idle.
    figure().update(5);
    EXPECT_EQ(look.state(), unit_state::kIdle);
    EXPECT_EQ(playing(), "role/idle");
}

TEST_F(FigureLookTest, AMirroredSpriteTurnsItsFigure)
{
    FigureLook& look = lookOf("Prefabs/Hero/Hero_ShiShiGui");
    // The sign is the reverse of a usual mirror: a negative x scale faces right, and
    // setFlipX(true) makes it positive.
    EXPECT_LT(figureObject().transform().localScale().x, 0) << "starts facing right";
    look.setFlipX(true);
    EXPECT_GT(figureObject().transform().localScale().x, 0);
    look.setFlipX(false);
    EXPECT_LT(figureObject().transform().localScale().x, 0);
}

TEST_F(FigureLookTest, TheRootColourAndTheSkeletonAlphaTintTheFigureTogether)
{
    FigureLook& look = lookOf("Prefabs/Hero2/Hero_001");
    look.setColor(Color{1, 0, 0, 1});
    look.setSkeletonAlpha(0.5f);
    // A copy of the colour at this moment, so the last check has to ask the figure again after
    // setSpriteAlpha().
    const Color tint = figure().color();
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(tint.g, 0);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    // The two alphas multiply and neither replaces the other: 0.5 from the skeleton times 0.5 from
    // the sprite gives 0.25.
    look.setSpriteAlpha(0.5f);
    EXPECT_FLOAT_EQ(figure().color().a, 0.25f);
}

TEST_F(FigureLookTest, ASpriteDrawnUnitFacesWhereItsOwnRendererIsFlipped)
{
    // The figure's art faces left at scale 1; a scene that flips the unit's renderer itself turns the figure too.
    for (bool flipped : {true, false}) {
        lookOf("Prefabs/Hero/Hero_ShiShiGui");
        // Sets the renderer's own field and goes round setFlipX(), so the look has to notice the
        // change during the step that follows.
        object_->get<SpriteRenderer>()->flipX = flipped;
        world().step();
        EXPECT_EQ(figureObject().transform().localScale().x > 0, flipped);
        object_->destroy();
        world().step();
    }
}

TEST_F(FigureLookTest, TheBarFillFollowsItsWidthAndTheBarShowsOnlyWhenAsked)
{
    FigureLook& look = lookOf("Prefabs/Hero2/Hero_001");
    ASSERT_TRUE(look.hasHpBar());
    EXPECT_FALSE(object_->find("HPBarV2")->activeSelf());
    look.showHpBar(true);
    EXPECT_TRUE(object_->find("HPBarV2")->activeSelf());
    look.setHpFillWidth(48);
    const GameObject& fill = *object_->find("HPBarV2/hp");
    // Size times the scale inherited from all parents is the width in world units: a fill width of
    // 48 comes out as 0.48, a hundred to one, whatever scale the bar's parents carry.
    EXPECT_FLOAT_EQ(fill.get<SpriteRenderer>()->size.x * fill.transform().lossyScale().x, 0.48f);
}

} // namespace
} // namespace zorvak
