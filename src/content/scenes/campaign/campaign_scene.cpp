// "3_ZhanYiMap": a campaign stage. The battlefield is the ground of the stage's map seen from above; over it, one
// canvas per phase: the three-card offers, deployment with its start button, the fight with its speed and pause
// buttons, and the result with its ways out.

#include "content/battlefield/battlefield_grid.h"
#include "content/builder/scene_builder.h"
#include "content/scenes/campaign/campaign_scenery.h"
#include "content/scenes/campaign/campaign_view.h"
#include "content/scenes/campaign/fight_hud.h"
#include "content/scenes/campaign/hero_first_panel.h"
#include "content/scenes/campaign/skill_to_hero_panel.h"
#include "content/scenes/campaign/toast_spot.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camera_vertical_adapter.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/campaign/fight_build_man.h"
#include "game/campaign/fight_end_man.h"
#include "game/campaign/fight_speed_controller.h"
#include "game/campaign/fight_ui_team_info.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/widgets/panel_toast.h"
#include "game/units/view/sprite_scene_dragger.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr float kCameraSize = 10;
constexpr float kGroundUnits = 40;
constexpr int kGridNodes = 80;
constexpr float kGridNodeSize = 0.5f;
constexpr glm::vec2 kOfferPanel{700, 840};
constexpr float kCardStep = 224;
constexpr glm::vec2 kSmallButton{200, 96};
constexpr glm::vec2 kLookButton{264, 96};
constexpr float kLookCaptionLeft = 72;
constexpr float kLookCaptionRight = 16;
/// The bottom strip of a deployment: the enemy look at the left of the start button, the hint under both.
constexpr glm::vec2 kLookButtonAt{24, 108};
constexpr glm::vec2 kGoButtonAt{96, 96};
constexpr glm::vec2 kTipAt{0, 8};
constexpr int kToastOrder = 30;
// The toast's lower edge in each phase: under the offer panel, over the deployment's bottom strip (its tip, the
// enemy look and the start button), and over the fight's side list; off the ground where the line-up stands.
constexpr float kToastUnderOffers = 56;
constexpr float kToastOverDeployStrip = 232;
constexpr float kToastOverSideList = 264;

