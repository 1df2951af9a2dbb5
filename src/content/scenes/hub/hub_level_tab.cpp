// Tab 4 of the hub, the player-level overlay: over whatever tab is shown, a list of the player levels with what each
// adds to campaign runs, the levels passed on a green ground, an info panel for a tapped unlock, and the way to the
// redeem panel.

#include "content/builder/scene_builder.h"
#include "content/scenes/hub/hub_redeem_panel.h"
#include "content/scenes/hub/hub_tabs.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/menu/levels/ui_player_lv_man.h"
#include "game/menu/shop/daily_shop_manager.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

// Counts from 0 along the tab bar. The hub scene keeps the same number of its own for the header's
// level button, so the two have to change together.
constexpr int kLevelTab = 4;
constexpr const char* kRowTemplate = "Prefabs/UI/PrefLvReward";
constexpr glm::vec2 kRow{616, 168};
// Cells stand 48 apart, so their left offsets run 176, 328, 480. A cell at 480 ends at 584, inside
// the 616 of the row; one more would start at 632, past its edge.
constexpr float kUnlockCell = 104;
constexpr glm::vec2 kSheet{680, 1080};
// The list starts 144 below the top of the sheet and ends at 960 of 1080, which leaves 120 for the
// hint line at the bottom. It is 16 wider than a row.
constexpr glm::vec2 kList{632, 816};
constexpr Color kPassedGround{0.72f, 0.95f, 0.6f, 1};

// The trap upgrades' own icons, drawn with the card icons.
constexpr std::string_view kUpgradeIcons = "Icon/进阶_";

const TextLook kCellName{
    .size = theme::text::kSmall, .bold = true, .wrap = false, .bestFit = true, .minSize = theme::text::kSmall};

/// An unlock cell: its frame pressed as a button, the icon on it, the name under it.
UnlockCellRefs unlockCell(GameObject& parent, Anchor anchor, glm::vec2 offset, std::string name,
                          std::function<void()> onTap)
{
    // The picture and the name start empty; whoever holds the returned refs fills them in.
    GameObject& frame = placeIn(parent, anchor, offset, picture("", {kUnlockCell, kUnlockCell}, std::move(name)));
    // An empty `onTap` leaves a plain picture that is no button, as on the info panel.
    if (onTap) {
        frame.get<Image>()->raycastTarget = true;
        frame.add<Button>().onClick.add(std::move(onTap));
    }
    GameObject& icon = placeIn(frame, Anchor::Center, {0, 0}, picture("", {76, 76}, "Image_icon"));
    // The caption hangs just below the frame, its offset being its own height. At 148 wide against
    // a cell step of 152, neighbouring names stay 4 apart.
    GameObject& caption = placeIn(frame, Anchor::Bottom, {0, -36}, text("", {kUnlockCell + 44, 36}, kCellName, "name"));
    return {.cell = &frame,
            .frame = frame.get<Image>(),
            .icon = icon.get<Image>(),
            .name = caption.get<Label>(),
            .blankIconPrefix = std::string(kUpgradeIcons)};
}

// Builds one row on a bare root, for the template registered below. The texts stay blank here and
// the parts are handed to PrefLvReward, so a part left unassigned is one that component cannot
// reach.
void buildLevelRow(GameObject& root)
{
    rectTransformOf(root).setSizeDelta(kRow);
    placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kRow, "ground"));
    // Goes in after the parchment and before the badge and the cells, so that it covers the first
    // and lies under the others.
    GameObject& green =
        placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kRow, "image_bg_green"));
    green.get<Image>()->color = kPassedGround;
    auto& row = root.add<PrefLvReward>();
    row.image_bg_green = &green;
    GameObject& badge = placeIn(root, Anchor::Left, {24, 8}, panel(theme::picture::kWood, {120, 112}, "LvObj"));
    placeIn(badge, Anchor::Top, {0, -12},
            text("等级", {96, 32}, {.size = theme::text::kSmall, .color = theme::color::kGold, .bold = true}));
    row.Text_LV = placeIn(badge, Anchor::Bottom, {0, 12},
                          text("", {96, 56},
                               {.size = theme::text::kTitle,
                                .color = theme::color::kLight,
                                .bold = true,
                                .outlined = true,
                                .wrap = false},
                               "Text_LV"))
                      .get<Label>();
    for (std::size_t i = 0; i < PrefLvReward::kCells; ++i) {
        const float x = 176 + static_cast<float>(i) * (kUnlockCell + 48);
        const int index = static_cast<int>(i);
        // The object names count from 1 and the tap index from 0: "item1" calls BtnClick(0). The
        // index is captured by value because the loop variable is gone by the time of a tap; the
        // row may be held by reference since it sits on the root that also carries the button.
        row.cells[i] = unlockCell(root, Anchor::Left, {x, 16}, "item" + std::to_string(i + 1),
                                  [&row, index] { row.BtnClick(index); });
    }
}

