/*
 * Checks the toast panel from the first message to its removal: it starts hidden, shows a text,
 * breathes between two opacities and hides after its show duration of game time. Messages arrive
 * either through showToast(), which finds the current instance, or directly through Setup(). Tests
 * then step the world just short of the expected end and just past it, and look at whether the
 * object is active.
 */
#include "widget_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/services/toast_sink.h"
#include "game/core/widgets/panel_toast.h"

#include <algorithm>

namespace zorvak {
namespace {

// Says which references makeToast() fills; a part that is false stays an empty Ref, which the
// toast has to cope with.
struct ToastParts {
    bool background = true;
    bool text = true;
};

class PanelToastTest : public WidgetTest {
protected:
    PanelToast& makeToast(ToastParts parts = {})
    {
        PanelToast* made = nullptr;
        // The class name is needed because the local pointer `made` hides the function.
        WidgetTest::made("PanelToast", [&](GameObject& object) {
            auto& toast = object.add<PanelToast>();
            if (parts.background)
                toast.image_bg = Ref<Image>(&object.add<Image>());
            if (parts.text)
                toast.text_content = Ref<Label>(&world().createObject("text", &object).add<Label>());
            made = &toast;
        });
        // A frame first, so that the toast's frame time is a whole step.
        world().step();
        return *made;
    }

    static bool shown(const PanelToast& toast) { return toast.object().activeInHierarchy(); }
};

TEST_F(PanelToastTest, HidesWhenMadeAndShowsWhatTheServicesSay)
{
    PanelToast& toast = makeToast();
    EXPECT_FALSE(shown(toast));
    EXPECT_EQ(PanelToast::instance(), &toast);

    EXPECT_TRUE(showToast("金币不足"));
    EXPECT_TRUE(shown(toast));
    EXPECT_EQ(toast.text_content->text, "金币不足");
    EXPECT_NEAR(toast.text_content->color.a, toast.minAlpha, 0.05f) << "it shows the breath of the game clock at once";
}

TEST_F(PanelToastTest, HidesAfterItsShowDurationOfGameTime)
{
    PanelToast& toast = makeToast();
    toast.Setup("钻石+100");
    // The duration is three seconds, so the toast is still up at 2.9 and gone at 3.1.
    seconds(2.9f);
    EXPECT_TRUE(shown(toast));
    seconds(0.2f);
    EXPECT_FALSE(shown(toast));
    EXPECT_FALSE(toast.isBreathing());
    EXPECT_FALSE(toast.isPeakStaying());
}

TEST_F(PanelToastTest, ASecondMessageGetsAFullShowDurationOfItsOwn)
{
    PanelToast& toast = makeToast();
    toast.Setup("第一条");
    seconds(2);
    toast.Setup("第二条");
    // This is 4.9 seconds after the first message, whose own three seconds ended long before; its
    // timer must not hide the second text.
    seconds(2.9f);
    EXPECT_TRUE(shown(toast));
    EXPECT_EQ(toast.text_content->text, "第二条");
    seconds(0.2f);
    EXPECT_FALSE(shown(toast));
}

TEST_F(PanelToastTest, APausedGameHoldsTheToastUntilTimeRunsAgain)
{
    PanelToast& toast = makeToast();
    toast.Setup("暂停中");
    world().setTimeScale(0);
    // At a time scale of 0 these frames add no game time, so the whole duration is still to come
    // when time runs again.
    seconds(10);
    EXPECT_TRUE(shown(toast));
    world().setTimeScale(1);
    seconds(3.1f);
    EXPECT_FALSE(shown(toast));
}

TEST_F(PanelToastTest, EachPartBreathesWithoutTheOther)
{
    for (const ToastParts parts : {ToastParts{.background = false}, ToastParts{.text = false}}) {
        PanelToast& toast = makeToast(parts);
        toast.Setup("呼吸");
        Color& breathing = parts.background ? toast.image_bg->color : toast.text_content->color;
        // The extremes start at the wrong ends, so the first frame replaces both.
        float lowest = 1;
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world().step();
            lowest = std::min(lowest, breathing.a);
            highest = std::max(highest, breathing.a);
        }
        EXPECT_NEAR(lowest, toast.minAlpha, 0.05f);
        EXPECT_NEAR(highest, toast.maxAlpha, 0.05f);
        // The toast is removed before the next round, so that each round has one toast in the
        // world.
        toast.object().destroy();
        world().step();
    }
}

TEST_F(PanelToastTest, AToastHiddenOrGoneFromOutsideStopsAndLetsGo)
{
    PanelToast& toast = makeToast();
    toast.Setup("隐藏");
    // The object is switched off directly, and breathing must have ended at once, with no step in
    // between.
    toast.object().setActive(false);
    EXPECT_FALSE(toast.isBreathing());
    toast.object().destroy();
    world().step();
    EXPECT_EQ(PanelToast::instance(), nullptr);
    EXPECT_FALSE(showToast("没人听")) << "with its toast gone, a message goes to the console";
}

} // namespace
} // namespace zorvak
