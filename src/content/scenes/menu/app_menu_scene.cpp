// "1AppMenu": the phone build's first main menu, kept beside the older menu "1Menu" that replaced it. The same arena
// and host, who talks to the player from the start; the player's name in the top left with the user button, the
// column of destinations on the right (no tournament yet), and the way back to the older menu, the settings, the
// version notes and the exit along the top.

#include "content/scenes/menu/menu_views.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/core/widgets/setting_panel.h"
#include "game/menu/older/app_start_menu.h"
#include <string>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kVersionPanel{760, 400};
constexpr glm::vec2 kUserPanel{640, 264};
constexpr float kPlateHeight = 112;
constexpr const char* kVersionText =
    "版本 0.9.0\n\n手机版的第一版菜单。\n· 天梯：十回合对战\n· 英雄图鉴与金币商店\n· 点一点鬼面具，听听他说什么";
constexpr const char* kUserText = "这是你在本机的记录。\n更换名字、兑换码和天梯记录\n请到新版菜单的用户面板。";

void addDestinations(SceneBuilder& scene, GameObject& canvas, App_StartMenu& menu)
{
    menu.btnList =
        addDestinationColumn(scene, canvas,
                             {
                                 {"天梯对战", "ui/icon/sword", [&menu] { menu.GoScene_Battle(); }, "btn_battle"},
                                 {"问答大厅", "ui/icon/scroll", [&menu] { menu.GoScene_QA(); }, "btn_qa"},
                                 {"金币商店", "ui/icon/coin", [&menu] { menu.GoScene_Shop(); }, "btn_shop"},
                                 {"英雄图鉴", "ui/icon/shield", [&menu] { menu.GoScene_TuJian(); }, "btn_tujian"},
                                 {"战役", "ui/icon/chest", [&menu] { menu.GoScene_ZhanYi(); }, "btn_zhanyi"},
                             });
}

void addNameLine(SceneBuilder& scene, GameObject& canvas, App_StartMenu& menu)
{
    GameObject& plate = addNamePlate(scene, canvas, kPlateHeight, [&menu] { menu.Btn_ShowUserPanel(); });
    menu.curUserName =
        labelSinkOf(scene.place(plate, Anchor::Left, {120, 0}, text("", {400, 56}, kMenuCorner, "curUserName")));
}

void addCornerButtons(SceneBuilder& scene, GameObject& canvas, App_StartMenu& menu)
{
    menu.panel_setting = addMenuCorner(scene, canvas, "1Menu",
                                       {.settingsOpened = [&menu] { menu.Btn_Setting(); },
                                        .settingsClosed = [&menu] { menu.CloseSettingPanel(); },
                                        .quit = [&menu] { menu.Btn_ExitGame(); }});
    GameObject& notes = scene.canvas("Canvas_Notes", 3);
    menu.panel_VerInfo =
        notePanel(scene, notes, "panel_VerInfo", kVersionText, kVersionPanel, [&menu] { menu.Btn_ShowVerInfo(); });
    menu.panel_user =
        notePanel(scene, notes, "panel_user", kUserText, kUserPanel, [&menu] { menu.Btn_ShowUserPanel(); });
    scene.place(canvas, Anchor::BottomLeft, {32, 32},
                button(
                    "版本", ButtonRole::Neutral, [&menu] { menu.Btn_ShowVerInfo(); }, {176, 88}, "btn_ver"));
}

void buildAppMenuScene(SceneBuilder& scene)
{
    addMenuArena(scene);
    GameObject& canvas = scene.canvas();
    // The host and the hint are in place before the controller's creation, which starts the host's patter.
    GameObject& host = addLotteryHost(scene);
    auto& menu = canvas.add<App_StartMenu>();
    menu.Hero_鬼面具 = host;
    menu.showTopHint = topHint(Panel_HintText::kMenuTopHint);
    addMenuTitle(scene, canvas, "英雄乱斗");
    addNameLine(scene, canvas, menu);
    addDestinations(scene, canvas, menu);
    addCornerButtons(scene, canvas, menu);
    // The phone build writes the name when it reads its record; the name of the record in play stands until then.
    if (const auto& record = GameMan::Instance().playData; record && menu.curUserName)
        menu.curUserName(record->name);
    GameObject& over = scene.canvas("Canvas_Toast", 9);
    scene.place(over, Anchor::Top, {0, -24}, toast());
}

const SceneEntry kAppMenuScene{"1AppMenu", Orientation::Landscape, buildAppMenuScene};

} // namespace
} // namespace zorvak
