// "0Login": the title screen. It waits for the store login, then offers the start button; its version panels and,
// with the developer setting, the mode and reset buttons sit around it.

#include "content/builder/scene_builder.h"
#include "content/scenes/menu/profile_screen.h"
#include "content/units/unit_figure.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/view/scene_camera.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/game_settings.h"
#include "game/core/services/store_login_manager.h"
#include "game/core/startup/local_login_dialog.h"
#include "game/core/startup/scene_login.h"
#include "game/core/startup/start_menu.h"
#include "services/login/local_store_login.h"

namespace zorvak {
namespace {

constexpr const char* kGround = "maps/1/ground";
constexpr float kGroundUnits = 20;
constexpr float kCameraSize = 6.7f;
constexpr glm::vec2 kPanelSize{620, 480};
constexpr glm::vec2 kPanelRibbon{400, 104};
constexpr glm::vec2 kDialogSize{620, 420};
constexpr const char* kVersionText =
    "版本 1.0.0\n\n· 战役：十四张地图，每张三关\n· 天梯、爬塔与锦标赛\n· 卡牌商店、装备与英雄养成";
constexpr const char* kVersionListText =
    "1.0.0  首个版本\n\n欢迎来到 Zorvak！\n挑选英雄与技能卡，排好阵形，\n然后看他们自己战斗。";

/// The battlefield behind the title: the first map's ground, seen from above.
void addBackdrop(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    GameObject& ground = scene.object("Background");
    auto& sprite = ground.add<SpriteRenderer>();
    sprite.setPicture(kGround);
    sprite.size = {kGroundUnits, kGroundUnits};
    sprite.sortingLayer = -100;
}

/// Heroes and monsters facing each other on the path below the title, breathing.
void addTitleFigures(SceneBuilder& scene)
{
    struct Stand {
        const char* unit;
        glm::vec2 at;
        bool facesLeft;
    };
    constexpr Stand kStands[] = {{"Hero_001", {-2.2f, -1.6f}, false}, {"Hero_005", {-1.3f, -2.4f}, false},
                                 {"Hero_003", {-2.6f, -3.1f}, false}, {"Mons_004", {2.2f, -1.5f}, true},
                                 {"Mons_001", {1.4f, -2.5f}, true},   {"Mons_006", {2.5f, -3.2f}, true}};
    constexpr float kScale = 1.0f / SpriteRenderer::kPixelsPerUnit;
    for (const Stand& stand : kStands) {
        GameObject& figure = scene.object(stand.unit);
        figure.transform().setPosition({stand.at.x, stand.at.y, 0});
        // The figure is mirrored to the rules' facing: at scale -1 it looks right.
        figure.transform().setLocalScale({stand.facesLeft ? kScale : -kScale, kScale, 1});
        auto& renderer = figure.add<SkeletonRenderer>();
        renderer.setFigure(unitFigure(stand.unit));
        wearUnitFigure(renderer.player(), stand.unit);
        renderer.player().state().setAnimation(0, skeleton::motion::kIdle, true);
        renderer.sortingOrder = static_cast<int>(-stand.at.y * 100);
    }
}

/// A parchment panel under a title ribbon, with a text and a close button, hidden until its button shows it. Without a
/// `close` of its own the close button just hides it.
GameObject& infoPanel(SceneBuilder& scene, GameObject& canvas, const char* name, const char* heading,
                      const char* content, std::function<void()> close = {})
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kPanelSize));
    GameObject& ribbon = scene.place(sheet, Anchor::Top, {0, 40}, panel(theme::picture::kRibbon, kPanelRibbon));
    scene.place(ribbon, Anchor::Center, {0, 8}, title(heading, {280, 56}));
    scene.place(sheet, Anchor::Stretch, {48, 88},
                text(content, kPanelSize, {.alignment = Alignment::TopLeft, .bestFit = true}));
    if (!close)
        close = [shown = Ref<GameObject>(veil)] { shown->setActive(false); };
    scene.place(sheet, Anchor::TopRight, {16, 16}, roundButton(theme::picture::kClose, std::move(close), "btn_close"));
    veil.setActive(false);
    return veil;
}

