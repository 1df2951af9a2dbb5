/*
 * Checks how long hint banners live and how the back button asks before it leaves a scene. Banners
 * are watched through Ref handles, which turn false once the object is gone. The back button is
 * wired by hand to a question panel and a target scene, then driven through its click handlers,
 * with a step after each answer so that its effect can be seen.
 */
#include "widget_fixture.h"

#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "game/core/widgets/btn_back_manage.h"
#include "game/core/widgets/panel_hint_text.h"

namespace zorvak {
namespace {

// An empty scene is enough here, since the test looks at nothing but the name of the scene that
// was loaded.
const SceneRegistration kBackTarget{"test/back-target", Orientation::Portrait, [](Scene&) {}};

class HintTest : public WidgetTest {};

struct HoldCase {
    float holdTime;
    float stays;
};

TEST_F(HintTest, ABannerShowsItsTextAndRemovesItselfAfterItsHoldTime)
{
    // A hold time of 0 asks for the default one, so the second case expects kDefaultHoldTime.
    for (const HoldCase hold : {HoldCase{6, 6}, HoldCase{0, Panel_HintText::kDefaultHoldTime}}) {
        const Ref<Panel_HintText> banner =
            Panel_HintText::Show(Panel_HintText::kTopHint, "挑战3场天梯即可开锦标赛", hold.holdTime);
        ASSERT_TRUE(banner);
        world().step();
        EXPECT_EQ(banner->textComponent->text, "挑战3场天梯即可开锦标赛");
        // The two checks bracket the end: a hold of 6 is still there at about 5.9 seconds and gone
        // at about 6.1.
        seconds(hold.stays - 0.1f);
        EXPECT_TRUE(banner) << "hold " << hold.holdTime;
        seconds(0.2f);
        EXPECT_FALSE(banner) << "hold " << hold.holdTime;
    }
}

TEST_F(HintTest, BannersOfBothTemplatesLiveSideBySide)
{
    const auto top = Panel_HintText::Show(Panel_HintText::kTopHint, "上", 2);
    const auto menu = Panel_HintText::Show(Panel_HintText::kMenuTopHint, "下", 4);
    ASSERT_TRUE(top && menu);
    seconds(3);
    EXPECT_FALSE(top);
    EXPECT_TRUE(menu);
}

TEST_F(HintTest, TheBackButtonAsksThenLeavesAtNormalSpeedOrStays)
{
    BtnBackManage* back = nullptr;
    GameObject* confirm = nullptr;
    made("btn_back", [&](GameObject& object) {
        confirm = &world().createObject("panel_backInfo", &object);
        back = &object.add<BtnBackManage>();
        back->panel_backInfo = Ref<GameObject>(confirm);
        back->backSenceName = "test/back-target";
    });
    EXPECT_FALSE(confirm->activeSelf()) << "the question waits for the button";

    back->Btn_BackClick();
    EXPECT_TRUE(confirm->activeSelf());
    back->Btn_Panel_Cancel();
    world().step();
    EXPECT_FALSE(confirm->activeSelf());
    EXPECT_EQ(world().scene().name(), "test");

    // Time is stopped beforehand so that the scale of 1 at the end must come from leaving.
    world().setTimeScale(0);
    back->Btn_BackClick();
    back->Btn_Panel_BackOK();
    world().step();
    EXPECT_EQ(world().scene().name(), "test/back-target");
    EXPECT_EQ(world().timeScale(), 1) << "the next scene must not start paused";
}

} // namespace
} // namespace zorvak
