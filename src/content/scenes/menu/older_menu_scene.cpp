// "1Menu": the older main menu, in landscape. The arena of the lottery fills the left of the screen, over the
// backdrop of a festival ring with the host's tent; the host 鬼面具 stands by it. The player's name and gold sit in
// the top left with the user button, the column of destinations on the right, and the way back to the hub, the
// settings, the version notes and the exit along the top right.

#include "content/scenes/menu/menu_views.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_settings.h"
#include "game/core/widgets/setting_panel.h"
#include "game/menu/older/scenes_start_menu.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kNotePanel{800, 480};
constexpr glm::vec2 kSmallButton{176, 88};
/// The name over the gold.
constexpr float kPlateHeight = 152;
constexpr const char* kVersionText =
    "版本 1.0.0\n\n· 天梯：十回合对战，赢取积分与金币\n· 锦标赛：八人同场，三场天梯后开放\n· 鬼面具的小赌局：押中翻倍";
constexpr const char* kVersionListText =
    "1.0.0  首个版本\n\n欢迎回到营地！\n从这里进入天梯、锦标赛和问答，\n也可以回到主城继续战役。";

void addDestinations(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    menu.btnList =
        addDestinationColumn(scene, canvas,
                             {
                                 {"天梯对战", "ui/icon/sword", [&menu] { menu.GoScene_Battle(); }, "btn_battle"},
                                 {"锦标赛", "ui/icon/star", [&menu] { menu.GoScene_Scuffle(); }, "btn_scuffle"},
                                 {"问答大厅", "ui/icon/scroll", [&menu] { menu.GoScene_QA(); }, "btn_qa"},
                                 {"金币商店", "ui/icon/coin", [&menu] { menu.GoScene_Shop(); }, "btn_shop"},
                                 {"英雄图鉴", "ui/icon/shield", [&menu] { menu.GoScene_TuJian(); }, "btn_tujian"},
                                 {"战役", "ui/icon/chest", [&menu] { menu.Btn_GoScene_ZhanYi(); }, "btn_zhanyi"},
                             });
}

void addNameLine(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    GameObject& plate = addNamePlate(scene, canvas, kPlateHeight, [&menu] { menu.Btn_ShowUserPanel(); });
    menu.curUserName =
        labelSinkOf(scene.place(plate, Anchor::TopLeft, {120, -24}, text("", {400, 48}, kMenuCorner, "curUserName")));
    scene.place(plate, Anchor::BottomLeft, {120, 24}, picture("ui/icon/coin", {48, 48}, "coin"));
    menu.curGlod = labelSinkOf(scene.place(
        plate, Anchor::BottomLeft, {176, 24},
        text(
            "", {320, 48},
            {.color = theme::color::kGold, .bold = true, .outlined = true, .alignment = Alignment::Left, .wrap = false},
            "curGlod")));
}

void addCornerButtons(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    menu.panel_setting = addMenuCorner(scene, canvas, "1TabMain",
                                       {.settingsOpened = [&menu] { menu.Btn_Setting(); },
                                        .settingsClosed = [&menu] { menu.CloseSettingPanel(); },
                                        .quit = [&menu] { menu.Btn_ExitGame(); }});
    GameObject& notes = scene.canvas("Canvas_Notes", 3);
    menu.panel_VerInfo = notePanel(
        scene, notes, "panel_VerInfo", kVersionText, kNotePanel, [&menu] { menu.Btn_ShowVerInfo(); }, "版本说明");
    menu.panel_VerList = notePanel(
        scene, notes, "panel_VerList", kVersionListText, kNotePanel, [&menu] { menu.Btn_HideVerList(); }, "公告");
    scene.place(canvas, Anchor::BottomLeft, {32, 32},
                button(
                    "版本", ButtonRole::Neutral, [&menu] { menu.Btn_ShowVerInfo(); }, kSmallButton, "btn_ver"));
    scene.place(canvas, Anchor::BottomLeft, {224, 32},
                button(
                    "公告", ButtonRole::Neutral, [&menu] { menu.Btn_ShowVerList(); }, kSmallButton, "btn_notice"));
    // The phone build's first menu, kept for those who test it.
    if (gameFlag(setting_key::kDeveloper))
        scene.place(
            canvas, Anchor::BottomLeft, {416, 32},
            button(
                "旧版菜单", ButtonRole::Neutral, [] { world().loadScene("1AppMenu"); }, {208, 88}, "btn_appMenu"));
}

void buildOlderMenuScene(SceneBuilder& scene)
{
    addMenuArena(scene);
    GameObject& canvas = scene.canvas();
    auto& menu = canvas.add<Scenes_StartMenu>();
    addMenuTitle(scene, canvas, "英雄乱斗 · 营地");
    addNameLine(scene, canvas, menu);
    addDestinations(scene, canvas, menu);
    addCornerButtons(scene, canvas, menu);
    addLottery(scene, canvas, menu);
    addDicePanel(scene, canvas, menu);
    addUserPanel(scene, menu);
    menu.showTopHint = topHint("Prefabs/Other/panel_1Menu顶部提示");
    GameObject& over = scene.canvas("Canvas_Toast", 9);
    scene.place(over, Anchor::Top, {0, -24}, toast());
}

const SceneEntry kOlderMenuScene{"1Menu", Orientation::Landscape, buildOlderMenuScene};

} // namespace
} // namespace zorvak
