// Tab 0 of the hub, the shop: the purse along the top, the six daily offers with their countdown and the paid
// refresh, the six ad offers with the ads watched and the ad button, and the buy dialog. The tab opens once the third
// chapter is cleared.

#include "content/builder/scene_builder.h"
#include "content/scenes/hub/hub_tabs.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/menu/shop/daily_shop_manager.h"
#include "game/menu/shop/panel_buy_info.h"
#include "game/menu/shop/panel_gold_bar.h"
#include "game/menu/shop/sell_item_cell.h"
#include "game/menu/shop/shop_manage.h"
#include "game/menu/shop/tab_shop_ui_manage.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

// Counts from 0 along the tab bar, so this is the leftmost button.
constexpr int kShopTab = 0;
/// The shop opens with the third chapter cleared.
constexpr int kShopOpensAtProgress = 9;
// These two paths are used twice, to register the cell builders and to tell the shop which
// templates to make its cells from, so both uses go through the constants.
constexpr const char* kShardCell = "Prefabs/UI/Shop/SellItem英雄碎片";
constexpr const char* kItemCell = "Prefabs/UI/Shop/SellItem道具";
constexpr const char* kScrollIcon = "0UI/Icon/jobexp@0";
constexpr glm::vec2 kCell{208, 200};
constexpr float kCellPicture = 96;
// Holds exactly six cells with gaps of 16: three across make 3 * 208 + 2 * 16 = 656, and two down
// make 2 * 200 + 16 = 416. A change to the cell or the spacing has to be carried over here.
constexpr glm::vec2 kGrid{656, 416};
// The grid takes 416 and its bottom margin 24, which leaves 88 at the top for the ribbon, the note
// and the button. The sections start at 120 and 656 below the top, so the first ends at 648, 8
// above the second.
constexpr glm::vec2 kSection{718, 528};
constexpr glm::vec2 kDialog{600, 760};

const TextLook kCellTitle{.size = theme::text::kSmall, .bold = true, .wrap = false, .bestFit = true, .minSize = 18};
const TextLook kCellCount{.size = theme::text::kSmall,
                          .color = theme::color::kLight,
                          .bold = true,
                          .outlined = true,
                          .alignment = Alignment::Right,
                          .wrap = false};
const TextLook kPrice{.size = theme::text::kSmall, .bold = true, .alignment = Alignment::Left, .wrap = false};
const TextLook kPurse{
    .color = theme::color::kLight, .bold = true, .outlined = true, .alignment = Alignment::Left, .wrap = false};
const TextLook kSectionNote{.size = theme::text::kSmall,
                            .color = theme::color::kInk,
                            .alignment = Alignment::Left,
                            .wrap = false,
                            .bestFit = true,
                            .minSize = 18};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

Ref<Image> imageOf(GameObject& object)
{
    return object.get<Image>();
}

/// The parts both offer cells share: ground, title, picture, count, price with its currency, sold-out mark.
void buildCell(GameObject& root, SellItemCell& cell)
{
    // Expects `cell` to sit on `root` already: the button's action holds it by reference, and the
    // parts made here are stored in it.
    rectTransformOf(root).setSizeDelta(kCell);
    // The ground is the cell's own picture, so that a tap on any of its texts lands on the cell.
    auto& ground = root.add<Image>();
    root.add<Button>().onClick.add([&cell] { cell.Btn_Buy(); });
    cell.imagebg = &ground;
    GameObject& faded = placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kOverlay, kCell, "imagebg2"));
    // The overlay covers the whole cell, so it must let taps through to the ground.
    faded.get<Image>()->raycastTarget = false;
    cell.imagebg2 = imageOf(faded);
    cell.text_title = labelOf(placeIn(root, Anchor::Top, {0, -16}, text("", {184, 36}, kCellTitle, "text_title")));
    GameObject& icon = placeIn(root, Anchor::Center, {0, 8}, picture("", {kCellPicture, kCellPicture}, "imageIcon"));
    cell.imageIcon = imageOf(icon);
    // The holder shares the place and size of the icon and starts hidden, so a cell can show
    // either a picture or a figure there.
    cell.skelUI父节点 =
        &placeIn(root, Anchor::Center, {0, 8}, hidden(holder({kCellPicture, kCellPicture}, "skelUI父节点")));
    cell.text_count = labelOf(placeIn(root, Anchor::Center, {28, -28}, text("", {120, 32}, kCellCount, "text_count")));
    GameObject& price = placeIn(root, Anchor::Bottom, {0, 14}, panel(theme::picture::kParchment, {176, 48}, "price"));
    price.get<Image>()->raycastTarget = false;
    // The whole plate is kept, not just its texts, so that the currency icon and the price can be
    // switched together.
    cell.pricePlate = &price;
    cell.image单位 = imageOf(placeIn(price, Anchor::Left, {12, 0}, picture("", {36, 36}, "image单位")));
    cell.text_price = labelOf(placeIn(price, Anchor::Left, {56, 0}, text("", {112, 36}, kPrice, "text_price")));
    cell.text_soldOut = labelOf(placeIn(
        root, Anchor::Center, {0, 0},
        text("", {184, 56},
             {.size = theme::text::kBody, .color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false},
             "text_soldOut")));
    // A new cell starts as one on sale, with both the faded ground and the sold-out text off.
    faded.setActive(false);
    cell.text_soldOut->object().setActive(false);
}

