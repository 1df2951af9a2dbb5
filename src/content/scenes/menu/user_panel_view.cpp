// The older menu's user panel: the info page with the player's name, ladder record and newest match, and the
// rename, redeem and ladder history pages it leads to. Each page is a parchment sheet of its own; the panel's root
// only holds them.

#include "content/scenes/menu/menu_views.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/menu/account/ladder_history_rows.h"
#include "game/menu/account/user_panel.h"
#include "game/menu/older/scenes_start_menu.h"

#include <memory>

namespace zorvak {
namespace {

using theme::ButtonRole;

// Between the menu's notes canvas at 3 and its toast canvas at 9, so hints raised from these pages
// still appear above the panel.
constexpr int kUserCanvasOrder = 4;
constexpr int kPortraits = 5;
constexpr glm::vec2 kPortrait{80, 80};
// Five portraits a side leave room for the replay button between them.
constexpr float kPortraitStep = 96;
// Across 1240, each side takes 32 + 4 * 96 + 80 = 496 for its portraits. Two sides use 992 and
// leave 248 in the middle, enough for the 160 wide replay button. Changing the width, the portrait
// size or the step means redoing this sum.
constexpr glm::vec2 kRowSize{1240, 168};
constexpr glm::vec2 kInfoSize{1300, 720};
constexpr glm::vec2 kFieldPageSize{800, 460};
constexpr glm::vec2 kHistorySize{1360, 900};
constexpr glm::vec2 kPageButton{240, 96};
const Color kWinColor = Color::hex("#DC143C");
const Color kLossColor = Color::hex("#8E8E8E");
const Color kOpponentColor = Color::hex("#8C8C8C");

// The common start of the four pages: a centred parchment with its heading. `name` becomes the
// object's name, which `addUserPanel` uses to find the redeem page again. The heading is 240
// narrower than the sheet, 120 on each side, which keeps it clear of the close button in the
// corner.
GameObject& sheet(SceneBuilder& scene, GameObject& root, const char* name, glm::vec2 size, const char* heading)
{
    GameObject& page = scene.place(root, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, size, name));
    scene.place(page, Anchor::Top, {0, -40},
                text(heading, {size.x - 240, 64}, {.size = theme::text::kTitle, .bold = true}, "heading"));
    return page;
}

/// One side of a match row: the name, who won, and the portraits of the heroes fielded.
ItemLadderHis::NameSink sideOf(SceneBuilder& scene, GameObject& row, Anchor anchor, float direction,
                               std::vector<Ref<Image>>& portraits)
{
    // `direction` is 1 for the left side and -1 for the right. It multiplies the horizontal
    // offsets, so one set of numbers serves both: the third portrait lies at 32 + 2 * 96 = 224
    // from the left edge, or -224 from the right. The text is aligned towards the outer edge in
    // the same way.
    const Alignment alignment = direction > 0 ? Alignment::Left : Alignment::Right;
    GameObject& name = scene.place(
        row, anchor, {direction * 32, 44},
        text("", {380, 44}, {.bold = true, .alignment = alignment, .wrap = false, .bestFit = true}, "name"));
    // The name ends at 32 + 380 = 412, so the result at 420 follows it with a gap of 8.
    GameObject& result =
        scene.place(row, anchor, {direction * 420, 44},
                    text("", {96, 44}, {.bold = true, .alignment = alignment, .wrap = false}, "result"));
    // Appends the portraits from the outer edge inwards, with no picture yet. The vector is not
    // cleared first, so it should come in empty; the position in it is then the hero's place in
    // the row.
    for (int i = 0; i < kPortraits; ++i) {
        GameObject& portrait = scene.place(row, anchor, {direction * (32 + static_cast<float>(i) * kPortraitStep), -28},
                                           picture("", kPortrait, "hero" + std::to_string(i + 1)));
        portraits.push_back(portrait.get<Image>());
    }
    Ref<Label> nameLabel = name.get<Label>();
    Ref<Label> resultLabel = result.get<Label>();
    // The sink holds label handles instead of references to the locals above, as it is called long
    // after the row is built. The two flags are independent: an opponent who lost gets a grey name
    // and a grey "(败)", one who won a grey name and a red "(胜)".
    return [nameLabel, resultLabel](std::string_view shown, bool opponent, bool won) {
        // Names come from players: they are shown plain, never read as rich text.
        nameLabel->text = std::string(shown);
        nameLabel->color = opponent ? kOpponentColor : theme::color::kInk;
        resultLabel->text = won ? "(胜)" : "(败)";
        resultLabel->color = won ? kWinColor : kLossColor;
    };
}

/// A match row: the left side, "VS", the right side and the replay button.
ItemLadderHis& buildRow(SceneBuilder& scene, GameObject& parent, Anchor anchor,
                        const std::function<void(std::string_view)>& hint)
{
    // Placed at offset zero, so the parent and the anchor decide where the row goes: the info page
    // stretches it over a holder, the history page hangs it from the top of its scroll content.
    GameObject& row = scene.place(parent, anchor, {0, 0}, panel(theme::picture::kParchment, kRowSize, "ItemLadderHis"));
    auto& item = row.add<ItemLadderHis>();
    item.hint = hint;
    // The two calls differ in anchor and direction, which must agree: `Anchor::Left` with -1 would
    // push the contents out of the row.
    item.text_leftUserName = sideOf(scene, row, Anchor::Left, 1, item.leftHeroList);
    item.text_rightUserName = sideOf(scene, row, Anchor::Right, -1, item.rightHeroList);
    scene.place(row, Anchor::Center, {0, 40},
                text("VS", {96, 56},
                     {.size = theme::text::kTitle, .color = theme::color::kRed, .bold = true, .outlined = true}));
    Ref<ItemLadderHis> handle = &item;
    scene.place(row, Anchor::Center, {0, -32},
                button(
                    "回放", ButtonRole::Other, [handle] { handle->Btn_OK(); }, {160, 80}, "btn_replay"));
    return item;
}

// Lays out the page and leaves the changing parts empty for `Panel_UserInfo` to fill through the
// sinks set here. `manager` must already exist, as the three bottom buttons call it to move to the
// other pages; hints and closing go to `menu` instead.
Panel_UserInfo& addInfoPage(SceneBuilder& scene, GameObject& root, panelUserManage& manager, Scenes_StartMenu& menu)
{
    GameObject& page = sheet(scene, root, "model_userInfo", kInfoSize, "玩家信息");
    auto& info = page.add<Panel_UserInfo>();
    scene.place(page, Anchor::TopLeft, {56, -136}, picture("menu/player", {128, 128}, "avatar"));
    info.text_username = labelSinkOf(scene.place(
        page, Anchor::TopLeft, {208, -140},
        text("", {520, 56},
             {.size = theme::text::kTitle, .bold = true, .alignment = Alignment::Left, .wrap = false, .bestFit = true},
             "text_username")));
    info.text_ladderStr = labelSinkOf(scene.place(
        page, Anchor::TopLeft, {208, -204}, text("", {520, 44}, {.alignment = Alignment::Left}, "text_ladderStr")));
    GameObject& tag = scene.place(page, Anchor::TopRight, {-48, -140},
                                  panel(theme::picture::kWood, {232, 64}, "text_firstRenameTag"));
    scene.place(tag, Anchor::Stretch, {12, 8},
                text("首次改名送50金币", {208, 48},
                     {.size = theme::text::kSmall, .color = theme::color::kGold, .bold = true, .bestFit = true}));
    // The wood panel is handed over, not its text. The text is a child, so switching this one
    // object shows or hides the whole tag.
    info.text_firstRenameTag = tag;
    scene.place(page, Anchor::Top, {0, -290},
                text("最近一场天梯", {400, 40}, {.size = theme::text::kSmall, .color = theme::color::kMuted}));
    // One row high and 1300 - 80 = 1220 wide. The row is stretched into it, so here it follows the
    // holder's width and not the 1240 of `kRowSize`.
    GameObject& holder = scene.place(page, Anchor::Top, {0, -336}, menuGroup("latest", {kInfoSize.x - 80, kRowSize.y}));
    ItemLadderHis& latest =
        buildRow(scene, holder, Anchor::Stretch, [&menu](std::string_view text) { menu.Pub_ShowHint(text); });
    info.item_ladderHis = &latest;
    // Centred on the row's place: the holder starts at 336 and is 168 high, the note 56, and 336 +
    // (168 - 56) / 2 = 392. The two overlap, so one of them has to be hidden.
    info.emptyNote =
        scene.place(page, Anchor::Top, {0, -392},
                    text("还没有天梯记录，去打一场吧！", {800, 56}, {.color = theme::color::kMuted}, "emptyNote"));
    Ref<panelUserManage> handle = &manager;
    scene.place(page, Anchor::Bottom, {-272, 48},
                button(
                    "改名", ButtonRole::Other, [handle] { handle->Btn_GoRename(); }, kPageButton, "btn_rename"));
    scene.place(page, Anchor::Bottom, {0, 48},
                button(
                    "兑换码", ButtonRole::Other, [handle] { handle->Btn_GoDuiHuanMa(); }, kPageButton, "btn_redeem"));
    scene.place(
        page, Anchor::Bottom, {272, 48},
        button(
            "天梯记录", ButtonRole::Other, [handle] { handle->Btn_GoLadderHisList(); }, kPageButton, "btn_ladderHis"));
    // Closing this page closes the whole panel, so it goes to the menu, through the same call as
    // the user button. The other three pages close through `manager`.
    scene.place(page, Anchor::TopRight, {16, 16},
                roundButton(
                    theme::picture::kClose, [&menu] { menu.Btn_ShowUserPanel(); }, "btn_closeUser"));
    return info;
}

Ref<InputField> fieldOn(SceneBuilder& scene, GameObject& page, const char* hint)
{
    // No limit of its own: a name that is too long is refused with a message, not cut.
    return scene.place(page, Anchor::Center, {0, 24}, inputField(hint, 600, 0, "input")).get<InputField>();
}

// Returns the component, whose object is the page itself, so the caller gets both the logic and
// the object to switch from one reference.
Panel_Rename& addRenamePage(SceneBuilder& scene, GameObject& root, panelUserManage& manager)
{
    GameObject& page = sheet(scene, root, "model_rename", kFieldPageSize, "修改名字");
    auto& rename = page.add<Panel_Rename>();
    rename.input = fieldOn(scene, page, "输入新名字");
    // This text merely states the limit; the field accepts longer input. If the limit changes, the
    // number here has to be changed by hand.
    scene.place(page, Anchor::Center, {0, -56},
                text("名字最多20个字", {600, 40}, {.size = theme::text::kSmall, .color = theme::color::kMuted}));
    Ref<Panel_Rename> handle = &rename;
    scene.place(page, Anchor::Bottom, {-150, 48},
                button(
                    "随机", ButtonRole::Other, [handle] { handle->Btn_RandomName(); }, kPageButton, "btn_random"));
    scene.place(page, Anchor::Bottom, {150, 48},
                button(
                    "确定", ButtonRole::Main, [handle] { handle->Btn_Ok(); }, kPageButton, "btn_renameOk"));
    Ref<panelUserManage> manage = &manager;
    scene.place(page, Anchor::TopRight, {16, 16},
                roundButton(
                    theme::picture::kClose, [manage] { manage->Btn_RenameClose(); }, "btn_closeRename"));
    return rename;
}

// Unlike the other page builders this returns nothing, so the caller reaches the page through its
// name, "model_DuiHuanMa".
void addRedeemPage(SceneBuilder& scene, GameObject& root, panelUserManage& manager)
{
    GameObject& page = sheet(scene, root, "model_DuiHuanMa", kFieldPageSize, "兑换码");
    auto& redeem = page.add<Panel_DuiHuanMa>();
    redeem.input = fieldOn(scene, page, "输入兑换码");
    Ref<Panel_DuiHuanMa> handle = &redeem;
    scene.place(page, Anchor::Bottom, {0, 48},
                button(
                    "兑换", ButtonRole::Main, [handle] { handle->Btn_Ok(); }, kPageButton, "btn_redeemOk"));
    Ref<panelUserManage> manage = &manager;
    scene.place(page, Anchor::TopRight, {16, 16},
                roundButton(
                    theme::picture::kClose, [manage] { manage->Btn_DuiHuanMaClose(); }, "btn_closeRedeem"));
}

// Rows are not made here. The page gets two hooks, `clearRows` and `addRow`, with which
// `Panel_ladderHis` can rebuild the list while the scene runs.
Panel_ladderHis& addHistoryPage(SceneBuilder& scene, GameObject& root, panelUserManage& manager, Scenes_StartMenu& menu)
{
    GameObject& page = sheet(scene, root, "model_ladderHis", kHistorySize, "天梯记录");
    auto& history = page.add<Panel_ladderHis>();
    // The list starts 128 below the top, under the heading, and is 900 - 176 = 724 high. It ends
    // at 852, which leaves a margin of 48 at the bottom.
    GameObject& list =
        scene.place(page, Anchor::Top, {0, -128}, scrollList({kRowSize.x, kHistorySize.y - 176}, {}, "itemList"));
    // The rows go into the child named "content", not into the scroll list itself. Both hooks keep
    // this handle, so they work on the same parent.
    Ref<GameObject> content = list.find("content");
    history.clearRows = [content] {
        for (const auto& row : content->children())
            row->destroy();
    };
    // Adds one empty row and returns its component for the caller to fill. The pointer does not
    // own the row: the row's object belongs to the content, and the pointer must not be used after
    // `clearRows`.
    history.addRow = [content, &menu]() -> ItemLadderHis* {
        // Rows are added after the scene has been built, so a builder is made for the current
        // scene on each call. The `scene` passed to `addHistoryPage` is a reference valid for the
        // build and must not be captured here.
        SceneBuilder rows(world().scene());
        return &buildRow(rows, *content, Anchor::Top, [&menu](std::string_view text) { menu.Pub_ShowHint(text); });
    };
    // Placed on the page and not in the content, because `clearRows` destroys what the content
    // holds.
    history.emptyNote =
        scene.place(page, Anchor::Center, {0, 0},
                    text("还没有天梯记录，去打一场吧！", {800, 56}, {.color = theme::color::kMuted}, "emptyNote"));
    Ref<panelUserManage> manage = &manager;
    scene.place(page, Anchor::TopRight, {16, 16},
                roundButton(
                    theme::picture::kClose, [manage] { manage->Btn_ladderHisClose(); }, "btn_closeHis"));
    return history;
}

} // namespace

