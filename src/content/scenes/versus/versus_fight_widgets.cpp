/*
 * Builds the parts shared by the versus fight scenes and writes references to them into the fight,
 * speed and inspection controllers, so that these can reach their labels, panels and buttons. A
 * scene calls addVersusFrame first, because the canvas it returns is the parent of the bar and the
 * controls, and it adds its controllers before the parts that bind to them. The round-end and
 * match-end panels stand on canvases of their own and need only the fight. Button handlers hold
 * the controllers by reference, so a controller has to live as long as its buttons.
 */
#include "content/scenes/versus/versus_fight_widgets.h"

#include "content/battlefield/battlefield_grid.h"
#include "content/battlefield/fight_panels.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/core/widgets/see_through_widget.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "game/units/view/panel_fight_total.h"
#include "game/units/view/panel_start_info.h"
#include "game/units/view/sprite_scene_dragger.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/fight/versus_fight_scene.h"
#include "game/versus/tournament/game_speed_controller_jbs.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr float kDeployCameraSize = 11.5f;
constexpr int kGridWidth = 82;
constexpr int kGridDepth = 50;
constexpr float kGridNode = 0.5f;
constexpr glm::vec2 kSpeedButton{144, 88};
// The status lines under the plates take their width from this as well. The name labels inside the
// plates are a fixed 368 wide, so a change here needs a matching change in addTopBar.
constexpr glm::vec2 kNamePlate{400, 80};
constexpr float kPanelScale = 0.6f;
/// The match's statistics beside the end sheet: as large as the room beside a 600-wide sheet allows.
constexpr float kEndStatisticsScale = 0.7f;
// Serves both as the key the ring is registered under and as the key handed to the
// BattleController; the two have to stay equal for the ring to be found.
constexpr std::string_view kRing = "Prefabs/UI/光圈";
constexpr glm::vec2 kEndButton{256, 96};
/// The end sheet's caption takes this much room over the headline, and the headline this much over its account.
constexpr float kEndCaptionRoom = 40;
constexpr float kEndHeadlineRoom = 112;

// Names and round titles vary in length, so the text stays on one line and is fitted to its box
// instead of wrapping.
const TextLook kLight{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false, .bestFit = true};
const TextLook kSmallInk{.size = theme::text::kSmall, .alignment = Alignment::Left, .wrap = false, .bestFit = true};

// Looks on the object itself, not in its children. That suits objects made by text(); the caption
// of a button has to be fetched with getInChildren, as the tower scene does for its next-round
// button.
Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void buildRing(GameObject& root)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture("UI/fight/select_ring");
    sprite.size = {2, 1};
    sprite.sortingLayer = -40;
}

// A namespace-scope object, constructed during static initialisation, so the ring is registered
// without a call from any scene builder. kRing is constexpr and therefore ready whatever the
// initialisation order.
const TemplateRegistration kRingTemplate{std::string(kRing), buildRing};

} // namespace

// addVersusFrame already calls this, so a scene that uses the frame must not add the battlefield
// again.
void addVersusBattlefield(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    auto& sceneCamera = camera.add<SceneCamera>();
    sceneCamera.size = kDeployCameraSize;
    sceneCamera.background = theme::color::kWood;
    camera.transform().setPosition({0, 0, -10});
    camera.add<SpriteSceneDragger>();
    scene.object("Astar").add<BattlefieldGrid>(kGridWidth, kGridDepth, kGridNode);
}

// The BattleController is created here and bound by addInspection; the fight and speed controllers
// are left to the calling scene. An empty `backTo` leaves out the back button and moves nothing
// else.
GameObject& addVersusFrame(SceneBuilder& scene, std::string_view backTo)
{
    addVersusBattlefield(scene);
    // The bar canvas takes 10, the round-end canvas 20 and the end canvas 30; a new canvas has to
    // pick its number with these in mind.
    GameObject& canvas = scene.canvas("canvas_bar", 10);
    GameObject& inspector = scene.object("BattleController");
    addInspection(scene, canvas, inspector.add<BattleController>());
    if (!backTo.empty())
        scene.place(canvas, Anchor::TopLeft, {24, -24}, backButton(scene, std::string(backTo)));
    scene.place(canvas, Anchor::Bottom, {0, 0}, toast());
    return canvas;
}

void addTopBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight)
{
    // The round and the two name plates stand over the top of the field: they fade while a unit's head is under them.
    GameObject& bar =
        fadeOverHeads(scene.place(canvas, Anchor::Top, {0, -16}, panel(theme::picture::kWood, {360, 88}, "topBar")));
    fight.text_round = labelOf(scene.place(bar, Anchor::Center, {0, 0}, text("", {320, 64}, kLight, "text_round")));
    // The left plate starts 128 from the edge where the right one starts at 24, which leaves the
    // corner to the back button of addVersusFrame. The offset is the same in modes that have no
    // such button.
    GameObject& left = fadeOverHeads(
        scene.place(canvas, Anchor::TopLeft, {128, -24}, panel(theme::picture::kOverlay, kNamePlate, "p1name")));
    fight.text_p1name = labelOf(scene.place(left, Anchor::Center, {0, 0}, text("", {368, 56}, kLight, "text_p1name")));
    GameObject& right = fadeOverHeads(
        scene.place(canvas, Anchor::TopRight, {-24, -24}, panel(theme::picture::kOverlay, kNamePlate, "p2name")));
    fight.text_p2name = labelOf(scene.place(right, Anchor::Center, {0, 0}, text("", {368, 56}, kLight, "text_p2name")));
    // Hangs a status line below a name plate: the negative offset from the plate's bottom edge
    // carries it outside the plate. The heart takes 12 to 48 of the 400 width, and the label, 400
    // - 64 = 336 wide and 12 from the right, starts at 52, just clear of it.
    const auto status = [&scene](GameObject& plate, const char* name) {
        GameObject& line =
            scene.place(plate, Anchor::Bottom, {0, -56}, panel(theme::picture::kOverlay, {kNamePlate.x, 48}, name));
        scene.place(line, Anchor::Left, {12, 0}, picture("ui/icon/heart", {36, 36}, "heart"));
        return labelOf(scene.place(line, Anchor::Right, {-12, 0},
                                   text("", {kNamePlate.x - 64, 40},
                                        {.size = theme::text::kSmall,
                                         .color = theme::color::kLight,
                                         .bold = true,
                                         .wrap = false,
                                         .bestFit = true},
                                        "text")));
    };
    fight.text_p1status = status(left, "p1status");
    fight.text_p2status = status(right, "p2status");
}

namespace {

/// The Go button, the deployment tip, the hidden preview and the speed strip of either controller.
template <typename Speed>
GameObject& addControlsOf(SceneBuilder& scene, GameObject& canvas, Speed& speed, const char* fastCaption)
{
    // The handler captures a reference to the controller itself, not to this function's parameter,
    // so it stays valid after the builder has returned.
    speed.btn_go = scene.place(canvas, Anchor::Bottom, {0, 32}, primaryButton("开战", [&speed] { speed.Btn_Go(); }));
    speed.btn_go->setName("btn_go");
    GameObject& tip =
        scene.place(canvas, Anchor::BottomLeft, {24, 32}, panel(theme::picture::kOverlay, {520, 96}, "panel_P1Info"));
    scene.place(tip, Anchor::Center, {0, 0}, text("拖动英雄布阵, 然后开战", {480, 64}, kLight, "text_tip"));
    speed.panel_P1Info = tip;
    // Placed at the right edge by default; previewMover can later carry it to the left one. It is
    // bound first and then switched off, and the returned reference still lets bindPreview fetch
    // its component.
    GameObject& preview = scene.place(canvas, Anchor::Right, {-24, -24}, startInfoPanel("panel_开局介绍2"));
    preview.transform().setLocalScale({kPanelScale, kPanelScale, 1});
    speed.panel_P2Info = preview;
    preview.setActive(false);
    // Handlers and slots are pointers to members of Speed. The two controller types need no common
    // base for this, but each must have all these members under the same names, or the template
    // does not compile for it.
    struct SpeedButton {
        const char* caption;
        const char* name;
        void (Speed::*press)();
        Ref<Button> Speed::*slot;
    };
    const SpeedButton buttons[] = {
        {"0.5倍", "btnSpeed50", &Speed::Btn_Speed_05, &Speed::btnSpeed50},
        {"1倍", "btnSpeed100", &Speed::Btn_Speed_1, &Speed::btnSpeed100},
        {fastCaption, "btnSpeed150", &Speed::Btn_Speed_15, &Speed::btnSpeed150},
        {"暂停", "btnSpeed0", &Speed::Btn_Speed_Stop, &Speed::btnSpeed0},
    };
    // The strip is laid from the right edge leftwards, so the table is walked backwards to keep
    // its order on screen: the pause button lands at -24, the fast one at -24 - 144 - kStep, and
    // the slowest ends up leftmost.
    float x = -24;
    for (auto it = std::rbegin(buttons); it != std::rend(buttons); ++it) {
        // Copied out of the table because the handler outlives both the iterator and the local
        // array.
        const auto press = it->press;
        GameObject& made = scene.place(
            canvas, Anchor::BottomRight, {x, 24},
            button(
                it->caption, ButtonRole::Other, [&speed, press] { (speed.*press)(); }, kSpeedButton, it->name));
        showOffAsChosen(made);
        speed.*(it->slot) = made.get<Button>();
        x -= kSpeedButton.x + theme::kStep;
    }
    return preview;
}

// The one place where the preview reaches the fight. A scene that calls addDeploymentControls
// directly gets the preview back and has to bind it itself.
void bindPreview(VersusFightScene& fight, GameObject& preview)
{
    fight.panel_开局介绍2 = preview.get<Panel_StartInfo>();
    fight.movePreview = previewMover(preview);
}

} // namespace