void buildShardCell(GameObject& root)
{
    buildCell(root, root.add<SellItem英雄碎片>());
}

void buildItemCell(GameObject& root)
{
    // The component comes first, because buildCell writes the parts into it.
    auto& cell = root.add<SellItem道具>();
    buildCell(root, cell);
    // An item cell shows the template's own picture: every daily item is a scroll.
    cell.imageIcon->picture = kScrollIcon;
}

// Both builders are registered during static initialization, before a hub scene is built.
const TemplateRegistration kShardCellTemplate{kShardCell, buildShardCell};
const TemplateRegistration kItemCellTemplate{kItemCell, buildItemCell};

/// One currency of the purse: its icon and amount.
Ref<Label> purseEntry(SceneBuilder& scene, GameObject& bar, float x, const char* icon, const char* name)
{
    // The icon takes 56 and a gap of 8, so the amount starts at 64 and ends at 214. Entries start
    // 232 apart, and the last, at 496, ends at 710 on a bar 718 wide.
    scene.place(bar, Anchor::Left, {x, 0}, picture(icon, {56, 56}));
    return labelOf(scene.place(bar, Anchor::Left, {x + 64, 0}, text("0", {150, 48}, kPurse, name)));
}

void addPurse(SceneBuilder& scene, GameObject& tab, Panel_GoldBar*& made)
{
    GameObject& bar = scene.place(tab, Anchor::Top, {0, -16}, panel(theme::picture::kWood, {718, 96}, "panel_货币Bar"));
    auto& purse = bar.add<Panel_GoldBar>();
    purse.text_gold = purseEntry(scene, bar, 32, "0UI/Icon/icCoin", "text_gold");
    purse.text_diamond = purseEntry(scene, bar, 264, "0UI/Icon/icGem", "text_diamond");
    purse.text_actionCount = purseEntry(scene, bar, 496, "ui/icon/action_point", "text_actionCount");
    // Handed back through the parameter because the shop needs the bar's object.
    made = &purse;
}

/// A parchment section with a ribbon title and a grid of offer cells.
GameObject& section(SceneBuilder& scene, GameObject& tab, float top, const char* heading, const char* gridName)
{
    // Returns the sheet rather than the grid, so that the caller can add its note and button
    // beside the grid. The caller finds the grid by the `gridName` it passed in.
    GameObject& sheet = scene.place(tab, Anchor::Top, {0, top}, panel(theme::picture::kParchment, kSection, "section"));
    // The title sits on the ribbon's band, which lies a little above the ribbon's middle.
    GameObject& ribbon =
        scene.place(sheet, Anchor::TopLeft, {8, 20}, panel(theme::picture::kRibbon, {256, 80}, "ribbon"));
    scene.place(ribbon, Anchor::Center, {0, 6}, title(heading, {160, 48}));
    GameObject& grid = scene.place(sheet, Anchor::Bottom, {0, 24}, panel(theme::picture::kOverlay, kGrid, gridName));
    // The panel serves only as a frame for the layout: it is made clear so that the parchment
    // shows through, and takes no taps between the cells.
    grid.get<Image>()->color = palette::kClear;
    grid.get<Image>()->raycastTarget = false;
    auto& layout = grid.add<GridLayout>();
    layout.cellSize = kCell;
    layout.spacing = {16, 16};
    layout.columns = 3;
    return sheet;
}

