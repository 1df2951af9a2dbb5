// "2FindBattle JBS": the tournament entry, across the screen. Over a landscape the title, the player's tickets and
// gold with the ticket and rules buttons; in the middle the field in two columns of four players; at the bottom the
// find button (or, while searching, the searching plate in its place) and the start button. The rules and the ticket
// shop open over it.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/versus/tournament/scene_find_jbs_battle.h"

#include <string>
#include <utility>

namespace zorvak {
namespace {

using theme::ButtonRole;

// One path with two uses: the template is registered under it, and the controller receives it as
// pref_item to create the rows. Both must name the same string.
constexpr std::string_view kRowTemplate = "Prefabs/UI/FindPlayerItem";
constexpr glm::vec2 kRow{640, 112};
// The column's content is 48 lower, 512. Four rows of 112 take 448 of it and leave 64 for the
// three gaps between them.
constexpr glm::vec2 kColumn{704, 560};
constexpr int kPopupOrder = 10;
// Four seats in each of two columns make the field of eight: the player and the seven others named
// in the rules.
constexpr int kSeatsPerColumn = 4;
constexpr float kSeatIconAlpha = 0.6f;
// The columns are 560 high around y 16, so they end at 16 - 280 = -264. The note is 80 high around
// -328 and begins at -288, which leaves 24 between them.
constexpr float kNoteY = -328;

const TextLook kLight{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false, .bestFit = true};
const TextLook kRowName{.bold = true, .alignment = Alignment::Left, .wrap = false, .bestFit = true};
// Same alignment as the name in a real row, and placed at the same x of 112, so the text does not
// jump when a player takes the seat.
const TextLook kSeatText{.color = theme::color::kMutedOnDark, .alignment = Alignment::Left, .wrap = false};
const TextLook kRowScore{.color = theme::color::kMuted, .alignment = Alignment::Right, .wrap = false};

// The counts in this text (eight players, four maps, ten rounds) are words alone; they have to be
// kept in step with the tournament's rules by hand.
constexpr const char* kRules = "八名玩家的锦标赛: 你和另外七名玩家的天梯阵容。\n"
                               "每轮先在商店买技能, 再和一名对手在四张地图中的一张上对战。\n"
                               "输掉一张地图失去一颗红心, 基地被攻破就失去全部红心, 没有红心就出局。\n"
                               "十轮之后商店关闭; 坚持到最后的玩家获胜, 名次越高奖励越好。";

// Run on a bare root for a player's row. It receives no builder, so it makes one for the current
// scene. The FindPlayerItem it adds carries the handles through which the row is filled with flag,
// name and score.
void buildRow(GameObject& root)
{
    SceneBuilder scene(world().scene());
    rectTransformOf(root).setSizeDelta(kRow);
    auto& sheet = root.add<Image>();
    sheet.picture = std::string(theme::picture::kParchment.picture);
    sheet.type = ImageType::Sliced;
    sheet.slice = theme::picture::kParchment.insets;
    auto& item = root.add<FindPlayerItem>();
    item.bg = Ref<Image>(scene.place(root, Anchor::Left, {16, 0}, picture("UI/旗帜/0", {80, 80}, "bg")).get<Image>());
    item.text_userName = Ref<Label>(
        scene.place(root, Anchor::Left, {112, 0}, text("", {300, 56}, kRowName, "text_userName")).get<Label>());
    item.text_showText = Ref<Label>(
        scene.place(root, Anchor::Right, {-24, 0}, text("", {200, 48}, kRowScore, "text_showText")).get<Label>());
    // A player's name is shown letter by letter as it was typed: with rich text off, angle
    // brackets in it are not read as markup.
    item.text_userName->rich = false;
}

// Used for the empty seats and for the lists of players alike. Because both get the same size and
// spacing, a row lands exactly on the plate it replaces; a change for one of them alone would
// break that.
Widget column(std::string name)
{
    return Widget([name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        rectTransformOf(made).setSizeDelta({kRow.x, kColumn.y - 48});
        made.add<ColumnLayout>().spacing = theme::kStep * 2;
        return made;
    });
}

/// The four seats of a column before the field is found: dim plates where the players' rows will stand.
void addEmptySeats(SceneBuilder& scene, GameObject& sheet)
{
    GameObject& seats = scene.place(sheet, Anchor::Center, {0, 0}, column("seats"));
    for (int seat = 0; seat < kSeatsPerColumn; ++seat) {
        GameObject& plate = scene.place(seats, Anchor::Top, {0, 0}, panel(theme::picture::kOverlay, kRow, "seat"));
        // The plates are mere scenery and take no presses.
        plate.get<Image>()->raycastTarget = false;
        // Changes the alpha alone, so the icon keeps its tint and just looks fainter.
        scene.place(plate, Anchor::Left, {24, 0}, picture("ui/icon/shield", {64, 64}, "seatIcon"))
            .get<Image>()
            ->color.a = kSeatIconAlpha;
        scene.place(plate, Anchor::Left, {112, 0}, text("等待玩家入场", {300, 56}, kSeatText));
    }
}

/// A parchment dialog with a heading and a close button; its body is filled by the caller.
GameObject& dialog(SceneBuilder& scene, GameObject& canvas, const char* name, const char* heading, glm::vec2 size)
{
    // Returns the sheet so that the caller can fill it, while the object to switch on and off is
    // the veil around it; callers reach that through sheet.parent(). The dialog is already hidden
    // when its body is added.
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, size, "panel"));
    scene.place(sheet, Anchor::Top, {0, -40},
                text(heading, {800, 64}, {.size = theme::text::kTitle, .bold = true, .wrap = false}));
    // Held by value, since the close button is pressed long after this function has returned.
    Ref<GameObject> shown(&veil);
    scene.place(sheet, Anchor::TopRight, {-16, -16},
                roundButton(
                    "ui/button_close", [shown] { shown->setActive(false); }, "btn_close"));
    veil.setActive(false);
    return sheet;
}

