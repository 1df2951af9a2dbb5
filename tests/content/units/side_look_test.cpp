// What tells a unit's side and keeps it in sight, on units made from their templates: the ring in the side's colour,
// which follows a change of side, and the scenery that fades while a unit's head is behind it.

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/depth_sort.h"
#include "game/core/widgets/see_through_prop.h"
#include "game/core/widgets/see_through_widget.h"
#include "game/units/hero/hero_base.h"
#include "game/units/unit_fixture.h"
#include "game/units/view/overhead_bar.h"
#include "game/units/view/side_mark.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvak::testing {
namespace {

// Units here are only placed and tagged, with no team or level set up, because the looks under
// test need no fight. Rings, props, bars and widgets change during world steps, so each test steps
// before it reads a colour or an alpha.
class SideLookTest : public UnitFixture {
protected:
    // The local Ref ends with this call; the returned reference relies on the world keeping the
    // object until the test destroys it.
    HeroBase& field(std::string_view path, const std::string& tag, glm::vec3 at)
    {
        Ref<GameObject> object = world().instantiate(path, at);
        EXPECT_TRUE(object) << path;
        object->setTag(tag);
        return *object->get<HeroBase>();
    }

    static const SpriteRenderer& ringOf(const HeroBase& unit)
    {
        return *unit.object().find("side_ring")->get<SpriteRenderer>();
    }

