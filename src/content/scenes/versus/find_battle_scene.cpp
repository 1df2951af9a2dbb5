// "2FindBattle": the search for a ladder opponent. A backdrop, the player's panel on the left and the opponent's
// flag panel on the right, one big button in the middle (search, then start), the tower-master board, and the
// way back to the older menu.

#include "content/battlefield/fight_panels.h"
#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/units/view/panel_start_info.h"
#include "game/versus/ladder/find_battle_manage.h"
#include "game/versus/ladder/panel_glide.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kPlayerPanel{480, 480};
// The side panels sit between the heading and the intro strip, clear of both.
constexpr float kPanelRise = 104;
// Until the controller draws its own, the screen shows the first backdrop and flag rather than a bare frame.
constexpr const char* kFirstBackdrop = "UI/findbattle_bg/0";
constexpr const char* kFirstFlag = "UI/旗帜/0";
constexpr glm::vec2 kFindButton{400, 120};
// Narrow enough to hang between the backdrop's two banners, whose tails reach down beside it.
constexpr glm::vec2 kIntro{560, 80};
constexpr float kButtonY = 160;
// Height of the find button during a search: it sinks 96 units, from 160 to 64, and rises again
// when the search ends.
constexpr float kSunkY = 64;
// How far to the right of its resting place the opponent's panel starts its slide.
constexpr float kSlide = 600;
// Shared by the panel's slide and the button's move, so the two keep the same pace.
constexpr float kGlideSeconds = 2;
// 40 narrower than the 1200 sheet of the board, which leaves 20 on either side. The history row
// keeps the same margin: 840 in a sheet of 880.
constexpr glm::vec2 kBoardRow{1160, 80};
constexpr float kBoardIcon = 64;
constexpr float kHistoryIcon = 56;
constexpr glm::vec2 kHistoryRow{840, 80};
// Nine rows of 80 take 720 of the list's 800 and leave 80 for the eight gaps between them. A tenth
// row would use up the whole height before any gap.
constexpr int kHistoryRows = 9;

// Names come in any length: they stay on one line and shrink to fit their box instead of wrapping.
const TextLook kName{.size = theme::text::kTitle,
                     .color = theme::color::kLight,
                     .bold = true,
                     .outlined = true,
                     .wrap = false,
                     .bestFit = true};
const TextLook kInfo{.color = theme::color::kLight, .bold = true, .wrap = false, .bestFit = true};

// The pointer from get becomes a Ref on return, so a label can be placed and stored in one
// expression.
Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

// The caller adds the portrait and labels after the panel has been hidden. The sign of x follows
// the anchor: 160 moves inward from the left edge, -160 inward from the right.
GameObject& sidePanel(SceneBuilder& scene, GameObject& canvas, Anchor anchor, float x, const char* name)
{
    GameObject& made = scene.place(canvas, anchor, {x, kPanelRise}, panel(theme::picture::kWood, kPlayerPanel, name));
    // Both panels show once there is someone to name in them.
    made.setActive(false);
    return made;
}