// The ticket and gold labels begin at 0 and are handed to the controller to fill. The second line
// of buttons hangs 152 below the top: the purse's margin of 24, its height of 112 and a gap of 16.
void addTopBar(SceneBuilder& scene, GameObject& canvas, Scene_FindJBSBattle& entry)
{
    scene.place(canvas, Anchor::TopLeft, {24, -24},
                roundButton(
                    "ui/button_back", [&entry] { entry.Btn_Quit(); }, "btn_quit"));
    GameObject& plate = scene.place(canvas, Anchor::Top, {0, -24}, panel(theme::picture::kWood, {560, 112}, "heading"));
    scene.place(plate, Anchor::Center, {0, 0}, title("锦标赛", {480, 72}));
    GameObject& purse =
        scene.place(canvas, Anchor::TopRight, {-24, -24}, panel(theme::picture::kWood, {440, 112}, "purse"));
    scene.place(purse, Anchor::Left, {24, 0}, picture("ui/icon/scroll", {56, 56}, "ticketIcon"));
    entry.Text_JBSTicket = Ref<Label>(
        scene.place(purse, Anchor::Left, {88, 0}, text("0", {104, 56}, kLight, "Text_JBSTicket")).get<Label>());
    scene.place(purse, Anchor::Left, {216, 0}, picture("ui/icon/coin", {56, 56}, "goldIcon"));
    entry.Text_gold =
        Ref<Label>(scene.place(purse, Anchor::Left, {280, 0}, text("0", {136, 56}, kLight, "Text_gold")).get<Label>());
    scene.place(canvas, Anchor::TopRight, {-24, -152},
                button(
                    "买门票", ButtonRole::Other,
                    [&entry] {
                        // Looked up at the press and not while building: addTopBar runs before
                        // addTicketShop, so panel_门票 is still empty at this point.
                        if (entry.panel_门票)
                            entry.panel_门票->setActive(true);
                    },
                    {208, 88}, "btn_门票"));
    // Stands left of the ticket button: -256 is that button's margin of 24, its width of 208 and a
    // gap of 24.
    scene.place(canvas, Anchor::TopRight, {-256, -152},
                button(
                    "规则", ButtonRole::Other, [&entry] { entry.Btn_Show介绍(); }, {184, 88}, "btn_介绍"));
}

void addField(SceneBuilder& scene, GameObject& canvas, Scene_FindJBSBattle& entry)
{
    // Side 0 is the left column. With a width of 704 around -368 and 368, the columns span -720 to
    // -16 and 16 to 720, which leaves 32 between them.
    for (int side = 0; side < 2; ++side) {
        GameObject& sheet = scene.place(canvas, Anchor::Center, {side == 0 ? -368.0f : 368.0f, 16},
                                        panel(theme::picture::kWood, kColumn, "p" + std::to_string(side + 1) + "bg"));
        // The seats go in before the list, so the players' rows are drawn over the plates. In the
        // other order the plates would cover the rows.
        addEmptySeats(scene, sheet);
        GameObject& list = scene.place(sheet, Anchor::Center, {0, 0}, column("itemList" + std::to_string(side + 1)));
        (side == 0 ? entry.itemList1 : entry.itemList2) = Ref<GameObject>(&list);
    }
    // Between the field and the buttons, where it covers no seat.
    GameObject& note =
        scene.place(canvas, Anchor::Center, {0, kNoteY}, panel(theme::picture::kOverlay, {1040, 80}, "note"));
    scene.place(note, Anchor::Center, {0, 0},
                text("点击「寻找对手」, 用一张门票找到另外七名玩家", {1000, 56},
                     {.color = theme::color::kLight, .wrap = false, .bestFit = true}));
    // The controller holds the note because its advice, to press the find button, holds only
    // before the search.
    entry.emptyNote = Ref<GameObject>(&note);
}