    // Adds up fixed steps until the span is reached, so it rounds up to whole steps. The fade
    // tests compare alphas exactly, so the span they pass must be long enough for a fade to
    // finish.
    void stepFor(float seconds)
    {
        for (float elapsed = 0; elapsed < seconds; elapsed += GameTime::kStep)
            world().step();
    }
};

TEST_F(SideLookTest, EveryUnitStandsOnARingOfItsSideAndChangesItWithItsSide)
{
    // A hero, a soldier and a building, whose ring is wider.
    for (const char* path : {"Prefabs/Hero2/Hero_001", "Prefabs/Hero2/怪/Mons_001", "Prefabs/Hero/Hero_城堡"}) {
        HeroBase& unit = field(path, "P1", {0, 0, 0});
        world().step();
        EXPECT_EQ(ringOf(unit).color, SideMark::kPlayerColor) << path;
        // The side changes in two ways: here through the unit's own method, further down by
        // setting the tag directly. The ring has to follow both at the next step.
        unit.ReInit("P2");
        world().step();
        EXPECT_EQ(ringOf(unit).color, SideMark::kOpponentColor) << path << " went over to the other side";
        unit.object().setTag("");
        world().step();
        // The ring object stays in place without a side; only its alpha goes to 0, so ringOf()
        // still finds it.
        EXPECT_EQ(ringOf(unit).color.a, 0) << path << " of no side shows no ring";
        unit.object().destroy();
        world().step();
    }
}

TEST_F(SideLookTest, APropFadesOnlyWhileTheHeadOfAUnitBehindItIsUnderItsPicture)
{
    // A larger y is further back. At y 0.6 the unit is behind the tree with its head inside the
    // picture, so the tree fades. At y 3.5 it is still behind, but its head is above a picture two
    // and a half high. At y -0.6 it is drawn over the tree, and at x 4 it is outside a picture two
    // wide; in these three cases the alpha stays 1.
    struct Case {
        const char* what;
        glm::vec3 unitAt;
        float alpha;
    };
    // The tree stands at the origin, its picture about two units wide and two and a half high.
    const Case cases[] = {
        {"a unit just behind it", {0, 0.6f, 0}, SeeThroughProp::kSeeThroughAlpha},
        {"a unit in front of it, drawn over it", {0, -0.6f, 0}, 1},
        {"a unit well to the side", {4, 0.6f, 0}, 1},
        {"a unit far behind, its head above the crown", {0, 3.5f, 0}, 1},
    };
    for (const Case& c : cases) {
        Ref<GameObject> tree = world().instantiate("Prefabs/Scenery/1/tree", {0, 0, 0});
        ASSERT_TRUE(tree);
        HeroBase& unit = field("Prefabs/Hero2/Hero_001", "P1", c.unitAt);
        stepFor(0.5f);
        EXPECT_FLOAT_EQ(tree->get<SpriteRenderer>()->color.a, c.alpha) << c.what;
        // Moves the unit away and keeps it alive, so the return to full alpha comes from its
        // position and not from its removal.
        unit.object().transform().setPosition({8, 8, 0});
        stepFor(0.5f);
        EXPECT_FLOAT_EQ(tree->get<SpriteRenderer>()->color.a, 1) << c.what << ": back once the unit has gone";
        unit.object().destroy();
        tree->destroy();
        world().step();
    }
}

TEST_F(SideLookTest, ABarFadesOnlyWhileItLiesAcrossTheHeadOfAnotherUnit)
{
    // Where a lone hero's bar and head stand, above its feet, so that the other can be put with its head under it.
    HeroBase& lone = field("Prefabs/Hero2/Hero_001", "P2", {0, 0, 0});
    // Only the hero whose bar is under test gets this call; in the loop below it is made for front
    // and not for other.
    lone.UpdateHPBar();
    world().step();
    OverheadBar& probe = *OverheadBar::of(lone.object());
    // The hero stands at y 0, so barY and faceY are also heights above the feet. A second hero
    // from the same template placed at y = barY - faceY has its face at faceY + (barY - faceY) =
    // barY, right under the first one's bar. Both heroes must therefore share a template.
    const float barY = spriteBounds(*probe.hpbg).center().y;
    const std::optional<Rect> head = headOf(*lone.object().get<UnitFootSort>());
    ASSERT_TRUE(head);
    const float faceY = head->center().y;
    EXPECT_FLOAT_EQ(probe.alpha(), 1) << "a bar over its own head alone stays opaque";
    // The loop puts its own hero on this very spot, so the measured one has to be gone first, or
    // its head would lie near the bar under test.
    lone.object().destroy();
    world().step();

    struct Case {
        const char* what;
        glm::vec3 otherAt;
        float alpha;
    };
    // An offset of 0.4 still fades the bar, so the face need not be centred under it, while 4 puts
    // the face clear of it. The hero in front has its head lowered by 1.5, below the bar.
    const Case cases[] = {
        {"a hero just behind, its face under the bar", {0, barY - faceY, 0}, OverheadBar::kSeeThroughAlpha},
        {"a hero behind and a little aside, the bar across its face",
         {0.4f, barY - faceY, 0},
         OverheadBar::kSeeThroughAlpha},
        {"a hero well to the side", {4, barY - faceY, 0}, 1},
        {"a hero in front, its head below the bar", {0, -1.5f, 0}, 1},
    };
    for (const Case& c : cases) {
        HeroBase& front = field("Prefabs/Hero2/Hero_001", "P2", {0, 0, 0});
        HeroBase& other = field("Prefabs/Hero2/Hero_001", "P1", c.otherAt);
        front.UpdateHPBar();
        stepFor(0.5f);
        const OverheadBar& bar = *OverheadBar::of(front.object());
        EXPECT_FLOAT_EQ(bar.alpha(), c.alpha) << c.what;
        EXPECT_FLOAT_EQ(bar.hp->color.a, c.alpha) << c.what << ": the fill fades with the ground";
        other.object().transform().setPosition({8, 8, 0});
        stepFor(0.5f);
        EXPECT_FLOAT_EQ(bar.alpha(), 1) << c.what << ": back once the other has gone";
        front.object().destroy();
        other.object().destroy();
        world().step();
    }
}

TEST_F(SideLookTest, AWidgetOverTheFieldFadesWhileAnyPartOfAFigureIsUnderIt)
{
    // The strips are laid out in canvas coordinates taken from world bounds, so the scene needs a
    // camera and a canvas before those bounds are converted.
    GameObject& cameraObject = world().createObject("Main Camera");
    cameraObject.add<SceneCamera>().size = 5;
    cameraObject.transform().setPosition({0, 0, -10});
    GameObject& canvas = world().createObject("Canvas");
    canvas.add<Canvas>();
    HeroBase& unit = field("Prefabs/Hero2/Hero_001", "P2", {0, 0, 0});
    world().step();
    const UnitFootSort& sort = *unit.object().get<UnitFootSort>();
    const std::optional<Rect> head = worldRectOnCanvas(*headOf(sort));
    const std::optional<Rect> figure = worldRectOnCanvas(*sort.figure->bounds());
    ASSERT_TRUE(head && figure);
    // The body: the figure's height that the head leaves, whichever way the canvas counts.
    const float bodyLow = head->y > figure->y ? figure->y : head->y + head->height;
    // With y counting up, a figure from 100 to 300 whose head starts at 240 has its body from 100
    // to 240. With y counting down, a head from 100 to 160 leaves the body from 160 to 300.
    const float bodyHigh = head->y > figure->y ? head->y : figure->y + figure->height;
    ASSERT_GT(bodyHigh - bodyLow, 20) << "the figure has a body below its head";

    struct Case {
        const char* what;
        Rect at;
        float alpha;
    };
    // The first two strips reach 40 past the figure on both sides, hence the 80 added to the
    // width. The last one starts 40 beyond its right edge at body height, so only the sideways
    // distance keeps it opaque.
    const Case cases[] = {
        {"a strip across the body, the head clear of it",
         {figure->x - 40, bodyLow, figure->width + 80, bodyHigh - bodyLow},
         SeeThroughWidget::kSeeThroughAlpha},
        {"a strip across the head",
         {figure->x - 40, head->y, figure->width + 80, head->height},
         SeeThroughWidget::kSeeThroughAlpha},
        {"a strip beside the figure", {figure->x + figure->width + 40, bodyLow, 200, bodyHigh - bodyLow}, 1},
    };
    for (const Case& c : cases) {
        GameObject& strip = world().createObject("strip", &canvas);
        RectTransform& rect = rectTransformOf(strip);
        // With anchor and pivot both in the {0, 0} corner, the anchored position is the strip's
        // lowest corner and the size delta its full size, so the strip covers exactly the
        // rectangle of the case.
        rect.setAnchor({0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta(c.at.size());
        rect.setAnchoredPosition(c.at.min());
        // The test adds no CanvasGroup of its own, yet reads the fade from one on the strip.
        // Despite the name, a body under the widget is enough to fade it, as the first case shows.
        fadeOverHeads(strip);
        stepFor(0.5f);
        EXPECT_FLOAT_EQ(strip.get<CanvasGroup>()->alpha, c.alpha) << c.what;
        strip.destroy();
        world().step();
    }
}

} // namespace
} // namespace zorvak::testing
