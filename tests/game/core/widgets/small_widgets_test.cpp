/*
 * Checks the small widget behaviours one at a time: closing a panel on an outside press, sorting
 * by height, opacity and text setters, breathing, and effects that remove themselves. The press
 * tests send pointer events at points of a fixed canvas layout and look at whether the panel is
 * still active. The others build an object with its components, let game time run by steps, and
 * read the resulting order, colour, scale or existence. Objects made through made() are filled
 * before their creation code runs, so components find their neighbours and references in place.
 */
#include "widget_fixture.h"

#include "engine/input/event_system.h"
#include "engine/skeleton/sample_figure.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/log/mono_base.h"
#include "game/core/widgets/breathing_effects.h"
#include "game/core/widgets/close_panel_on_outside_click.h"
#include "game/core/widgets/cross_animation.h"
#include "game/core/widgets/depth_sort.h"
#include "game/core/widgets/panel_auto_close.h"
#include "game/core/widgets/small_widgets.h"

namespace zorvak {
namespace {

/// A canvas with a panel at (100, 100)–(400, 400) whose background takes presses, and a child button that covers
/// part of it and reaches out to the right, to (500, 300).
class OutsidePressTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The event system outlives a single test, so it is reset on both sides; a pointer left
        // down by a failed test must not reach the next one.
        eventSystem().reset();
        canvas = &world().createObject("Canvas");
        canvas->add<Canvas>();
        panel = &box(*canvas, "panel", {100, 100, 300, 300});
        box(*panel, "button", {200, 100, 200, 100});
        box(*canvas, "other", {600, 600, 100, 100});
    }
    void TearDown() override
    {
        eventSystem().reset();
        WidgetTest::TearDown();
    }