void addDailySection(SceneBuilder& scene, GameObject& tab, TabShopUIManage& shop, DailyShopManager& clock)
{
    GameObject& sheet = section(scene, tab, -120, "每日商店", "List_每日商店");
    // Looked up by the name given to section() just above; the two literals must match.
    shop.List_每日商店 = sheet.find("List_每日商店");
    clock.countdownText =
        labelOf(scene.place(sheet, Anchor::TopLeft, {272, -36}, text("", {248, 40}, kSectionNote, "countdownText")));
    // The 600 is fixed text in the caption and is not read from the shop, so a change of price has
    // to be made here as well.
    scene.place(sheet, Anchor::TopRight, {-16, -12},
                button(
                    "刷新 600", ButtonRole::Other, [&shop] { shop.Btn_每日商店_刷新(); }, {176, 72}, "btn_刷新"));
    // Placed on the sheet and not in the grid, where the layout would treat it as one more cell.
    GameObject& empty = scene.place(
        sheet, Anchor::Center, {0, -40},
        text("新的商品正在路上，请留意刷新倒计时", {560, 48}, {.color = theme::color::kMuted}, "text_empty"));
    shop.emptyDailyNote = &empty;
}

void addAdSection(SceneBuilder& scene, GameObject& tab, TabShopUIManage& shop)
{
    GameObject& sheet = section(scene, tab, -656, "广告奖励", "List_广告激励");
    shop.List_广告激励 = sheet.find("List_广告激励");
    shop.text_广告次数 =
        labelOf(scene.place(sheet, Anchor::TopLeft, {272, -36}, text("", {248, 40}, kSectionNote, "text_广告次数")));
    // The shop keeps the button's object, so it can act on the whole button and not only on its
    // caption.
    shop.btn_showAD =
        &scene.place(sheet, Anchor::TopRight, {-16, -12},
                     button(
                         "看广告", ButtonRole::Other, [&shop] { shop.btn_ShowAD(); }, {176, 72}, "btn_showAD"));
}

void addBuyDialog(SceneBuilder& scene, GameObject& tab, TabShopUIManage& shop)
{
    // The veil stretches over the tab and is added after both sections, so it covers the offers
    // while the dialog is open.
    GameObject& veil = scene.place(tab, Anchor::Stretch, {0, 0}, shade("panel_buyInfo"));
    auto& dialog = veil.add<Panel_BuyInfo>();
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 40}, panel(theme::picture::kParchment, kDialog, "sheet"));
    dialog.text_name = labelOf(scene.place(
        sheet, Anchor::Top, {0, -40}, text("", {520, 64}, {.size = theme::text::kTitle, .bold = true}, "text_name")));
    GameObject& frame = scene.place(sheet, Anchor::Top, {0, -120}, picture("", {176, 176}, "image_bg"));
    // The frame carries the picture, the figure and the count, the last two placed relative to it;
    // the figure's holder starts hidden in the icon's place.
    dialog.image_bg = imageOf(frame);
    dialog.image_Icon = imageOf(scene.place(frame, Anchor::Center, {0, 0}, picture("", {128, 128}, "image_Icon")));
    dialog.skelUI父节点 = &scene.place(frame, Anchor::Center, {0, 0}, hidden(holder({136, 136}, "skelUI父节点")));
    dialog.text_count =
        labelOf(scene.place(frame, Anchor::BottomRight, {-12, 8}, text("", {140, 40}, kCellCount, "text_count")));
    dialog.text_type = labelOf(
        scene.place(sheet, Anchor::Top, {0, -312},
                    text("", {520, 40}, {.size = theme::text::kSmall, .color = theme::color::kMuted}, "text_type")));
    dialog.text_info =
        labelOf(scene.place(sheet, Anchor::Top, {0, -360}, text("", {520, 120}, {.bestFit = true}, "text_info")));
    GameObject& price = scene.place(sheet, Anchor::Bottom, {0, 152}, panel(theme::picture::kWood, {280, 72}, "price"));
    dialog.image单位 = imageOf(scene.place(price, Anchor::Left, {24, 0}, picture("", {48, 48}, "image单位")));
    dialog.text_price = labelOf(scene.place(price, Anchor::Left, {84, 0}, text("", {180, 48}, kPurse, "text_price")));
    scene.place(sheet, Anchor::BottomLeft, {40, 32},
                button(
                    "取消", ButtonRole::Neutral, [&dialog] { dialog.Btn_Close(); }, {240, 104}, "btn_取消"));
    scene.place(sheet, Anchor::BottomRight, {-40, 32},
                button(
                    "购买", ButtonRole::Main, [&dialog] { dialog.Btn_BuySure(); }, {240, 104}, "btn_购买"));
    // The shop gets the veil, not the sheet or the component, so showing or hiding that one object
    // covers the whole dialog.
    shop.panel_buyInfo = &veil;
    veil.setActive(false);
}