std::function<void(float)> previewMover(GameObject& preview)
{
    // A checked reference rather than a plain one: the mover is stored in the fight and may be
    // called when the preview is gone, in which case it does nothing. The float argument is not
    // used.
    Ref<GameObject> previewRef(&preview);
    // Beside a player who stands right, the preview goes over the other half: the left edge of the screen.
    return [previewRef](float) {
        if (!previewRef)
            return;
        RectTransform& rect = rectTransformOf(*previewRef);
        // Read before anchor and pivot change, so the preview keeps its height while only the side
        // is swapped: placed at {-24, -24} from the right, it goes to {24, -24} from the left.
        const float y = rect.anchoredPosition().y;
        rect.setAnchor({0, 0.5f});
        rect.setPivot({0, 0.5f});
        rect.setAnchoredPosition({24, y});
    };
}

GameObject& addDeploymentControls(SceneBuilder& scene, GameObject& canvas, GameSpeedController& speed)
{
    // The caption is only text. The speed itself is set by the controller's Btn_Speed_15, so the
    // two have to be kept in step by hand; the other overload differs in this caption alone.
    return addControlsOf(scene, canvas, speed, "1.4倍");
}

GameObject& addDeploymentControls(SceneBuilder& scene, GameObject& canvas, GameSpeedController_JBS& speed)
{
    return addControlsOf(scene, canvas, speed, "1.5倍");
}

void addFightControls(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController& speed)
{
    bindPreview(fight, addDeploymentControls(scene, canvas, speed));
}

void addFightControls(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController_JBS& speed)
{
    bindPreview(fight, addDeploymentControls(scene, canvas, speed));
}

namespace {

// The part of the bar that does not depend on the kind of speed controller, kept apart so that
// both addFightBar overloads share it.
void bindBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight)
{
    fight.canvas_bar = canvas;
    fight.showHint = topHint(Panel_HintText::kTopHint);
    addTopBar(scene, canvas, fight);
}

} // namespace

void addFightBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController& speed)
{
    bindBar(scene, canvas, fight);
    addFightControls(scene, canvas, fight, speed);
}

void addFightBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController_JBS& speed)
{
    bindBar(scene, canvas, fight);
    addFightControls(scene, canvas, fight, speed);
}