/// The earlier masters of one tier, over the board.
void addHistory(SceneBuilder& scene, FindBattleManage& find)
{
    // The three pop-up canvases stack as they open: the board at 20, the history at 25 over it,
    // and the line-up at 30 over both, as either list can lead to a line-up.
    GameObject& canvas = scene.canvas("canvas_history", 25);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_历史塔主Info"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {880, 960}));
    scene.place(sheet, Anchor::Top, {0, -32}, title("历任塔主", {400, 64}));
    // The heading reaches 96 below the sheet's top (32 + 64), so the list starts 16 lower, at 112.
    // The column layout then stacks the rows.
    GameObject& rows = scene.place(sheet, Anchor::Top, {0, -112}, Widget([](GameObject& under) -> GameObject& {
                                       GameObject& made = world().createObject("itemList_历史塔主", &under);
                                       rectTransformOf(made).setSizeDelta({kHistoryRow.x, 800});
                                       made.add<ColumnLayout>().spacing = theme::kStep;
                                       return made;
                                   }));
    find.itemList_历史塔主 = rows;
    Ref<GameObject> rowsRef(&rows);
    // The controller calls this once per row, long after the scene is built, so the list is
    // captured as a Ref by value and tested on each call.
    find.addHistoryRow = [rowsRef](std::string_view master, std::string_view date,
                                   const std::vector<std::string>& icons, std::function<void()> show) {
        // The limit counts the rows now in the list. With nine standing there, a further call
        // returns without a sign to the caller, and its show handler is dropped.
        if (!rowsRef || rowsRef->childCount() >= kHistoryRows)
            return;
        // A fresh builder for each call: the one passed to addHistory belongs to the building of
        // the scene and must not be captured here.
        SceneBuilder builder(world().scene());
        GameObject& row =
            builder.place(*rowsRef, Anchor::Top, {0, 0}, panel(theme::picture::kWood, kHistoryRow, "row"));
        // The name arrives as a view that need not outlive the call, so the label gets a string of
        // its own. The date below is treated the same way.
        builder.place(row, Anchor::Left, {24, 0}, text(std::string(master), {200, 56}, kInfo, "text_UserName"));
        builder.place(row, Anchor::Left, {232, 0},
                      text(std::string(date), {168, 48},
                           {.size = theme::text::kSmall, .color = theme::color::kLight, .wrap = false}, "text_date"));
        float x = 392;
        // The icons start at 392 and the button's left edge lies at 840 - 16 - 120 = 704. Of these
        // 312 units, five icons of 56 take 280 and leave 32 for gaps; a larger icon or a sixth one
        // would run under the button.
        for (const std::string& icon : icons) {
            builder.place(row, Anchor::Left, {x, 0}, picture(icon, {kHistoryIcon, kHistoryIcon}, "hero"));
            x += kHistoryIcon + theme::kStep / 2;
        }
        // An empty show means there is no line-up to open, and the row then goes without the
        // button.
        if (show)
            builder.place(row, Anchor::Right, {-16, 0},
                          button("阵容", ButtonRole::Other, std::move(show), {120, 72}, "btn_lineup"));
    };
    // The button sits under the veil it closes, so the captured reference lasts as long as the
    // button does.
    scene.place(sheet, Anchor::TopRight, {8, 8},
                roundButton(
                    theme::picture::kClose, [&veil] { veil.setActive(false); }, "btn_close"));
    find.panel_历史塔主Info = veil;
    veil.setActive(false);
}