// With no game or no play data the progress counts as 0, so the shop stays locked. Progress 8 is
// still locked and 9 is open. The hub asks once while building the tab bar, to draw the lock, and
// shopMayOpen asks again at each press.
bool shopLocked()
{
    const GameMan* game = GameMan::Existing();
    const int progress = game && game->playData ? game->playData->playerCampStageData.普通关卡通关进度 : 0;
    return progress < kShopOpensAtProgress;
}

// Shows a toast when it refuses, so it suits a real press and not a silent check; shopLocked is
// the one for that. After a refusal the hub keeps the shown panel, though the other tabs have
// already been told that they were left.
bool shopMayOpen()
{
    if (!shopLocked())
        return true;
    showToast("通关第三章解锁");
    return false;
}

// Runs once the shop's panel is shown. The clock hears of the opening before the shop refreshes,
// so the refresh sees the clock's state after that call.
void shopOpened()
{
    if (DailyShopManager* clock = DailyShopManager::instance())
        clock->OnShopTabOpened();
    if (TabShopUIManage* shop = TabShopUIManage::instance())
        shop->Pub_Ref();
}

// The hub calls this on a press of any other tab, even when the shop was not the one shown, so a
// close can come without an open before it.
void shopLeft()
{
    if (DailyShopManager* clock = DailyShopManager::instance())
        clock->OnShopTabClosed();
}

GameObject& buildShopTab(SceneBuilder& scene, GameObject& canvas)
{
    // The refresh clock runs from the hub's start, whichever tab is shown.
    auto& clock = scene.object("DailyShopManager", &canvas).add<DailyShopManager>();
    GameObject& tab = scene.place(canvas, Anchor::Stretch, {0, 0}, panel(theme::picture::kWood, {0, 0}, "tab_商店"));
    auto& shop = tab.add<TabShopUIManage>();
    // Set while the scene is being built, along with the other parts, so that they are in place
    // before shopOpened asks for a refresh.
    shop.Perf_每日商店Item = kShardCell;
    shop.Perf_商店道具Item = kItemCell;
    Panel_GoldBar* purse = nullptr;
    // Has to run before the next line, which follows the pointer it sets.
    addPurse(scene, tab, purse);
    shop.panel_货币Bar = &purse->object();
    addDailySection(scene, tab, shop, clock);
    addAdSection(scene, tab, shop);
    // Comes last so that the dialog lies over the purse and both sections.
    addBuyDialog(scene, tab, shop);
    return tab;
}

// With no `overlay` set, the shop replaces the shown panel. On a press `mayOpen` decides first,
// and `opened` runs only if it agreed; `locked` serves the lock picture on the tab button.
const HubTabEntry kShopTabEntry{
    kShopTab, buildShopTab, {.mayOpen = shopMayOpen, .opened = shopOpened, .left = shopLeft, .locked = shopLocked}};

} // namespace
} // namespace zorvak