// Creates the root and `panelUserManage` first, since the pages' buttons take handles to it, then
// builds each page and stores its object in the manager. The menu gets the root and the
// `initUserPanel` hook, so it can open and prepare the panel without knowing its pages.
void addUserPanel(SceneBuilder& scene, Scenes_StartMenu& menu)
{
    GameObject& canvas = scene.canvas("Canvas_User", kUserCanvasOrder);
    GameObject& root = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_userManage"));
    auto& manager = root.add<panelUserManage>();
    manager.model_userInfo = addInfoPage(scene, root, manager, menu).object();
    // The component sits on the page object itself, so it can be read back from the
    // `model_userInfo` just stored.
    manager.userInfo = manager.model_userInfo->get<Panel_UserInfo>();
    Panel_Rename& rename = addRenamePage(scene, root, manager);
    manager.rename = &rename;
    manager.model_rename = rename.object();
    addRedeemPage(scene, root, manager);
    // The name must match the one given in `addRedeemPage`; renaming it in one place alone would
    // leave the manager without this page.
    manager.model_DuiHuanMa = root.find("model_DuiHuanMa");
    Panel_ladderHis& history = addHistoryPage(scene, root, manager, menu);
    manager.ladderHis = &history;
    manager.model_ladderHis = history.object();
    // The user button stays reachable over the veil: after a rename no page is left open, and it closes the panel.
    scene.place(root, Anchor::TopLeft, {52, -64},
                roundButton(
                    "menu/player", [&menu] { menu.Btn_ShowUserPanel(); }, "btn_userOnPanel"));
    menu.panel_userManage = root;
    // The handle is tested at the call, so the hook does nothing when the manager is no longer
    // there.
    menu.initUserPanel = [handle = Ref<panelUserManage>(&manager)] {
        if (handle)
            handle->Pub_Init();
    };
    // It reads the ladder history, which the menu loads on its first frame.
    root.setActive(false);
}

} // namespace zorvak