// `nextRound` is the mode's own step after a decided round: the tower passes one handler for every
// result, the two-map ladder picks between two by the round's result.
void addRoundEnd(SceneBuilder& scene, VersusFightScene& fight, std::function<void()> nextRound)
{
    GameObject& canvas = scene.canvas("canvas_roundEnd", 20);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_roundEnd"));
    GameObject& head = scene.place(veil, Anchor::Top, {0, -24}, panel(theme::picture::kParchment, {640, 120}, "head"));
    fight.text_roundPingJia = labelOf(scene.place(head, Anchor::Center, {0, 0},
                                                  text("", {600, 96},
                                                       {.size = theme::text::kHeadline,
                                                        .color = theme::color::kGold,
                                                        .bold = true,
                                                        .outlined = true,
                                                        .wrap = false,
                                                        .bestFit = true},
                                                       "text_roundPingJia")));
    GameObject& info = scene.place(veil, Anchor::Bottom, {0, 144}, panel(theme::picture::kOverlay, {640, 56}, "info"));
    fight.text_roundEndInfo = labelOf(scene.place(info, Anchor::Center, {0, 0}, text("", {600, 44}, kLight, "text")));
    GameObject& left = scene.place(veil, Anchor::Left, {48, -16}, fightTotalPanel("panel_fightTotal_left"));
    GameObject& right = scene.place(veil, Anchor::Right, {-48, -16}, fightTotalPanel("panel_fightTotal_right"));
    for (GameObject* side : {&left, &right})
        side->transform().setLocalScale({0.85f, 0.85f, 1});
    fight.panel_fightTotal_left = left.get<Panel_FightTotal>();
    fight.panel_fightTotal_right = right.get<Panel_FightTotal>();
    // The tower scene looks this button up by name under panel_roundEnd to bind its caption, so
    // the name and the binding of the veil below both have to stay.
    scene.place(veil, Anchor::Bottom, {0, 24}, primaryButton("下一轮", std::move(nextRound))).setName("btn_nextRound");
    fight.canvas_roundEnd = canvas;
    fight.panel_roundEnd = veil;
}

void addEndStatistics(SceneBuilder& scene, GameObject& endPanel, VersusFightScene& fight)
{
    // These objects carry the same names as the ones on the round-end panel. The fight tells them
    // apart by field: panel_fightTotal_* for the round, panel_matchTotal_* for the match.
    GameObject& left = scene.place(endPanel, Anchor::TopLeft, {16, -16}, fightTotalPanel("panel_fightTotal_left"));
    GameObject& right = scene.place(endPanel, Anchor::TopRight, {-16, -16}, fightTotalPanel("panel_fightTotal_right"));
    for (GameObject* side : {&left, &right})
        side->transform().setLocalScale({kEndStatisticsScale, kEndStatisticsScale, 1});
    fight.panel_matchTotal_left = left.get<Panel_FightTotal>();
    fight.panel_matchTotal_right = right.get<Panel_FightTotal>();
    GameObject& talkLeft = scene.place(endPanel, Anchor::BottomLeft, {40, 24}, fightEndTalkPanel("战后聊天左List"));
    GameObject& talkRight = scene.place(endPanel, Anchor::BottomRight, {-40, 24}, fightEndTalkPanel("战后聊天右List"));
    for (GameObject* side : {&talkLeft, &talkRight})
        side->transform().setLocalScale({0.8f, 0.8f, 1});
    fight.战后聊天左List = talkLeft.get<Panel_FightEndTalk>();
    fight.战后聊天右List = talkRight.get<Panel_FightEndTalk>();
}

GameObject& addEndPanel(SceneBuilder& scene, VersusFightScene& fight, const EndSheetLook& look,
                        std::function<void()> back)
{
    GameObject& canvas = scene.canvas("canvas_end", 30);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("endPanel"));
    addEndStatistics(scene, veil, fight);
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, look.size));
    // Offset of the headline from the sheet's top edge; the account follows kEndHeadlineRoom
    // lower. Without a caption they stand at -32 and -144, with one at -72 and -184. The sheet
    // does not grow by itself, so a look with a caption has to allow for those 40 in its size or
    // infoHeight.
    float top = -32;
    if (!look.caption.empty()) {
        scene.place(
            sheet, Anchor::Top, {0, -24},
            text(std::string(look.caption), {520, 48}, {.size = theme::text::kSmall, .wrap = false}, "text_replay"));
        top -= kEndCaptionRoom;
    }
    fight.text_endResult = labelOf(scene.place(sheet, Anchor::Top, {0, top},
                                               text("", {520, 96},
                                                    {.size = theme::text::kHeadline,
                                                     .color = theme::color::kGold,
                                                     .bold = true,
                                                     .outlined = true,
                                                     .wrap = false},
                                                    "text_endResult")));
    // With the default infoHeight on a 440-high sheet the account ends 144 + 152 = 296 below the
    // top. The default button, 96 high and 32 from the bottom, begins at 312, which leaves 16
    // between them.
    fight.text_endInfo = labelOf(scene.place(sheet, Anchor::Top, {0, top - kEndHeadlineRoom},
                                             text("", {520, look.infoHeight}, {.bestFit = true}, "text_endInfo")));
    scene.place(sheet, look.backAnchor, look.backOffset,
                button("返回", ButtonRole::Main, std::move(back), kEndButton, "btn_end"));
    // The fight gets the whole veil, statistics included, while the caller gets only the sheet.
    fight.endPanel = veil;
    return sheet;
}