// Registers the builder during static initialization, under the same constant that the list gets
// as `perf_item`; a different path in either place would break the link between them.
const TemplateRegistration kLevelRowTemplate{kRowTemplate, buildLevelRow};

void addInfoPanel(SceneBuilder& scene, GameObject& overlay, UIPlayerLvMan& list)
{
    // The veil is a child of the overlay, placed after the list's sheet, so it covers the list and
    // goes away with the overlay.
    GameObject& veil = scene.place(overlay, Anchor::Stretch, {0, 0}, shade("panel_天赋介绍"));
    auto& info = veil.add<PanelLVRewardInfo>();
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {560, 560}));
    info.text_title =
        scene
            .place(sheet, Anchor::Top, {0, -40},
                   text("", {480, 64}, {.size = theme::text::kTitle, .bold = true, .bestFit = true}, "text_title"))
            .get<Label>();
    info.item1 = unlockCell(sheet, Anchor::Top, {0, -128}, "item1", nullptr);
    info.text_memo =
        scene.place(sheet, Anchor::Center, {0, -80}, text("", {480, 120}, {.bestFit = true}, "text_memo")).get<Label>();
    scene.place(sheet, Anchor::Bottom, {0, 32}, primaryButton("知道了", [&info] { info.Btn_Close(); }));
    list.panel_天赋介绍 = &info;
    veil.setActive(false);
}

// Builds the overlay and returns it still active: the hub scene hides the panels itself once they
// are all built. The info and redeem panels lie inside the overlay and hide themselves.
GameObject& buildLevelTab(SceneBuilder& scene, GameObject& canvas)
{
    GameObject& overlay = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("Panel_天赋"));
    auto& list = overlay.add<UIPlayerLvMan>();
    list.perf_item = kRowTemplate;
    GameObject& sheet = scene.place(overlay, Anchor::Top, {0, -24}, panel(theme::picture::kWood, kSheet, "sheet"));
    scene.place(sheet, Anchor::Top, {0, -32}, title("等级奖励", {400, 64}));
    list.text_playerLv =
        scene
            .place(sheet, Anchor::Top, {0, -96},
                   text("", {400, 40}, {.size = theme::text::kSmall, .color = theme::color::kGold, .bold = true},
                        "text_playerLv"))
            .get<Label>();
    scene.place(sheet, Anchor::TopRight, {-16, -16},
                roundButton(
                    theme::picture::kClose, [&list] { list.Btn_Close(); }, "btn_close"));
    GameObject& rows = scene.place(sheet, Anchor::Top, {0, -144}, scrollList(kList, {}, "list"));
    // Rows belong in the scroll list's inner object, found by the name "content", and not in the
    // list object itself.
    list.itemList = rows.find("content");
    scene.place(sheet, Anchor::Bottom, {0, 24},
                text("提升等级可在战役中获得新的技能与进阶", {600, 40},
                     {.size = theme::text::kSmall, .color = theme::color::kLight}));
    addInfoPanel(scene, overlay, list);
    // Held as a Ref and copied into the button's action, because this local is gone long before
    // the button is pressed.
    Ref<GameObject> redeem = &addRedeemPanel(scene, overlay);
    scene.place(sheet, Anchor::TopLeft, {16, -16},
                button(
                    "兑换码", ButtonRole::Other, [redeem] { redeem->setActive(true); }, {160, 80}, "btn_兑换码"));
    return overlay;
}

// Runs after the overlay has been switched on. Either manager may be absent, and its step is then
// left out.
void levelTabOpened()
{
    // The overlay covers the shop, so its countdown stops until the shop tab is chosen again.
    if (DailyShopManager* clock = DailyShopManager::instance())
        clock->OnShopTabClosed();
    if (UIPlayerLvMan* list = UIPlayerLvMan::Instance())
        list->ShowList();
}

// As an overlay, the tab leaves the shown panel, the marked tab button and the camera as they are.
// It gives no `mayOpen`, so a press is not refused.
const HubTabEntry kLevelTabEntry{kLevelTab, buildLevelTab, {.overlay = true, .opened = levelTabOpened}};

} // namespace
} // namespace zorvak