// Builds the board, then the two pop-ups that its rows can lead to. All three start hidden, and
// the controller gets the handles and row callbacks it needs to fill and open them.
void addBoard(SceneBuilder& scene, FindBattleManage& find)
{
    GameObject& canvas = scene.canvas("canvas_board", 20);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_塔主Info"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {1200, 960}));
    scene.place(sheet, Anchor::Top, {0, -32}, title("塔主榜", {400, 64}));
    GameObject& rows = scene.place(sheet, Anchor::Top, {0, -112}, Widget([](GameObject& under) -> GameObject& {
                                       GameObject& made = world().createObject("itemList_塔主", &under);
                                       rectTransformOf(made).setSizeDelta({kBoardRow.x, 800});
                                       made.add<ColumnLayout>().spacing = theme::kStep;
                                       return made;
                                   }));
    find.itemList_塔主 = rows;
    Ref<GameObject> rowsRef(&rows);
    // Works like addHistoryRow, but sets no limit of its own: how many tiers are listed is up to
    // the caller.
    find.addBoardRow = [rowsRef](std::string_view tier, std::string_view master, const std::vector<std::string>& icons,
                                 std::function<void()> show, std::function<void()> history) {
        if (!rowsRef)
            return;
        SceneBuilder builder(world().scene());
        GameObject& row = builder.place(*rowsRef, Anchor::Top, {0, 0}, panel(theme::picture::kWood, kBoardRow, "row"));
        builder.place(row, Anchor::Left, {24, 0},
                      text(std::string(tier), {288, 56},
                           {.color = theme::color::kGold,
                            .bold = true,
                            .alignment = Alignment::Left,
                            .wrap = false,
                            .bestFit = true}));
        // An empty name stands for a tier without a master, which still gets its row, with a
        // placeholder for the name.
        builder.place(row, Anchor::Left, {320, 0},
                      text(master.empty() ? std::string("暂无塔主") : std::string(master), {200, 56}, kInfo));
        float x = 528;
        // From 528 to the left button's edge at 1160 - 144 - 120 = 896 there are 368 units: five
        // icons of 64 take 320 and leave 48 for gaps.
        for (const std::string& icon : icons) {
            builder.place(row, Anchor::Left, {x, 0}, picture(icon, {kBoardIcon, kBoardIcon}, "hero"));
            x += kBoardIcon + theme::kStep / 2;
        }
        // The two buttons are tested apart and have fixed places: -144 is the other button's
        // margin of 16, its width of 120 and a gap of 8. A row with one of them leaves the other
        // place empty.
        if (show)
            builder.place(row, Anchor::Right, {-144, 0},
                          button("阵容", ButtonRole::Other, std::move(show), {120, 72}, "btn_lineup"));
        if (history)
            builder.place(row, Anchor::Right, {-16, 0},
                          button("历任", ButtonRole::Other, std::move(history), {120, 72}, "btn_history"));
    };
    scene.place(sheet, Anchor::TopRight, {8, 8},
                roundButton(
                    theme::picture::kClose, [&veil] { veil.setActive(false); }, "btn_close"));
    find.panel_塔主Info = veil;
    veil.setActive(false);
    addHistory(scene, find);
    // On its own canvas, so the panel can open over the history as well as over the board, and
    // closing it leaves the list below as it was.
    GameObject& lineupCanvas = scene.canvas("canvas_lineup", 30);
    GameObject& lineup = scene.place(lineupCanvas, Anchor::Center, {0, 0}, startInfoPanel("panel_阵容Info"));
    scene.place(lineup, Anchor::TopRight, {8, 8},
                roundButton(
                    theme::picture::kClose, [&lineup] { lineup.setActive(false); }, "btn_close"));
    find.panel_阵容Info = lineup.get<Panel_StartInfo>();
    lineup.setActive(false);
}