const TextLook kLightText{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void addBattlefield(SceneBuilder& scene, CampaignView& view)
{
    GameObject& ground = scene.object("Background");
    auto& sprite = ground.add<SpriteRenderer>();
    sprite.size = {kGroundUnits, kGroundUnits};
    sprite.sortingLayer = -100;
    view.ground = &sprite;
    GameObject& camera = scene.object("Main Camera");
    auto& sceneCamera = camera.add<SceneCamera>();
    sceneCamera.size = kCameraSize;
    camera.transform().setPosition({CampFightManage::kDeployCameraX, 0, -10});
    view.camera = &sceneCamera;
    // The battle camera pans and zooms once the fight runs and glides at the fight's fixed moments; the adapter after
    // it keeps the field's width on any portrait screen.
    auto& dragger = camera.add<SpriteSceneDragger>();
    dragger.Background = ground;
    view.dragger = &dragger;
    camera.add<CameraVerticalAdapter>();
    scene.object("fightObjs");
    scene.object("runObjs");
    scene.object("Astar").add<BattlefieldGrid>(kGridNodes, kGridNodes, kGridNodeSize);
    scene.object("CampTreeMan").add<CampTreeMan>().listsFor = sceneryListsFor;
}

void addOfferPanel(SceneBuilder& scene, GameObject& canvas, CampaignView& view)
{
    GameObject& sheet = scene.place(canvas, Anchor::Center, {0, 40}, panel(theme::picture::kWood, kOfferPanel));
    view.offerPanel = &sheet;
    view.offerTitle = labelOf(scene.place(sheet, Anchor::Top, {0, -48}, title("选择一名英雄", {560, 64})));
    for (int i = 0; i < CampaignView::kCards; ++i) {
        const float x = (static_cast<float>(i) - 1) * kCardStep;
        placeOfferCard(
            scene, sheet, {x, 8}, i, [&view, i] { view.tapCard(i); }, view.cards[static_cast<std::size_t>(i)]);
    }
    view.adProgress = labelOf(
        scene.place(sheet, Anchor::Bottom, {0, 136},
                    text("", {560, 40}, {.size = theme::text::kSmall, .color = theme::color::kLight, .wrap = false},
                         "text_广告进度")));
    view.adProgress->rich = true;
    GameObject& refresh =
        scene.place(sheet, Anchor::Bottom, {0, 32},
                    button(
                        "换一批", ButtonRole::Other, [&view] { view.tapRefresh(); }, {288, 96}, "btn_ref"));
    view.refreshButton = &refresh;
    view.refreshCaption = refresh.getInChildren<Label>();
    refresh.setActive(false);
}

GameObject& addPickCanvas(SceneBuilder& scene, CampaignView& view)
{
    GameObject& canvas = scene.canvas("Canvas_三选一", 10);
    auto& pick = canvas.add<CampRougouMan>();
    pick.panels = &view;
    addOfferPanel(scene, canvas, view);
    placeSkillToHeroPanel(
        scene, canvas, [&view](int row) { view.tapHeroCell(row); }, view.heroPicker);
    placeHeroFirstPanel(scene, canvas, view.heroFirst);
    return canvas;
}

GameObject& addDeployCanvas(SceneBuilder& scene, CompFight_GSController& speed, CampaignView& view)
{
    GameObject& canvas = scene.canvas("Canvas_布阵", 10);
    auto& look = canvas.add<FightBuildMan>();
    look.screens = &view;
    // The deployment's widgets keep to a strip along the bottom, clear of the ground where the sides spawn and stand.
    GameObject& lookButton = scene.place(
        canvas, Anchor::BottomLeft, kLookButtonAt,
        button(
            "敌方阵容", ButtonRole::Other, [&look] { look.Btn_ShowEnemyBuild(); }, kLookButton, "btn_showEnemyBuild"));
    Ref<Label> lookCaption = lookButton.getInChildren<Label>();
    // The eye stands left of the caption, which keeps the rest of the face.
    GameObject& eye = scene.place(lookButton, Anchor::Left, {12, 6},
                                  picture(std::string(FightBuildMan::kLookIcon), {56, 56}, "image_showEnemy_icon"));
    look.image_showEnemy_icon = eye.get<Image>();
    eye.get<Image>()->raycastTarget = false;
    if (lookCaption) {
        RectTransform& caption = rectTransformOf(lookCaption->object());
        caption.setSizeDelta({-(kLookCaptionLeft + kLookCaptionRight), caption.sizeDelta().y});
        caption.setAnchoredPosition({(kLookCaptionLeft - kLookCaptionRight) / 2, caption.anchoredPosition().y});
    }
    look.text_showEnemyBuild = [lookCaption](std::string_view caption) {
        if (lookCaption)
            lookCaption->text = std::string(caption);
    };
    speed.btn_go = scene.place(canvas, Anchor::Bottom, kGoButtonAt,
                               primaryButton("开战", [&speed] { speed.Btn_Go(); }, {320, 120}));
    speed.btn_go->setName("btn_go");
    // Under the buttons: above them it crossed the ground where some stages spawn their enemies.
    GameObject& tip = scene.place(canvas, Anchor::Bottom, kTipAt, panel(theme::picture::kOverlay, {560, 80}, "tip"));
    scene.place(tip, Anchor::Center, {0, 0}, text("拖动英雄布阵，然后开战", {520, 56}, kLightText, "text_tip"));
    return canvas;
}

/// A gold frame round a speed button placed at `at`.
GameObject& speedHighlight(SceneBuilder& scene, GameObject& canvas, glm::vec2 at, const char* name)
{
    const glm::vec2 margin{theme::kStep, theme::kStep};
    GameObject& frame = scene.place(canvas, Anchor::BottomLeft, at - margin,
                                    panel(theme::picture::kParchment, kSmallButton + 2.0f * margin, name));
    if (auto* image = frame.get<Image>()) {
        image->color = theme::color::kGold;
        image->raycastTarget = false;
    }
    return frame;
}

GameObject& addFightCanvas(SceneBuilder& scene, CompFight_GSController& speed, CampaignView& view)
{
    GameObject& canvas = scene.canvas("Canvas_FightUI", 10);
    view.stageText =
        labelOf(scene.place(canvas, Anchor::TopLeft, {24, -24}, text("", {160, 48}, kLightText, "text_stage")));
    placeTeamInfo(scene, canvas, canvas.add<FightUI_TeamInfo>());
    // The gold frame behind the speed in use; the fast one waits for its button.
    speed.BG1 = &speedHighlight(scene, canvas, {24, 24}, "BG1");
    speed.BG15 = &speedHighlight(scene, canvas, {240, 24}, "BG15");
    speed.BG15->setActive(false);
    scene.place(canvas, Anchor::BottomLeft, {24, 24},
                button(
                    "1倍", ButtonRole::Other, [&speed] { speed.Btn_Speed_1(); }, kSmallButton, "Btn_Speed_1"));
    scene.place(canvas, Anchor::BottomLeft, {240, 24},
                button(
                    "2倍", ButtonRole::Other, [&speed] { speed.Btn_Speed_15(); }, kSmallButton, "Btn_Speed_15"));
    speed.btn_stop =
        scene.place(canvas, Anchor::BottomRight, {-24, 24},
                    button(
                        "暂停", ButtonRole::Neutral, [&speed] { speed.Btn_Speed_Stop(); }, kSmallButton, "btn_stop"));
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_Stop"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {560, 460}));
    scene.place(sheet, Anchor::Top, {0, -40}, text("暂停", {400, 56}, {.size = theme::text::kTitle, .bold = true}));
    scene.place(sheet, Anchor::Center, {0, 20},
                primaryButton("继续战斗", [&speed] { speed.Btn_Speed_start(); }, {360, 104}));
    scene.place(sheet, Anchor::Bottom, {0, 40},
                button(
                    "返回营地", ButtonRole::Danger,
                    [] {
                        world().setTimeScale(1);
                        world().loadScene(kHubScene);
                    },
                    {360, 104}, "BtnBackManage"));
    speed.panel_Stop = &veil;
    veil.setActive(false);
    return canvas;
}

GameObject& addResultCanvas(SceneBuilder& scene, CampaignView& view)
{
    GameObject& canvas = scene.canvas("Canvas_FightEnd", 20);
    auto& end = canvas.add<FightEndMan>();
    end.panels = &view;
    placeStageResultPanels(scene, canvas, end, view.results);
    return canvas;
}

void buildCampaignScene(SceneBuilder& scene)
{
    GameObject& viewObject = scene.object("CampaignView");
    auto& view = viewObject.add<CampaignView>();
    addBattlefield(scene, view);
    GameObject& controls = scene.object("CompFight_GSController");
    auto& speed = controls.add<CompFight_GSController>();
    // The wave bar stands over every phase, from the first pick to the result, which closes it.
    placeWaveBar(scene, scene.canvas("Canvas_Wave", 5), view.waveBar);
    GameObject& pick = addPickCanvas(scene, view);
    GameObject& deploy = addDeployCanvas(scene, speed, view);
    GameObject& fightUi = addFightCanvas(scene, speed, view);
    GameObject& result = addResultCanvas(scene, view);
    scene.object("endPanel");
    // Hints and refusals show over every phase, the result included, each time where that phase leaves room.
    GameObject& toasts = scene.canvas("Canvas_Toast", kToastOrder);
    GameObject& messages = scene.place(toasts, Anchor::Bottom, {0, kToastOverSideList}, toast());
    auto& spot = toasts.add<ToastSpot>();
    spot.toast = &rectTransformOf(messages);
    spot.spots = {{.phase = &pick, .bottom = kToastUnderOffers},
                  {.phase = &deploy, .bottom = kToastOverDeployStrip},
                  {.phase = &fightUi, .bottom = kToastOverSideList}};

    GameObject& controller = scene.object("CampFightManage");
    auto& fight = controller.add<CampFightManage>();
    fight.screens = &view;
    fight.Canvas_三选一 = &pick;
    fight.Canvas_布阵 = &deploy;
    fight.Canvas_FightUI = &fightUi;
    fight.Canvas_FightEnd = &result;
    fight.Toast = messages.get<PanelToast>();
}

const SceneEntry kCampaignSceneEntry{std::string{kCampaignScene}, Orientation::Portrait, buildCampaignScene};

} // namespace
} // namespace zorvak
