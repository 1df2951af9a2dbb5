// "1Menu": the older main menu, in landscape. The arena of the lottery fills the left of the screen, over the
// backdrop of a festival ring with the host's tent; the host 鬼面具 stands by it. The player's name and gold sit in
// the top left with the user button, the column of destinations on the right, and the way back to the hub, the
// settings, the version notes and the exit along the top right.

#include "content/battlefield/battlefield_grid.h"
#include "content/scenes/menu/menu_views.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/setting_panel.h"
#include "game/menu/older/scenes_start_menu.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr float kCameraSize = 5.4f;
constexpr glm::vec2 kBackdropUnits{19.2f, 10.8f};
// The lottery's fighters walk on the backdrop's ring only, not up the fence and the tent behind it.
constexpr glm::vec2 kRingCentre{-2.0f, -2.0f};
constexpr int kGridWidth = 30;
constexpr int kGridDepth = 12;
constexpr float kGridNodeSize = 0.5f;
constexpr glm::vec2 kDestination{400, 104};
constexpr glm::vec2 kSmallButton{176, 88};
constexpr const char* kVersionText =
    "版本 1.0.0\n\n· 天梯：十回合对战，赢取积分与金币\n· 锦标赛：八人同场，三场天梯后开放\n· 鬼面具的小赌局：押中翻倍";
constexpr const char* kVersionListText =
    "1.0.0  首个版本\n\n欢迎回到营地！\n从这里进入天梯、锦标赛和问答，\n也可以回到主城继续战役。";

/// Tells the menu when the settings panel goes, however it was closed, so the destinations come back.
class SettingsCloseWatch final : public Behaviour {
public:
    std::function<void()> closed;

    std::string_view typeName() const override { return "SettingsCloseWatch"; }

protected:
    void onDisable() override
    {
        if (closed)
            closed();
    }
};

const TextLook kCorner{.color = theme::color::kLight,
                       .bold = true,
                       .outlined = true,
                       .alignment = Alignment::Left,
                       .wrap = false,
                       .bestFit = true};

void addArena(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, 0, -10});
    auto& backdrop = scene.object("Background").add<SpriteRenderer>();
    backdrop.setPicture("menu/older_menu_backdrop");
    backdrop.size = kBackdropUnits;
    backdrop.sortingLayer = -100;
    scene.object("Astar").add<BattlefieldGrid>(std::vector<GridSettings>{{.name = "P1Grid",
                                                                          .center = kRingCentre,
                                                                          .width = kGridWidth,
                                                                          .depth = kGridDepth,
                                                                          .nodeSize = kGridNodeSize}});
}

/// A destination button of the theme with its icon at the left.
Widget destination(const char* caption, const char* icon, ButtonRole role, std::function<void()> go, std::string name)
{
    return button(caption, role, std::move(go), kDestination, std::move(name)).then([icon](GameObject& made) {
        SceneBuilder scene(world().scene());
        GameObject& image = scene.place(made, Anchor::Left, {24, 4}, picture(icon, {72, 72}, "icon"));
        image.get<Image>()->raycastTarget = false;
    });
}

void addDestinations(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    GameObject& column =
        scene.place(canvas, Anchor::Right, {-48, -40}, panel(theme::picture::kWood, {480, 880}, "btnList"));
    scene.place(column, Anchor::Top, {0, -32}, title("选择玩法", {400, 64}));
    struct Way {
        const char* caption;
        const char* icon;
        void (Scenes_StartMenu::*go)();
        const char* name;
    };
    constexpr Way kWays[] = {
        {"天梯对战", "ui/icon/sword", &Scenes_StartMenu::GoScene_Battle, "btn_battle"},
        {"锦标赛", "ui/icon/star", &Scenes_StartMenu::GoScene_Scuffle, "btn_scuffle"},
        {"问答大厅", "ui/icon/scroll", &Scenes_StartMenu::GoScene_QA, "btn_qa"},
        {"金币商店", "ui/icon/coin", &Scenes_StartMenu::GoScene_Shop, "btn_shop"},
        {"英雄图鉴", "ui/icon/shield", &Scenes_StartMenu::GoScene_TuJian, "btn_tujian"},
        {"战役", "ui/icon/chest", &Scenes_StartMenu::Btn_GoScene_ZhanYi, "btn_zhanyi"},
    };
    float y = -120;
    for (const Way& way : kWays) {
        const ButtonRole role = way.go == &Scenes_StartMenu::GoScene_Battle ? ButtonRole::Main : ButtonRole::Other;
        scene.place(column, Anchor::Top, {0, y},
                    destination(
                        way.caption, way.icon, role, [&menu, way] { (menu.*way.go)(); }, way.name));
        y -= kDestination.y + 16;
    }
    menu.btnList = column;
}

