// The profile screen: a row per local profile (its name, choose, rename, delete), the add button while there is
// room, and the name entry that adding and renaming share.

#include "content/scenes/menu/profile_screen.h"

#include "content/builder/scene_builder.h"
#include "content/scenes/menu/menu_views.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/core/state/constant.h"
#include "game/menu/account/users_ui.h"

#include <array>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr int kProfileCanvasOrder = 6;
constexpr glm::vec2 kSheetSize{680, 800};
// Leaves room for three buttons along the bottom: their right offsets of -24, -160 and -296 step
// by 136, the 120 width of a button plus a 16 gap.
constexpr glm::vec2 kRowSize{600, 184};
constexpr glm::vec2 kRowButton{120, 80};

// Builds one wood row per slot in `userPanels` and gives `users` the means to fill them: the row
// objects themselves and the `setRowName` hook. The labels start empty; no profile data is read
// here.
void addRows(SceneBuilder& scene, GameObject& list, UsersUI& users)
{
    // Sized by `kMaxAccounts` while the loop runs over `userPanels`, and `names[i]` is not
    // range-checked, so `userPanels` must not hold more entries than that.
    std::array<Ref<Label>, BinaryFileDataStorage::kMaxAccounts> names;
    Ref<UsersUI> handle = &users;
    for (std::size_t i = 0; i < users.userPanels.size(); ++i) {
        // A per-row copy, captured by value in the three callbacks, so each button keeps the
        // zero-based number of its own row after the loop ends.
        const int index = static_cast<int>(i);
        // The first row sits 136 below the top of the sheet and the next ones follow at 184 + 16 =
        // 200 each: -136, -336, -536. The object's name counts from one, unlike `index`.
        GameObject& row = scene.place(list, Anchor::Top, {0, -136 - static_cast<float>(i) * (kRowSize.y + 16)},
                                      panel(theme::picture::kWood, kRowSize, "user" + std::to_string(i + 1) + "Panel"));
        names[i] = scene
                       .place(row, Anchor::TopLeft, {32, -20},
                              text("", {kRowSize.x - 64, 56},
                                   {.color = theme::color::kLight,
                                    .bold = true,
                                    .alignment = Alignment::Left,
                                    .wrap = false,
                                    .bestFit = true},
                                   "name"))
                       .get<Label>();
        scene.place(row, Anchor::BottomRight, {-296, 24},
                    button(
                        "选择", ButtonRole::Main, [handle, index] { handle->Btn_Choose_User(index); }, kRowButton,
                        "btn_choose"));
        scene.place(
            row, Anchor::BottomRight, {-160, 24},
            button(
                "改名", ButtonRole::Other, [handle, index] { handle->Btn_Edit_User(index); }, kRowButton, "btn_edit"));
        scene.place(row, Anchor::BottomRight, {-24, 24},
                    button(
                        "删除", ButtonRole::Danger, [handle, index] { handle->Btn_Del_User(index); }, kRowButton,
                        "btn_delete"));
        users.userPanels[i] = row;
    }
    // The hook keeps its own copy of the label handles, because the local array is gone once this
    // function returns. A row number past the end, or a slot that never got a label, is ignored.
    users.setRowName = [names](std::size_t row, std::string_view name, bool current) {
        if (row >= names.size() || !names[row])
            return;
        // The profile in play shows in gold.
        names[row]->text = std::string(name);
        // Both cases set the colour, so a row that stops being the current profile goes back from
        // gold to light on the next call.
        names[row]->color = current ? theme::color::kGold : theme::color::kLight;
    };
}

} // namespace

// Builds the whole screen once, closed, on a canvas of its own; the caller's `canvas` receives
// just the button that opens it. Opening and closing switch the veil on and off, so the rows and
// the entry field are kept between visits.
void addProfileScreen(SceneBuilder& scene, GameObject& canvas)
{
    if (Constant::appType() != AppType::PC)
        return;
    GameObject& over = scene.canvas("Canvas_Users", kProfileCanvasOrder);
    GameObject& veil = scene.place(over, Anchor::Stretch, {0, 0}, shade("UsersUI"));
    auto& users = veil.add<UsersUI>();
    users.screen = veil;
    // The callbacks below capture this handle by value, since the local reference `users` ends
    // with the function while the buttons live on.
    Ref<UsersUI> handle = &users;

    GameObject& list =
        scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kSheetSize, "userListPanel"));
    scene.place(list, Anchor::Top, {0, -40}, text("选择帐号", {400, 64}, {.size = theme::text::kTitle, .bold = true}));
    addRows(scene, list, users);
    users.emptyNote =
        scene.place(list, Anchor::Center, {0, 40},
                    text("还没有帐号，先添加一个吧", {560, 56}, {.color = theme::color::kMuted}, "emptyNote"));
    users.btn_addUser = scene.place(
        list, Anchor::Bottom, {0, 48},
        button(
            "添加帐号", ButtonRole::Other, [handle] { handle->Btn_Show_AddUser(); }, {280, 96}, "btn_addUser"));
    Ref<GameObject> shown = &veil;
    scene.place(list, Anchor::TopRight, {16, 16},
                roundButton(
                    theme::picture::kClose, [shown] { shown->setActive(false); }, "btn_closeUsers"));
    users.userListPanel = list;

    // A sibling of the list sheet, placed after it and also centred, so the two can be switched
    // separately by `users`.
    GameObject& entry =
        scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {680, 440}, "userAddPanel"));
    scene.place(entry, Anchor::Top, {0, -40}, text("帐号名字", {400, 64}, {.size = theme::text::kTitle, .bold = true}));
    users.addUserName =
        scene.place(entry, Anchor::Center, {0, 16}, inputField("输入名字", 520, 0, "addUserName")).get<InputField>();
    scene.place(
        entry, Anchor::BottomLeft, {48, 48},
        button(
            "取消", ButtonRole::Neutral, [handle] { handle->Btn_AddUser_cancel(); }, {240, 96}, "btn_addCancel"));
    scene.place(entry, Anchor::BottomRight, {-48, 48},
                button(
                    "确定", ButtonRole::Main, [handle] { handle->Btn_AddUser_OK(); }, {240, 96}, "btn_addOk"));
    users.userAddPanel = entry;
    // The entry sheet is switched off by itself as well as through the veil. Otherwise opening the
    // screen would show it together with the list.
    entry.setActive(false);
    veil.setActive(false);

    // Below the toast's place, right of the title.
    scene.place(canvas, Anchor::TopRight, {-24, -160},
                button(
                    "帐号", ButtonRole::Other,
                    [shown, handle] {
                        // The veil goes active first, then the names are asked for again. The rows
                        // were built with empty text, so this call on each opening is what lets
                        // the list catch up with the profiles.
                        shown->setActive(true);
                        if (handle)
                            handle->ShowAllName();
                    },
                    {160, 88}, "btn_users"));
}

} // namespace zorvak