void addInspection(SceneBuilder& scene, GameObject& canvas, BattleController& inspect)
{
    inspect.光圈预制件 = std::string(kRing);
    GameObject& sheet =
        scene.place(canvas, Anchor::Left, {16, -40}, panel(theme::picture::kParchment, {400, 720}, "panel_heroInfo"));
    inspect.panel_heroInfo = sheet;
    inspect.text_name =
        labelOf(scene.place(sheet, Anchor::Top, {0, -24},
                            text("", {352, 48}, {.bold = true, .wrap = false, .bestFit = true}, "text_name")));
    GameObject& portrait =
        scene.place(sheet, Anchor::TopLeft, {24, -80}, panel(theme::picture::kOverlay, {120, 120}, "skelUI父节点"));
    // Bound as an object, to serve as a parent, whereas the career icon below is bound as an Image
    // whose picture is still empty.
    inspect.skelUI父节点 = portrait;
    GameObject& career =
        scene.place(sheet, Anchor::TopRight, {-24, -88}, picture("", {64, 64}, "image_heroCareerIcon"));
    inspect.image_heroCareerIcon = career.get<Image>();
    // Ties a caption to the label field that shows its value. The entries stand two to a line in
    // the source but form a single column on screen, in reading order.
    struct Stat {
        const char* caption;
        Ref<Label> BattleController::*slot;
    };
    const Stat stats[] = {
        {"攻击", &BattleController::text_攻击},     {"攻速", &BattleController::text_攻击速度},
        {"生命", &BattleController::text_生命},     {"移速", &BattleController::text_移动速度},
        {"物抗", &BattleController::text_物理抵抗}, {"魔抗", &BattleController::text_魔法抵抗},
        {"吸血", &BattleController::text_吸血},     {"冷却缩减", &BattleController::text_技能CD},
    };
    // Eight rows of 40 bring y from -216 to -536, and the skill rows continue from there: the
    // first at -544, the second at -608. A stat added to the table pushes them all down by 40,
    // while the sheet's height of 720 is fixed.
    float y = -216;
    for (const Stat& stat : stats) {
        scene.place(sheet, Anchor::TopLeft, {24, y}, text(stat.caption, {120, 36}, kSmallInk, "caption"));
        inspect.*(stat.slot) = labelOf(scene.place(sheet, Anchor::TopLeft, {152, y},
                                                   text("", {224, 36},
                                                        {.size = theme::text::kSmall,
                                                         .bold = true,
                                                         .alignment = Alignment::Left,
                                                         .wrap = false,
                                                         .bestFit = true},
                                                        "value")));
        y -= 40;
    }
    // Rows are 56 high at a pitch of 64. skillShowObjList is indexed with the same counter, so it
    // must hold at least kSkillRows entries.
    for (int i = 0; i < BattleController::kSkillRows; ++i) {
        GameObject& row = scene.place(sheet, Anchor::TopLeft, {24, y - 8 - static_cast<float>(i) * 64},
                                      panel(theme::picture::kOverlay, {352, 56}, "skill_" + std::to_string(i)));
        auto& slot = inspect.skillShowObjList[static_cast<std::size_t>(i)];
        slot.row = row;
        GameObject& icon = scene.place(row, Anchor::Left, {8, 0}, picture("", {48, 48}, "Image_skill"));
        slot.icon = icon.get<Image>();
        // The 64 kept free on the right is exactly the count's box, 56 wide and 8 from the edge;
        // widening the count means moving this frame.
        GameObject& frame =
            scene.place(row, Anchor::Right, {-64, 0}, panel(theme::picture::kProgressFrame, {208, 32}, "cooldown"));
        // An inset of 6 on each side of the 208 by 32 frame gives the 196 by 20 passed as size.
        GameObject& fill =
            scene.place(frame, Anchor::Stretch, {6, 6}, panel(theme::picture::kProgressFill, {196, 20}, "fill"));
        slot.cooldown = fill.get<Image>();
        // The slot holds the fill, not its frame, and the bar is set to fill along its width.
        slot.cooldown->fillMethod = FillMethod::Horizontal;
        slot.count = labelOf(scene.place(row, Anchor::Right, {-8, 0}, text("", {56, 40}, kLight, "Text_Count")));
    }
}

} // namespace zorvak