void addLocalLoginDialog(SceneBuilder& scene, GameObject& canvas)
{
    auto& dialog = canvas.add<LocalLoginDialog>();
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_LocalLogin"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kDialogSize));
    scene.place(sheet, Anchor::Top, {0, -40}, text("登录", {400, 56}, {.size = theme::text::kTitle, .bold = true}));
    scene.place(sheet, Anchor::Top, {0, -112}, text(LocalStoreLogin::kNotice, {520, 120}));
    scene.place(sheet, Anchor::BottomLeft, {48, 40},
                button("取消", theme::ButtonRole::Neutral, [&dialog] { dialog.Btn_Cancel(); }, {240, 104}));
    scene.place(sheet, Anchor::BottomRight, {-48, 40},
                button("登录", theme::ButtonRole::Main, [&dialog] { dialog.Btn_SignIn(); }, {240, 104}));
    dialog.panel = veil;
    veil.setActive(false);
}

/// The developer setting shows the ways straight into the modes, and the reset in a panel that says what it does.
void addDeveloperButtons(SceneBuilder& scene, GameObject& canvas, StartMenu& menu)
{
    if (!gameFlag(setting_key::kDeveloper))
        return;
    struct Way {
        const char* caption;
        void (StartMenu::*go)();
    };
    constexpr Way kWays[] = {{"天梯", &StartMenu::GoScene_Battle}, {"锦标赛", &StartMenu::GoScene_Scuffle},
                             {"战役", &StartMenu::GoScene_ZhanYi}, {"问答", &StartMenu::GoScene_QA},
                             {"图鉴", &StartMenu::GoScene_TuJian}, {"商店", &StartMenu::GoScene_Shop}};
    constexpr glm::vec2 kSmall{200, 88};
    for (std::size_t i = 0; i < std::size(kWays); ++i) {
        const Way way = kWays[i];
        // Three ways to a row.
        const std::size_t row = i / 3;
        const std::size_t column = i % 3;
        const glm::vec2 offset{24 + static_cast<float>(column) * 232, 560 - static_cast<float>(row) * 104};
        scene.place(canvas, Anchor::BottomLeft, offset,
                    button(
                        way.caption, theme::ButtonRole::Other, [&menu, way] { (menu.*way.go)(); }, kSmall));
    }
    GameObject& reset =
        infoPanel(scene, canvas, "panel_Restart", "重新开始", "重新开始会抹掉全部进度、记录和设置，无法恢复。");
    scene.place(*reset.find("panel"), Anchor::Bottom, {0, 48},
                button("抹掉全部进度", theme::ButtonRole::Danger, [&menu] { menu.Btn_Restart(); }, {320, 104}));
    scene.place(
        canvas, Anchor::BottomRight, {-24, 352},
        button(
            "重新开始", theme::ButtonRole::Danger, [veil = Ref<GameObject>(reset)] { veil->setActive(true); }, kSmall));
    // The open panel lies over the button that opened it.
    reset.setSiblingIndex(canvas.childCount() - 1);
}

