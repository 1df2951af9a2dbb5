// The campaign stage's toast, raised by the stage itself in each phase of its real scene, hides no button, no text
// and, in the deployment, no unit: the boss warning stays clear of the tip, the look button and the line-up, the
// speed lock of the fight clear of the speed strip and the side list, a refusal of the pick phase clear of the offers.

#include "engine/base/orientation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/core_fixture.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/core/ui/button_click_util.h"
#include "game/core/widgets/panel_toast.h"
#include "game/data/fixed_stage.h"
#include "game/units/common/box_collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool under(const GameObject& object, const GameObject& root)
{
    for (const GameObject* at = &object; at; at = at->parent())
        if (at == &root)
            return true;
    return false;
}

class CampaignToastSpotTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ButtonClickUtil::reset();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
    }

    void TearDown() override
    {
        world().setTimeScale(1);
        CoreTest::TearDown();
    }

    static void step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            world().step(1.0f / 60);
    }

    static void press(std::string_view path)
    {
        GameObject* target = world().find(path);
        ASSERT_TRUE(target && target->activeInHierarchy()) << path;
        Button* button = target->get<Button>();
        ASSERT_NE(button, nullptr) << path;
        button->press();
        step(30);
    }

    static Rect toastBounds()
    {
        PanelToast* toast = PanelToast::instance();
        EXPECT_TRUE(toast && toast->object().activeInHierarchy());
        return toast ? rectTransformOf(toast->object()).canvasBounds() : Rect{};
    }

    /// The names of the shown buttons and texts under the canvas that lie under the toast.
    static std::vector<std::string> widgetsUnderToast(std::string_view canvasName)
    {
        std::vector<std::string> covered;
        GameObject* canvas = world().find(canvasName);
        if (!canvas)
            return {std::string(canvasName) + " missing"};
        const Rect toast = toastBounds();
        const auto check = [&](GameObject& object) {
            if (object.activeInHierarchy() && under(object, *canvas) &&
                overlap(rectTransformOf(object).canvasBounds(), toast))
                covered.push_back(object.name());
        };
        for (Button* button : world().findAll<Button>())
            check(button->object());
        for (Label* label : world().findAll<Label>())
            if (!label->text.empty())
                check(label->object());
        return covered;
    }

    /// The units on the field whose box lies under the toast.
    static std::vector<std::string> unitsUnderToast()
    {
        std::vector<std::string> covered;
        const Rect toast = toastBounds();
        const glm::vec2 design = designSize(world().scene().orientation());
        const auto toDesign = SceneCamera::main()->view().worldToDesign(design);
        for (const BoxCollider* box : world().findAll<BoxCollider>()) {
            if (!box->hasObject() || !box->object().activeInHierarchy())
                continue;
            const Rect world = box->bounds();
            const glm::vec2 low = toDesign.apply({world.x, world.y});
            const glm::vec2 high = toDesign.apply({world.x + world.width, world.y + world.height});
            const Rect shown{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                             std::abs(high.y - low.y)};
            if (overlap(shown, toast))
                covered.push_back(box->object().name());
        }
        return covered;
    }
};

TEST_F(CampaignToastSpotTest, EachPhasesToastLeavesItsButtonsTextsAndDeployedUnitsInSight)
{
    // The first stage's opening wave as its only one: its deployment is the last and warns of the boss.
    ASSERT_TRUE(prepareStage(forestCampaign, 1));
    ASSERT_FALSE(CampStageMan::list_curStageMonsterData.empty());
    CampStageMan::list_curStageMonsterData = {CampStageMan::list_curStageMonsterData.front()};
    world().loadScene(kCampaignScene);
    step(10);

    ASSERT_TRUE(showToast("广告还没准备好"));
    step();
    EXPECT_EQ(widgetsUnderToast("Canvas_三选一"), std::vector<std::string>{}) << "picking";
    EXPECT_EQ(widgetsUnderToast("Canvas_Wave"), std::vector<std::string>{}) << "picking";

    press("Canvas_三选一/panel/card_0/btn_choose_0");
    if (GameObject* known = world().find("Canvas_三选一/panel_英雄战场介绍/panel/btn_知道了");
        known && known->activeInHierarchy())
        press("Canvas_三选一/panel_英雄战场介绍/panel/btn_知道了");
    ASSERT_TRUE(world().find("Canvas_布阵")->activeInHierarchy());
    PanelToast* toast = PanelToast::instance();
    ASSERT_TRUE(toast && toast->text_content);
    ASSERT_EQ(toast->text_content->text, "Boss来袭,英雄可拖动布阵");
    EXPECT_EQ(widgetsUnderToast("Canvas_布阵"), std::vector<std::string>{}) << "deploying";
    EXPECT_EQ(unitsUnderToast(), std::vector<std::string>{}) << "deploying";

    press("Canvas_布阵/btn_go");
    press("Canvas_FightUI/Btn_Speed_15");
    ASSERT_EQ(toast->text_content->text, "加速功能 第六章解锁");
    EXPECT_EQ(widgetsUnderToast("Canvas_FightUI"), std::vector<std::string>{}) << "fighting";
}

} // namespace
} // namespace zorvak