    // With anchor and pivot both at the corner, `at` is simply the rectangle measured from the
    // parent's corner. The button at (200, 100) inside a panel at (100, 100) thus starts at (300,
    // 200) and, being 200 by 100, ends at (500, 300). The Image is what lets the box receive
    // presses.
    static GameObject& box(GameObject& parent, std::string name, Rect at)
    {
        GameObject& object = world().createObject(std::move(name), &parent);
        RectTransform& rect = rectTransformOf(object);
        rect.setAnchor({0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta(at.size());
        rect.setAnchoredPosition(at.min());
        object.add<Image>();
        return object;
    }

    template <class Closer>
    Closer& closer()
    {
        auto& added = canvas->add<Closer>();
        added.targetPanel = Ref<GameObject>(panel);
        return added;
    }

    static void press(glm::vec2 point, int pointer = 0)
    {
        eventSystem().pointerDown(pointer, point);
        eventSystem().pointerUp(pointer, point);
    }

    bool open() const { return panel->activeSelf(); }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

struct PressCase {
    const char* where;
    glm::vec2 point;
    bool staysOpen;
};

TEST_F(OutsidePressTest, APressStaysInsideOnlyOverThePanelItself)
{
    closer<ClosePanelOnOutsideClick>();
    // The panel ends at x = 400 and its button at x = 500. The point (350, 250) lies over both and
    // counts as inside; (450, 250) lies over the button alone and closes the panel, so being a
    // child of the panel is not enough.
    for (const PressCase press :
         {PressCase{"background", {150, 150}, true}, PressCase{"button over the background", {350, 250}, true},
          PressCase{"button beyond the background", {450, 250}, false}, PressCase{"another widget", {650, 650}, false},
          PressCase{"no widget", {50, 700}, false}}) {
        // An earlier case may have closed the panel, so each one starts by opening it.
        panel->setActive(true);
        OutsidePressTest::press(press.point);
        EXPECT_EQ(open(), press.staysOpen) << press.where;
    }
}

TEST_F(OutsidePressTest, TheKindsDifferInWhichPressesCount)
{
    closer<ClosePanelOnOutsideClick>();
    press({50, 700}, 3);
    EXPECT_FALSE(open()) << "the first finger counts";

    // The step lets the first closer go; otherwise it would still answer pointer 3 and close the
    // panel in place of the kind under test.
    canvas->get<ClosePanelOnOutsideClick>()->destroy();
    world().step();
    closer<Android_ClosePanelOnOutsideClick>();
    panel->setActive(true);
    press({50, 700}, 3);
    EXPECT_TRUE(open()) << "the desktop build hears only the mouse";
    press({50, 700});
    EXPECT_FALSE(open());
}

TEST_F(OutsidePressTest, TheSecondKindIsInsideOverAnObjectOfTheMarkedName)
{
    auto& named = closer<ClosePanelOnOutsideClick2>();
    // The mark replaces the panel as the inside area: (150, 150) is on the panel and closes it,
    // while (650, 650) is on "other" and keeps it open.
    named.判断Obj = Ref<GameObject>(canvas->find("other"));
    press({150, 150});
    EXPECT_FALSE(open()) << "the panel itself is not the mark";
    panel->setActive(true);
    press({650, 650});
    EXPECT_TRUE(open());
}

TEST_F(OutsidePressTest, AnAutoClosingPanelLooksWhereThePointerIsAfterItsDelay)
{
    auto& autoClose = panel->add<PanelAutoClose>();
    EXPECT_TRUE(autoClose.isPanelActive());
    press({150, 150});
    WidgetTest::seconds(0.2f);
    EXPECT_TRUE(open());

    // The pointer goes down inside and is then moved out without a release. The panel is still
    // open after 0.05 seconds and closed after 0.15, so the decision uses the position at the end
    // of the delay, not the one where the press began.
    eventSystem().pointerDown(0, {150, 150});
    eventSystem().pointerMove(0, {700, 100});
    WidgetTest::seconds(0.05f);
    EXPECT_TRUE(open()) << "the check waits for its delay";
    WidgetTest::seconds(0.1f);
    EXPECT_FALSE(open()) << "the press began inside but the pointer left";
    EXPECT_FALSE(autoClose.isPanelActive());
    eventSystem().pointerUp(0, {700, 100});

    // ShowPanel() has to make the panel active and ready to close again; the press on "other" then
    // counts as outside.
    autoClose.ShowPanel();
    press({650, 650});
    WidgetTest::seconds(0.2f);
    EXPECT_FALSE(open());
}

class SmallWidgetTest : public WidgetTest {};

TEST_F(SmallWidgetTest, LowerObjectsSortInFrontWithHalvesToTheEvenNeighbour)
{
    struct Height {
        float y;
        int order;
    };
    // The order is the height times -100, with ties going to the even number: 0.125 gives -12.5
    // and becomes -12, while 0.375 gives -37.5 and becomes -38. A lower object gets a larger order
    // and is drawn in front.
    for (const Height height : {Height{0.125f, -12}, Height{0.375f, -38}, Height{-0.5f, 50}, Height{2, -200}})
        EXPECT_EQ(sortingOrderForHeight(height.y), height.order) << height.y;

    GameObject& tree = made("tree", [](GameObject& object) {
        object.add<SpriteRenderer>();
        object.add<TreeSortByPivot>();
    });
    tree.transform().setPosition({3, 0.375f, 0});
    world().step();
    EXPECT_EQ(tree.get<SpriteRenderer>()->sortingOrder, -38);
}

TEST_F(SmallWidgetTest, AUnitStandsAtItsFeetAmongTheScenery)
{
    // A tree's foot at 0.375; the unit walks from behind it to in front of it.
    GameObject& tree = made("tree", [](GameObject& object) {
        object.add<SpriteRenderer>();
        object.add<TreeSortByPivot>();
    });
    tree.transform().setPosition({0, 0.375f, 0});
    // The body is on the unit itself, while the figure and the shadow are children with renderers
    // of their own, so the sort has to keep three orders in step.
    GameObject& unit = made("unit", [](GameObject& object) {
        auto& sort = object.add<UnitFootSort>();
        sort.body = Ref<SpriteRenderer>(&object.add<SpriteRenderer>());
        GameObject& figure = world().createObject("figure", &object);
        auto& skeleton = figure.add<SkeletonRenderer>();
        skeleton.setFigure(skeleton::sampleTwoLegFigure());
        sort.figure = Ref<SkeletonRenderer>(&skeleton);
        GameObject& shadow = world().createObject("shadow", &object);
        sort.shadow = Ref<SpriteRenderer>(&shadow.add<SpriteRenderer>());
    });
    struct Stand {
        float y;
        bool inFrontOfTree;
    };
    // The tree's order is -38. By sortingOrderForHeight, heights 0.5 and 0.25 give -50 and -25, so
    // the two middle cases lie close on either side of the tree and the outer ones far from it.
    for (const Stand stand : {Stand{2, false}, Stand{0.5f, false}, Stand{0.25f, true}, Stand{-3, true}}) {
        unit.transform().setPosition({0, stand.y, 0});
        world().step();
        const int treeOrder = tree.get<SpriteRenderer>()->sortingOrder;
        const int figureOrder = unit.find("figure")->get<SkeletonRenderer>()->sortingOrder;
        EXPECT_EQ(figureOrder > treeOrder, stand.inFrontOfTree) << stand.y;
        EXPECT_EQ(unit.get<SpriteRenderer>()->sortingOrder, figureOrder) << stand.y;
        // The shadow must stay strictly below the figure; with equal orders, which of them is
        // drawn on top would not be settled by the order.
        EXPECT_LT(unit.find("shadow")->get<SpriteRenderer>()->sortingOrder, figureOrder) << stand.y;
    }
}

TEST_F(SmallWidgetTest, AFigureSortsByItsRootBoneAndAnEffectGoesWhenItsAnimationEnds)
{
    GameObject& unit = made("unit", [](GameObject& object) {
        object.add<SkeletonRenderer>().setFigure(skeleton::sampleTwoLegFigure());
        object.add<SkelRootSort>();
    });
    unit.transform().setPosition({0, 0.375f, 0});
    world().step();
    EXPECT_FALSE(unit.get<SkelRootSort>()->hasRootBone()) << "the bone is looked up a moment later";
    // The bone lookup is delayed, so the order is checked only after this wait. Height 0.375 then
    // gives -38, as it does for a tree.
    seconds(0.2f);
    ASSERT_TRUE(unit.get<SkelRootSort>()->hasRootBone());
    EXPECT_EQ(unit.get<SkeletonRenderer>()->sortingOrder, -38);

    GameObject& effect = made("effect", [](GameObject& object) {
        object.add<SkeletonRenderer>().setFigure(skeleton::sampleTwoLegFigure());
        object.add<AnimatorEndDestroy>();
    });
    // The animation does not loop, so it has an end for AnimatorEndDestroy to act on.
    effect.get<SkeletonRenderer>()->player().state().setAnimation(0, "role/hit2", false);
    // The object destroys itself during the steps below, so it is watched through a Ref, which
    // turns false, and `effect` is not touched again.
    const Ref<GameObject> watched(&effect);
    seconds(0.1f);
    EXPECT_TRUE(watched);
    seconds(1);
    EXPECT_FALSE(watched);
}

TEST_F(SmallWidgetTest, SetAlphaKeepsTheColourAndBringsTheOpacityIntoRange)
{
    GameObject& object = world().createObject("dot");
    Image& image = object.add<Image>();
    image.color = Color{0.2f, 0.4f, 0.6f, 1};
    struct Alpha {
        int given;
        float shown;
    };
    // Opacity is given on a scale of 0 to 255: 51 / 255 is 0.2. Values outside are brought to the
    // nearest end, so 300 shows as 1 and -5 as 0.
    for (const Alpha alpha : {Alpha{300, 1}, Alpha{-5, 0}, Alpha{51, 0.2f}}) {
        ImageExtensions::SetAlpha(&image, alpha.given);
        EXPECT_FLOAT_EQ(image.color.a, alpha.shown) << alpha.given;
    }
    EXPECT_FLOAT_EQ(image.color.b, 0.6f);
    ImageExtensions::SetAlpha(nullptr, 100);
}

TEST_F(SmallWidgetTest, TheBaseSettersShowTheirWidgetAndKeepItsColour)
{
    GameObject& text = world().createObject("text");
    Label& label = text.add<Label>();
    // Hidden first, so that the check below proves SetText itself brings the object back.
    text.setActive(false);
    MonoBase::SetText(&label, 42);
    EXPECT_TRUE(text.activeSelf());
    EXPECT_EQ(label.text, "42");
    MonoBase::SetText(&label, std::string_view("金币不足"));
    EXPECT_EQ(label.text, "金币不足");

    GameObject& icon = world().createObject("icon");
    Image& image = icon.add<Image>();
    image.color = Color{0.2f, 0.4f, 0.6f, 1};
    icon.setActive(false);
    MonoBase::ShowImage(&image, "Icon/Item/item苹果");
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(image.picture, "Icon/Item/item苹果");
    MonoBase::SetImageA(&image, 0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(image.color.g, 0.4f);

    // The setters accept a missing widget and do nothing, so callers need not check their
    // references first.
    MonoBase::SetText(nullptr, 1);
    MonoBase::ShowImage(nullptr, "");
    MonoBase::SetImageA(nullptr, 0);
    MonoBase::SetTransparency(nullptr, 0);
}

TEST_F(SmallWidgetTest, BreathingFollowsTheTriangleWave)
{
    // The scale climbs from 1 to 1.2 in two seconds and takes two more to come back, so a full
    // swing lasts four seconds.
    GameObject& button = made("button", [](GameObject& object) { object.add<BreathingScale>(); });
    world().step();
    EXPECT_NEAR(button.transform().localScale().x, 1, 0.01f);
    seconds(2);
    EXPECT_NEAR(button.transform().localScale().x, 1.2f, 0.01f) << "largest after one period";
    seconds(2);
    EXPECT_NEAR(button.transform().localScale().y, 1, 0.01f);

    GameObject& dot = made("dot", [](GameObject& object) {
        object.add<Image>().color.a = 0.5f;
        object.add<DotBreatheEffect>();
    });
    world().step();
    EXPECT_LT(dot.get<Image>()->color.a, 0.5f) << "the dot breathes from the game clock";
    // The step after stopping matters: an effect still running would set the opacity again and
    // move it away from 1.
    dot.get<DotBreatheEffect>()->StopBreatheAndReset();
    world().step();
    EXPECT_FLOAT_EQ(dot.get<Image>()->color.a, 1);
}

TEST_F(SmallWidgetTest, ACrossRisesFadesAndGoes)
{
    GameObject& grave = made("grave", [](GameObject& object) { object.add<CrossAnimation>().crossSprite = "x"; });
    world().step();
    CrossAnimation& cross = *grave.get<CrossAnimation>();
    ASSERT_TRUE(cross.cross());
    EXPECT_EQ(grave.childCount(), 1);
    // One second is half of the cross's life: it has risen to 2 and is half faded. After 2.1
    // seconds in all it is gone, and the grave, which held it as a child, is empty again.
    seconds(1);
    EXPECT_NEAR(cross.cross()->transform().position().y, 2, 0.05f);
    EXPECT_NEAR(cross.cross()->get<SpriteRenderer>()->color.a, 0.5f, 0.02f);
    seconds(1.1f);
    EXPECT_FALSE(cross.cross());
    EXPECT_EQ(grave.childCount(), 0);
}

TEST_F(SmallWidgetTest, AnEditorOnlyButtonHidesInEveryBuild)
{
    // No step is run before the check, because the button hides its object as part of its
    // creation.
    GameObject& tool = made("btn_tool", [](GameObject& object) { object.add<EditorOnlyButton>(); });
    EXPECT_FALSE(tool.activeSelf());
}

} // namespace
} // namespace zorvak
