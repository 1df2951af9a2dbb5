// "4Map_JBS": one round of the tournament. The player's copy of the map fills the screen; the other maps lie beside
// it, reached by the camera buttons once the fight runs. Over the field: the round and the countdown at the top, the
// camera buttons under them, the opponent's preview, the Go button with the deployment tip and the speed strip.
// When every map is decided the round's results (hearts, giants and the winner of each map) lead back to the shop,
// or the final ranking with the prize leads to the older menu. There is no way out before the end.

#include "content/battlefield/battlefield_grid.h"
#include "content/builder/scene_builder.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/view/scene_camera.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/core/widgets/see_through_widget.h"
#include "game/units/view/panel_start_info.h"
#include "game/versus/tournament/bg_list_dragger.h"
#include "game/versus/tournament/countdown_singleton.h"
#include "game/versus/tournament/game_speed_controller_jbs.h"
#include "game/versus/tournament/round_result_widgets.h"
#include "game/versus/tournament/scene_map_list_manage.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr int kGridWidth = 82;
constexpr int kGridDepth = 50;
constexpr float kGridNode = 0.5f;
constexpr glm::vec2 kCameraButton{288, 80};
constexpr glm::vec2 kClockPlate{200, 64};
const Color kClockPlateColor = Color::hex("#0E0A10");
constexpr glm::vec2 kOwnMatchMargin{2 * theme::kStep, 2 * theme::kStep};

float cameraButtonX(int index)
{
    return (static_cast<float>(index) - 1.5f) * (kCameraButton.x + theme::kStep);
}
constexpr glm::vec2 kResultSheet{1280, 744};
// The result sheet sits between the camera strip and the speed strip, so that neither peeks out cut off.
constexpr float kResultSheetDrop = 56;
constexpr glm::vec2 kResultRow{1200, 120};
constexpr glm::vec2 kRankSheet{720, 920};
constexpr glm::vec2 kRankRow{560, 64};
constexpr glm::vec2 kIcon{40, 40};
constexpr int kHearts = 5;
constexpr int kGiants = 2;

const TextLook kLight{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false, .bestFit = true};
const TextLook kName{.bold = true, .alignment = Alignment::Left, .wrap = false, .bestFit = true};
const TextLook kRowName{.color = theme::color::kLight,
                        .bold = true,
                        .outlined = true,
                        .alignment = Alignment::Left,
                        .wrap = false,
                        .bestFit = true};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void addCamera(SceneBuilder& scene)
{
    // Made first: the round controller points it at the player's map while it builds the maps.
    GameObject& camera = scene.object("Main Camera");
    auto& view = camera.add<SceneCamera>();
    view.size = MapCameraRules::kMapViewSize;
    view.background = theme::color::kWood;
    camera.transform().setPosition({0, 0, -10});
    camera.add<BGListDragger>();
    scene.object("Astar").add<BattlefieldGrid>(BattlefieldGrid::tournamentGrids(kGridWidth, kGridDepth, kGridNode));
}