void addNameLine(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    GameObject& plate =
        scene.place(canvas, Anchor::TopLeft, {32, -32}, panel(theme::picture::kWood, {544, 152}, "namePlate"));
    scene.place(plate, Anchor::Left, {20, 0},
                roundButton(
                    "menu/player", [&menu] { menu.Btn_ShowUserPanel(); }, "btn_user"));
    menu.curUserName =
        labelSinkOf(scene.place(plate, Anchor::TopLeft, {120, -24}, text("", {400, 48}, kCorner, "curUserName")));
    scene.place(plate, Anchor::BottomLeft, {120, 24}, picture("ui/icon/coin", {48, 48}, "coin"));
    menu.curGlod = labelSinkOf(scene.place(
        plate, Anchor::BottomLeft, {176, 24},
        text(
            "", {320, 48},
            {.color = theme::color::kGold, .bold = true, .outlined = true, .alignment = Alignment::Left, .wrap = false},
            "curGlod")));
}

/// A parchment panel under a ribbon heading, with a text and a close button, hidden until its button shows it.
GameObject& notePanel(SceneBuilder& scene, GameObject& canvas, const char* name, const char* heading,
                      const char* content, std::function<void()> close)
{
    constexpr glm::vec2 kSize{880, 480};
    constexpr glm::vec2 kRibbon{480, 128};
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kSize));
    GameObject& ribbon = scene.place(sheet, Anchor::Top, {0, 56}, panel(theme::picture::kRibbon, kRibbon, "ribbon"));
    scene.place(ribbon, Anchor::Stretch, {80, 28}, title(heading, {320, 72}));
    scene.place(sheet, Anchor::Stretch, {72, 112},
                text(content, kSize, {.alignment = Alignment::TopLeft, .bestFit = true}));
    scene.place(sheet, Anchor::TopRight, {16, 16}, roundButton(theme::picture::kClose, std::move(close), "btn_close"));
    veil.setActive(false);
    return veil;
}

void addCornerButtons(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    scene.place(canvas, Anchor::TopRight, {-48, -32}, backButton(scene, "1TabMain"));
    SettingPanel& settings = placeSettingPanel(scene);
    scene.place(canvas, Anchor::TopRight, {-152, -32},
                roundButton(
                    "ui/icon/settings",
                    [&menu, &settings] {
                        settings.OpenPanel();
                        menu.Btn_Setting();
                    },
                    "btn_setting"));
    menu.panel_setting = settings.panel_setting;
    if (settings.panel_setting)
        settings.panel_setting->add<SettingsCloseWatch>().closed = [&menu] { menu.CloseSettingPanel(); };
    scene.place(canvas, Anchor::TopRight, {-256, -32},
                roundButton(
                    "menu/door", [&menu] { menu.Btn_ExitGame(); }, "btn_quit"));
    GameObject& notes = scene.canvas("Canvas_Notes", 3);
    menu.panel_VerInfo =
        notePanel(scene, notes, "panel_VerInfo", "版本说明", kVersionText, [&menu] { menu.Btn_ShowVerInfo(); });
    menu.panel_VerList =
        notePanel(scene, notes, "panel_VerList", "公告", kVersionListText, [&menu] { menu.Btn_HideVerList(); });
    scene.place(canvas, Anchor::BottomLeft, {32, 32},
                button(
                    "版本", ButtonRole::Neutral, [&menu] { menu.Btn_ShowVerInfo(); }, kSmallButton, "btn_ver"));
    scene.place(canvas, Anchor::BottomLeft, {224, 32},
                button(
                    "公告", ButtonRole::Neutral, [&menu] { menu.Btn_ShowVerList(); }, kSmallButton, "btn_notice"));
}

void buildOlderMenuScene(SceneBuilder& scene)
{
    addArena(scene);
    GameObject& canvas = scene.canvas();
    auto& menu = canvas.add<Scenes_StartMenu>();
    GameObject& ribbon =
        scene.place(canvas, Anchor::Top, {-40, -24}, panel(theme::picture::kRibbon, {640, 128}, "titleRibbon"));
    ribbon.get<Image>()->raycastTarget = false;
    scene.place(ribbon, Anchor::Stretch, {88, 28}, title("英雄乱斗 · 营地", {464, 72}));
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