// The controller does not touch the layout itself for its moves and hints: this function gives it
// labels and panels to fill, and callbacks for the hint, the slide and the button's move. It is
// created early because the buttons capture it by reference.
void buildFindBattleScene(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("canvas_mian", 0);
    GameObject& backdrop = scene.place(canvas, Anchor::Stretch, {0, 0}, picture(kFirstBackdrop, {1920, 1080}, "bg"));
    auto& find = scene.object("FindBattleManage").add<FindBattleManage>();
    find.bg = backdrop.get<Image>();
    find.showHint = [](std::string_view text, float seconds) {
        Panel_HintText::Show(Panel_HintText::kTopHint, text, seconds);
    };
    GameObject& heading =
        scene.place(canvas, Anchor::Top, {0, -24}, panel(theme::picture::kWood, {560, 112}, "heading"));
    scene.place(heading, Anchor::Center, {0, 0}, title("天梯对战", {480, 72}));
    // The intro sits on a veil of its own, so that it reads over every backdrop.
    GameObject& intro = scene.place(canvas, Anchor::Bottom, {0, 288}, panel(theme::picture::kOverlay, kIntro, "intro"));
    scene.place(intro, Anchor::Center, {0, 0},
                text("与积分相近的玩家阵容对战, 十轮定胜负", kIntro - glm::vec2{48, 24}, kInfo, "text_intro"));

    GameObject& mine = sidePanel(scene, canvas, Anchor::Left, 160, "p1Info");
    scene.place(mine, Anchor::Top, {0, -48}, picture("ui/icon/sword", {160, 160}, "p1flag"));
    // Starts empty; the panel around it is hidden until the controller has a name to show.
    find.text_p1UserName =
        labelOf(scene.place(mine, Anchor::Center, {0, -40}, text("", {400, 72}, kName, "text_p1UserName")));
    find.text_p1Info = labelOf(scene.place(mine, Anchor::Bottom, {0, 64}, text("", {400, 56}, kInfo, "text_p1Info")));
    find.p1Info = mine;

    GameObject& theirs = sidePanel(scene, canvas, Anchor::Right, -160, "p2Info");
    GameObject& flag = scene.place(theirs, Anchor::Top, {0, -32}, picture(kFirstFlag, {150, 200}, "p2bg"));
    find.p2bg = flag.get<Image>();
    find.text_p2UserName =
        labelOf(scene.place(theirs, Anchor::Center, {0, -48}, text("", {400, 72}, kName, "text_p2UserName")));
    find.text_p2Info = labelOf(scene.place(theirs, Anchor::Bottom, {0, 64}, text("", {400, 56}, kInfo, "text_p2Info")));
    find.p2Info = theirs;
    Ref<GameObject> theirsRef(&theirs);
    auto& theirsGlide = theirs.add<PanelGlide>();
    // Read once, right after placing and before any glide. Read inside the callback, it could
    // catch the panel in mid-slide, and the resting place would drift.
    const glm::vec2 theirsHome = rectTransformOf(theirs).anchoredPosition();
    // The slide runs leftward on a level line: from a home x of -160 the panel starts at 440 and
    // comes back to -160 in two seconds. A repeated call starts from the right again.
    find.slideOpponentIn = [&theirsGlide, theirsHome] {
        theirsGlide.glide({theirsHome.x + kSlide, theirsHome.y}, theirsHome, kGlideSeconds);
    };

    GameObject& findButton = scene.place(canvas, Anchor::Bottom, {0, kButtonY},
                                         primaryButton(
                                             "寻找对手", [&find] { find.Btn_Find(); }, kFindButton));
    // primaryButton is given no name here, so the object is named afterwards.
    findButton.setName("btn_find");
    find.btn_find = findButton;
    // The caption lives in a child of the button. The controller gets it so that the same button
    // can read as search first and as start later.
    find.text_startBtn = findButton.getInChildren<Label>();
    auto& buttonGlide = findButton.add<PanelGlide>();
    Ref<GameObject> buttonRef(&findButton);
    // Starts from where the button is now and not from a fixed height, so a call during a running
    // glide turns it around without a jump. The glide component sits on the button itself, so the
    // test of buttonRef covers both.
    find.moveFindButton = [buttonRef, &buttonGlide](bool searching) {
        if (buttonRef)
            buttonGlide.glide(rectTransformOf(*buttonRef).anchoredPosition(), {0, searching ? kSunkY : kButtonY},
                              kGlideSeconds);
    };
    scene.place(
        canvas, Anchor::BottomRight, {-32, 32},
        button(
            "塔主榜", ButtonRole::Other, [&find] { find.Btn_ShowTowerMaster(); }, {240, 96}, "btn_towerMaster"));
    scene.place(canvas, Anchor::TopLeft, {24, -24}, backButton(scene, std::string(FindBattleManage::kMenuScene)));
    // Comes after the controller exists, since it stores the row callbacks and panel handles in
    // it. They are in place when the build returns.
    addBoard(scene, find);
}

// The builder is local to this unit; this entry ties it to the controller's scene name and to the
// landscape layout.
const SceneEntry kFindBattleEntry{std::string(FindBattleManage::kSceneName), Orientation::Landscape,
                                  buildFindBattleScene};

} // namespace
} // namespace zorvak