// The find button and the searching plate share one place and size, -220 and 360 by 112, so the
// controller swaps them by switching one off and the other on. Moving one means moving both.
void addBottom(SceneBuilder& scene, GameObject& canvas, Scene_FindJBSBattle& entry)
{
    GameObject& find = scene.place(canvas, Anchor::Bottom, {-220, 40},
                                   primaryButton("寻找对手", [&entry] { entry.Btn_Find(); }, {360, 112}));
    find.setName("btn1");
    entry.btn1 = Ref<GameObject>(&find);
    GameObject& searching =
        scene.place(canvas, Anchor::Bottom, {-220, 40}, panel(theme::picture::kWood, {360, 112}, "btn2"));
    // The indicator stays after the field is found, so it says what holds in both states: the ticket is spent; the
    // start button beside it says whether the field is still being gathered.
    scene.place(searching, Anchor::Center, {0, 0}, text("已用一张门票", {320, 56}, kLight, "searching"));
    searching.setActive(false);
    entry.btn2 = Ref<GameObject>(&searching);
    GameObject& start = scene.place(canvas, Anchor::Bottom, {220, 40},
                                    primaryButton("等待对手", [&entry] { entry.Btn_Start(); }, {360, 112}));
    start.setName("btn_start");
    entry.btn_start = Ref<GameObject>(&start);
    // The caption starts as 等待对手; the controller gets the label so that it can change the words
    // once the field is complete.
    entry.text_startBtn = Ref<Label>(start.getInChildren<Label>());
}

void addTicketShop(SceneBuilder& scene, GameObject& canvas, Scene_FindJBSBattle& entry)
{
    GameObject& sheet = dialog(scene, canvas, "panel_门票", "锦标赛门票", {880, 480});
    // The sheet's parent is the veil, so switching this handle also shows or hides the shade and
    // the close button.
    entry.panel_门票 = Ref<GameObject>(sheet.parent());
    scene.place(sheet, Anchor::Center, {0, 40}, text("每次参加锦标赛需要一张门票。", {760, 56}, {.wrap = false}));
    // The 30 is part of the caption; no price is passed to Btn_BuyTicket, so a new price has to be
    // written here too.
    scene.place(sheet, Anchor::Bottom, {-200, 48},
                primaryButton("30金币购买", [&entry] { entry.Btn_BuyTicket(); }, {320, 104}));
    // Created with an empty handler, because the component that answers the press lives on the
    // button itself and cannot exist before it. The handler is added once the component is there,
    // and both last as long as the button.
    GameObject& ad = scene.place(sheet, Anchor::Bottom, {200, 48},
                                 button("看广告领取", ButtonRole::Other, {}, {320, 104}, "btn_ad"));
    auto& watcher = ad.add<JBSFindBattleAD>();
    ad.get<Button>()->onClick.add([&watcher] { watcher.Btn_ShowAD(); });
}

// The controller is added right after the backdrop, as the parts that follow store their handles
// in it and their buttons call it by reference.
void buildEntry(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("canvas_mian");
    GameObject& back = scene.place(canvas, Anchor::Stretch, {0, 0}, picture("UI/findbattle_bg/0", {0, 0}, "bg"));
    back.get<Image>()->preserveAspect = false;
    auto& entry = canvas.add<Scene_FindJBSBattle>();
    entry.bg = Ref<Image>(back.get<Image>());
    entry.pref_item = std::string(kRowTemplate);
    addTopBar(scene, canvas, entry);
    addField(scene, canvas, entry);
    addBottom(scene, canvas, entry);

    // The dialogs get a canvas of a higher order, so their shades cover the whole entry, its
    // buttons included.
    GameObject& popups = scene.canvas("Canvas_弹窗", kPopupOrder);
    GameObject& rules = dialog(scene, popups, "panel_介绍", "锦标赛规则", {1200, 640});
    entry.panel_介绍 = Ref<GameObject>(rules.parent());
    scene.place(rules, Anchor::Center, {0, -24}, text(kRules, {1080, 400}, {.alignment = Alignment::Left}));
    addTicketShop(scene, popups, entry);
    // Placed after both dialogs on the same canvas, so a message also shows over an open ticket
    // shop.
    scene.place(popups, Anchor::Bottom, {0, 200}, toast());
}

// Registered under the same constant that buildEntry hands to the controller, which ties pref_item
// to buildRow.
const TemplateRegistration kRowRegistration{std::string(kRowTemplate), buildRow};
const SceneEntry kEntryScene{std::string(Scene_FindJBSBattle::kSceneName), Orientation::Landscape, buildEntry};

} // namespace
} // namespace zorvak