void buildLoginScene(SceneBuilder& scene)
{
    addBackdrop(scene);
    addTitleFigures(scene);
    GameObject& canvas = scene.canvas();
    canvas.add<Scene_Login>();
    auto& menu = canvas.add<StartMenu>();

    GameObject& ribbon =
        scene.place(canvas, Anchor::Top, {0, -260}, panel(theme::picture::kRibbon, {560, 164}, "ribbon"));
    scene.place(ribbon, Anchor::Stretch, {96, 40},
                text("Zorvak", {400, 90},
                     {.size = theme::text::kHeadline,
                      .color = theme::color::kLight,
                      .bold = true,
                      .outlined = true,
                      .wrap = false,
                      .bestFit = true}));
    scene.place(canvas, Anchor::Top, {0, -440},
                text("英雄乱斗", {500, 72},
                     {.size = theme::text::kTitle, .color = theme::color::kGold, .bold = true, .outlined = true}));

    const TextLook corner{.size = theme::text::kBody,
                          .color = theme::color::kLight,
                          .bold = true,
                          .outlined = true,
                          .alignment = Alignment::Left,
                          .wrap = false};
    Ref<Label> name =
        scene.place(canvas, Anchor::TopLeft, {24, -24}, text("", {460, 48}, corner, "curUserName")).get<Label>();
    Ref<Label> gold =
        scene.place(canvas, Anchor::TopLeft, {24, -76}, text("", {460, 48}, corner, "curGlod")).get<Label>();
    menu.curUserName = [name](std::string_view shown) { name->text = std::string(shown); };
    menu.curGlod = [gold](std::string_view shown) { gold->text = std::string(shown); };

    // The login check takes a moment; an unpressable button in the start button's place says so meanwhile.
    GameObject& checking = scene.place(canvas, Anchor::Bottom, {0, 220},
                                       button(
                                           "请稍候…", theme::ButtonRole::Main, [] {}, {360, 120}, "btn_checking"));
    checking.get<Button>()->setInteractable(false);
    checking.setActive(false);
    menu.checkingObj = checking;
    menu.开始冒险obj = scene.place(canvas, Anchor::Bottom, {0, 220},
                                   primaryButton("开始冒险", [&menu] { menu.Btn_开始冒险(); }, {360, 120}));
    // Before the login the store button is the screen's one next step, in the start button's place and colour.
    menu.store登录pbj =
        scene.place(canvas, Anchor::Bottom, {0, 220},
                    button(
                        "登录", theme::ButtonRole::Main, [] { StoreLoginManager::Instance()->OnLoginButtonClicked(); },
                        {360, 120}, "btn_store登录"));

    Ref<GameObject> barObject = hidden(progressBar(520)).buildUnder(canvas);
    scene.place(canvas, Anchor::Bottom, {0, 140}, Widget([&](GameObject&) -> GameObject& { return *barObject; }));
    Ref<Slider> bar = barObject->get<Slider>();
    Ref<Label> percent =
        scene
            .place(canvas, Anchor::Bottom, {0, 84},
                   hidden(text("", {200, 48}, {.color = theme::color::kLight, .bold = true, .outlined = true})))
            .get<Label>();
    menu.showProgress = [barObject, bar, percent](const LoadingProgress& progress) {
        barObject->setActive(true);
        percent->object().setActive(true);
        bar->setValue(progress.value);
        percent->text = progress.text;
    };

    // The corner buttons come before the panels, so that an open panel lies over them and takes their presses.
    scene.place(canvas, Anchor::BottomLeft, {24, 24},
                button("版本", theme::ButtonRole::Neutral, [&menu] { menu.Btn_ShowVerInfo(); }, {160, 88}));
    scene.place(canvas, Anchor::BottomRight, {-24, 24},
                button("公告", theme::ButtonRole::Neutral, [&menu] { menu.Btn_ShowVerList(); }, {160, 88}));
    addDeveloperButtons(scene, canvas, menu);
    menu.panel_VerInfo =
        infoPanel(scene, canvas, "panel_VerInfo", "版本", kVersionText, [&menu] { menu.Btn_ShowVerInfo(); });
    menu.panel_VerList =
        infoPanel(scene, canvas, "panel_VerList", "公告", kVersionListText, [&menu] { menu.Btn_HideVerList(); });
    addLocalLoginDialog(scene, canvas);
    addProfileScreen(scene, canvas);
    menu.showTopHint = topHint("Prefabs/Other/panel_1Menu顶部提示");
    // Above the title, clear of the login dialog and the start button.
    scene.place(canvas, Anchor::Top, {0, -24}, toast());
}

const SceneEntry kLoginScene{"0Login", Orientation::Portrait, buildLoginScene};

} // namespace
} // namespace zorvak