void addTop(SceneBuilder& scene, GameObject& canvas, Scene_MapListManage& round)
{
    // The bars over the field fade while a unit's head is under them.
    GameObject& bar =
        fadeOverHeads(scene.place(canvas, Anchor::Top, {0, -16}, panel(theme::picture::kWood, {560, 88}, "topBar")));
    round.text_当前回合 =
        labelOf(scene.place(bar, Anchor::Left, {24, 0}, text("", {296, 64}, kLight, "text_当前回合")));
    // The clock's grey before Go and its red near the end are the rules' colours; both read on this near-black plate.
    GameObject& plate = scene.place(bar, Anchor::Right, {-24, 0}, holder(kClockPlate, "countdownPlate"));
    plate.add<Image>().color = kClockPlateColor;
    GameObject& clockObject =
        scene.place(plate, Anchor::Center, {0, 0},
                    text("01:00", {200, 64}, {.color = theme::color::kLight, .bold = true}, "countdown"));
    auto& countdown = clockObject.add<CountdownSingleton>();
    countdown.countdownText = clockObject.get<Label>();
    round.countdownObject = clockObject;

    GameObject& cameras =
        scene.place(canvas, Anchor::Top, {0, -120}, panel(theme::picture::kOverlay, {1232, 96}, "panel_map镜头切换"));
    round.panel_map镜头切换 = cameras;
    // The strip crosses the top of every field: it fades while a unit's head is under it.
    fadeOverHeads(cameras);
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Label>> captions;
    // The player's own match comes first; a gold frame marks it.
    GameObject& mine = scene.place(cameras, Anchor::Center, {cameraButtonX(0), 0},
                                   panel(theme::picture::kParchment, kCameraButton + kOwnMatchMargin, "ownMatch"));
    if (auto* frame = mine.get<Image>()) {
        frame->color = theme::color::kGold;
        frame->raycastTarget = false;
    }
    for (int index = 0; index < JBSManager::kMaps; ++index) {
        const float x = cameraButtonX(index);
        GameObject& made = scene.place(cameras, Anchor::Center, {x, 0},
                                       button(
                                           "", ButtonRole::Other, [&round, index] { round.Btn_CameraChange(index); },
                                           kCameraButton, "btn_map" + std::to_string(index)));
        buttons.emplace_back(made.get<Button>());
        captions.emplace_back(made.childCount() > 0 ? made.child(0).getInChildren<Label>(true) : nullptr);
    }
    const Ref<GameObject> ownFrame = &mine;
    round.captionButton = [buttons, captions, ownFrame](std::size_t index, bool shown, const std::string& caption) {
        if (index >= buttons.size() || !buttons[index])
            return;
        buttons[index]->object().setActive(shown);
        if (index == 0 && ownFrame)
            ownFrame->setActive(shown);
        if (captions[index])
            captions[index]->text = caption;
    };
    round.pressButton = [buttons](std::size_t pressed) {
        for (std::size_t index = 0; index < buttons.size(); ++index)
            if (buttons[index])
                buttons[index]->setInteractable(index != pressed);
    };
}

void addControls(SceneBuilder& scene, GameObject& canvas, Scene_MapListManage& round, GameSpeedController_JBS& speed)
{
    GameObject& preview = addDeploymentControls(scene, canvas, speed);
    round.panel_开局介绍2 = preview;
    Ref<Panel_StartInfo> info = preview.get<Panel_StartInfo>();
    round.showPreview = [info](const std::vector<StageHero>& heroes, std::string_view name) {
        if (info)
            info->Setup(heroes, name);
    };
    round.movePreview = previewMover(preview);
}

/// One half of a result row: name, hearts, giants and the win mark, mirrored for the right player.
void addResultHalf(SceneBuilder& scene, GameObject& row, Item_1v1Result& item, bool left)
{
    const float side = left ? 1.0f : -1.0f;
    const Anchor anchor = left ? Anchor::Left : Anchor::Right;
    GameObject& name =
        scene.place(row, anchor, {side * 24, 24}, text("", {320, 48}, kRowName, left ? "p1name" : "p2name"));
    (left ? item.p1UserName : item.p2UserName) = labelOf(name);
    auto& hearts = left ? item.p1HeartList : item.p2HeartList;
    for (int each = 0; each < kHearts; ++each)
        hearts.emplace_back(&scene.place(row, anchor, {side * (24 + 48.0f * static_cast<float>(each)), -28},
                                         picture("ui/icon/heart", kIcon, "heart" + std::to_string(each))));
    auto& giants = left ? item.p1TownList : item.p2TownList;
    for (int each = 0; each < kGiants; ++each)
        giants.emplace_back(&scene.place(row, anchor, {side * (280 + 48.0f * static_cast<float>(each)), -28},
                                         picture("ui/icon/shield", kIcon, "giant" + std::to_string(each))));
    GameObject& mark = scene.place(row, anchor, {side * 400, 0}, picture("ui/icon/star", {64, 64}, "win"));
    (left ? item.p1_win : item.p2_win) = Ref<GameObject>(&mark);
}

void addRoundEnd(SceneBuilder& scene, Scene_MapListManage& round)
{
    GameObject& canvas = scene.canvas("canvas_roundEnd", 20);
    // The veil covers the speed strip: the shop does not reset the speed.
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_roundEnd"));
    GameObject& sheet =
        scene.place(veil, Anchor::Center, {0, -kResultSheetDrop}, panel(theme::picture::kParchment, kResultSheet));
    scene.place(sheet, Anchor::Top, {0, -24}, title("本轮战况", {480, 72}));
    std::vector<Ref<Item_1v1Result>> rows;
    for (int index = 0; index < JBSManager::kMaps; ++index) {
        GameObject& row = scene.place(sheet, Anchor::Top, {0, -104 - 128.0f * static_cast<float>(index)},
                                      panel(theme::picture::kOverlay, kResultRow, "row" + std::to_string(index)));
        scene.place(row, Anchor::Center, {0, 0}, text("VS", {96, 64}, kLight, "vs"));
        auto& item = row.add<Item_1v1Result>();
        addResultHalf(scene, row, item, true);
        addResultHalf(scene, row, item, false);
        rows.emplace_back(item);
        row.setActive(false);
    }
    round.showResults = [rows](const std::vector<const MapJudge*>& maps) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (!rows[index])
                continue;
            rows[index]->object().setActive(index < maps.size());
            if (index < maps.size())
                rows[index]->Setup(*maps[index]);
        }
    };
    scene.place(sheet, Anchor::Bottom, {0, 16}, primaryButton("继续", [&round] { round.Btn_RoundEnd_OK(); }))
        .setName("btn_roundEndOK");
    round.panel_roundEnd = veil;
}

void addRanking(SceneBuilder& scene, Scene_MapListManage& round)
{
    GameObject& canvas = scene.canvas("canvas_rank", 30);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_结束排行版"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kRankSheet));
    scene.place(sheet, Anchor::Top, {0, -24}, title("最终排名", {480, 72}));
    auto& rank = sheet.add<panel_JBSRank>();
    for (std::size_t place = 0; place < Scene_MapListManage::kRankingRows; ++place) {
        const float y = -112 - 64.0f * static_cast<float>(place);
        scene.place(sheet, Anchor::Top, {-240, y},
                    text(std::to_string(place + 1), {64, 56}, {.bold = true}, "place" + std::to_string(place)));
        GameObject& name = scene.place(sheet, Anchor::Top, {48, y},
                                       text("", kRankRow - glm::vec2(96, 8), kName, "rank" + std::to_string(place)));
        rank.userNameList.emplace_back(name.get<Label>());
    }
    rank.text_prize =
        labelOf(scene.place(sheet, Anchor::Bottom, {0, 144},
                            text("", {640, 120}, {.color = theme::color::kInk, .bestFit = true}, "text_prize")));
    Ref<panel_JBSRank> rankRef(rank);
    round.showRanking = [rankRef](const JBSRecords& ranking, const TournamentPrize& prize) {
        if (rankRef)
            rankRef->Setup(ranking, prize);
    };
    scene.place(sheet, Anchor::Bottom, {0, 24}, primaryButton("返回", [&round] { round.Btn_GameEnd_OK(); }))
        .setName("btn_gameEndOK");
    round.panel_结束排行版 = veil;
}

void buildTournamentRoundScene(SceneBuilder& scene)
{
    addCamera(scene);
    GameObject& canvas = scene.canvas("canvas_bar", 10);
    GameObject& controls = scene.object("GameSpeedController_JBS");
    auto& speed = controls.add<GameSpeedController_JBS>();
    GameObject& controller = scene.object("Scene_MapListManage");
    auto& round = controller.add<Scene_MapListManage>();
    round.canvas_bar = canvas;
    round.showHint = topHint(Panel_HintText::kTopHint);
    addTop(scene, canvas, round);
    addControls(scene, canvas, round, speed);
    scene.place(canvas, Anchor::Bottom, {0, 0}, toast());
    addRoundEnd(scene, round);
    addRanking(scene, round);
}

const SceneEntry kTournamentRoundEntry{std::string(Scene_MapListManage::kSceneName), Orientation::Landscape,
                                       buildTournamentRoundScene};

} // namespace
} // namespace zorvak
