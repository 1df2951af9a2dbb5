/*
 * Builds the parts that a card shop screen is put together from: offers, hero panels, storage box,
 * buttons and overlays. Each function places its widgets under the given parent and leaves Refs or
 * text sinks in the CardShop, which later fills and switches them; presses go the other way, from
 * the buttons into the shop's methods. The buttons hold the shop by reference, so it has to live
 * as long as they do. Hero panels and storage share one kind of card container, which carries the
 * tag, the drop glow and the grid.
 */
#include "content/scenes/shop/shop_layout.h"

#include "content/scenes/shop/drop_glow.h"

#include "content/builder/scene_builder.h"
#include "content/scenes/shop/drop_glow.h"
#include "content/scenes/shop/shop_panels.h"
#include "content/scenes/shop/shop_templates.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/shop/card/card.h"
#include "game/shop/common/panel_choose_hero.h"
#include "game/shop/common/shop_tip.h"
#include "game/shop/offer/click_and_long_press.h"
#include "game/shop/offer/shop_item.h"

#include <string>
#include <utility>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kOfferSlot{184, 272};
constexpr glm::vec2 kHeroPanel{368, 236};
constexpr float kCardGap = 8;
// The last two digits are the alpha: 40 is 64 of 255, about a quarter opaque, against 99 (153 of
// 255, or 60 percent) for the lit colour below.
const Color kWellColor = Color::hex("#3B2A2240");
/// A container that would take the dragged card: gold, the colour of the screen's action, half seen through.
const Color kWellLitColor = Color::hex("#F5B83D99");
constexpr int kStorageColumns = 10;
constexpr float kStorageWidth = 1200;
constexpr float kStorageHeading = 60;
// The base for the overlay canvases: the hero choice takes this order itself, the bar 5 more and
// the pop-ups 10 more. The drag layer has to stay above all three for a dragged card to remain
// visible.
constexpr int kOverlayOrder = kHeroChoiceOrder;
constexpr int kDragLayerOrder = 40;

const TextLook kLight{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false, .bestFit = true};

/// A container of cards: tagged, laid out in cells, its whole rectangle the place a card is dropped on.
Widget cardContainer(std::string name, std::string_view tag, int columns, int rows, glm::vec2 area)
{
    // The widget runs after this function has returned, so everything is captured by value, and
    // the tag is copied from its view into a string of its own.
    return Widget(
        [name = std::move(name), tag = std::string(tag), columns, rows, area](GameObject& parent) -> GameObject& {
            GameObject& made = world().createObject(name, &parent);
            made.setTag(tag);
            // The whole area takes drops; the cards sit in rows of cells in its middle.
            rectTransformOf(made).setSizeDelta(area);
            auto& well = made.add<Image>();
            well.color = kWellColor;
            // The glow sets the Image's colour anew each frame, so a colour given to the well
            // elsewhere does not last. Change idle and lit instead.
            auto& glow = made.add<DropGlow>();
            glow.idle = kWellColor;
            glow.lit = kWellLitColor;
            auto& grid = made.add<GridLayout>();
            grid.cellSize = kCardSize;
            grid.spacing = {kCardGap, kCardGap};
            grid.columns = columns;
            // The cells of a row with the gaps between them, one gap fewer than cells: three
            // columns give three cards and two gaps of 8.
            const float row = static_cast<float>(columns) * (kCardSize.x + kCardGap) - kCardGap;
            const float column = static_cast<float>(rows) * (kCardSize.y + kCardGap) - kCardGap;
            // Half of what the cells leave free goes to each side, which centres the block. The
            // area must be at least as large as the cells, or the padding turns negative.
            const float side = (area.x - row) / 2;
            const float top = (area.y - column) / 2;
            grid.padding = {side, side, top, top};
            return made;
        });
}

} // namespace

// Wraps a label so that the shop can write text without knowing Label. The Ref is tested at each
// call, so writing to a label that is gone, or to an object that never had one, does nothing.
CardShop::TextSink labelSink(GameObject& object)
{
    Ref<Label> label(object.get<Label>());
    return [label](std::string_view shown) {
        if (label)
            label->text = std::string(shown);
    };
}

// Everything hangs from top, so the whole block moves with one number. With -24 the slots and the
// purse start at -24, the refresh button at -160 and the hint at -308, 12 below the slots' height
// of 272.
void addOffers(SceneBuilder& scene, GameObject& parent, CardShop& shop, float top)
{
    for (int k = 0; k < CardShop::kOffers; ++k) {
        // Steps of 200 (184 + 16) from -420, left of the middle to leave room for the purse. The
        // slot at k = 4 stands at 380 and ends at 472, and the purse begins at 640 - 124 = 516.
        const float x = -420 + static_cast<float>(k) * (kOfferSlot.x + 16);
        GameObject& slot =
            scene.place(parent, Anchor::Top, {x, top},
                        panel(theme::picture::kParchment, kOfferSlot, "SellCard" + std::to_string(k + 1)));
        auto& item = slot.add<ShopItem>();
        // The index counts from zero, while the object names count from one: "SellCard1" has
        // cardIndex 0.
        item.cardIndex = k;
        item.Bg = Ref<Image>(slot.get<Image>());
        item.SkillIcon =
            Ref<Image>(scene.place(slot, Anchor::Top, {0, -16}, picture("", {80, 80}, "SkillIcon")).get<Image>());
        item.text_name = Ref<Label>(scene
                                        .place(slot, Anchor::Top, {0, -100},
                                               text("", {168, 36},
                                                    {.size = theme::text::kSmall,
                                                     .color = theme::color::kInk,
                                                     .bold = true,
                                                     .wrap = false,
                                                     .bestFit = true},
                                                    "text_name"))
                                        .get<Label>());
        // The label would otherwise catch the press meant for the slot below it, where the short
        // and long press are handled.
        item.text_name->raycastTarget = false;
        // An empty object that groups coin and price, so the item can show or hide both through
        // one Ref.
        GameObject& tag = scene.place(slot, Anchor::Top, {0, -140}, Widget([](GameObject& under) -> GameObject& {
                                          GameObject& made = world().createObject("priceTag", &under);
                                          rectTransformOf(made).setSizeDelta({kOfferSlot.x, 40});
                                          return made;
                                      }));
        item.priceTag = Ref<GameObject>(&tag);
        GameObject& price =
            scene.place(tag, Anchor::Center, {20, 0},
                        text("", {96, 40}, {.color = theme::color::kInk, .bold = true, .wrap = false}, "text_price"));
        item.text_price = Ref<Label>(price.get<Label>());
        scene.place(tag, Anchor::Center, {-36, -2}, picture("ui/icon/coin", {36, 36}, "coin"));
        GameObject& sold =
            scene.place(slot, Anchor::Top, {0, -72},
                        text("已售出", {152, 48}, {.color = theme::color::kMuted, .bold = true}, "soldMark"));
        sold.get<Label>()->raycastTarget = false;
        // The sold mark, the half price badge and the lock all start hidden; the item holds a Ref
        // to each and brings them out when they apply.
        sold.setActive(false);
        item.soldMark = Ref<GameObject>(&sold);
        GameObject& badge = scene.place(slot, Anchor::TopRight, {0, 0},
                                        picture(std::string(ShopItem::kHalfPriceBadge), {64, 64}, "Image_off50"));
        badge.setActive(false);
        item.Image_off50 = Ref<GameObject>(&badge);
        GameObject& lock = scene.place(slot, Anchor::TopLeft, {4, -4}, picture("ui/lock", {56, 56}, "image_lock"));
        lock.setActive(false);
        item.image_lock = Ref<GameObject>(&lock);
        GameObject& buy = scene.place(
            slot, Anchor::Bottom, {0, 16},
            button(
                "购买", ButtonRole::Other, [&item] { item.Btn_Buy(); }, {152, 72}, "btnBuy" + std::to_string(k + 1)));
        item.btnBuy = Ref<Button>(buy.get<Button>());
        // A press on the slot itself shows the details or, when held, goes to Btn_LongPress;
        // buying has its own button. The item sits on the same object as this behaviour, so the
        // captured reference lasts as long as the press can come.
        auto& press = slot.add<ClickAndLongPress>();
        press.onShortClick = [&item] { item.Btn_ShowItemInfo(); };
        press.onLongPress = [&item] { item.Btn_LongPress(); };
        // Pushed in the order of k, so an item's cardIndex is also its place in the list, provided
        // the list was empty before.
        shop.shopItemList.push_back(Ref<ShopItem>(&item));
    }
    GameObject& purse = scene.place(parent, Anchor::Top, {640, top}, panel(theme::picture::kWood, {248, 112}, "purse"));
    scene.place(purse, Anchor::Left, {24, 0}, picture("ui/icon/coin", {56, 56}, "coin"));
    shop.Text_coin = labelSink(scene.place(purse, Anchor::Right, {-24, 0}, text("0", {136, 56}, kLight, "Text_coin")));
    GameObject& refresh =
        scene.place(parent, Anchor::Top, {640, top - 136},
                    button(
                        "刷新", ButtonRole::Other, [&shop] { shop.Btn_RefreshCards(); }, {248, 96}, "btn_refresh"));
    // The price is a label of its own inside the button, so the shop can change it without
    // touching the caption. "(1)" stands there until the shop writes.
    shop.Text_刷新价格 = labelSink(scene.place(
        refresh, Anchor::Right, {-20, 4},
        text(
            "(1)", {56, 40},
            {.size = theme::text::kSmall, .color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false},
            "Text_刷新价格")));
    GameObject& lockHint =
        scene.place(parent, Anchor::Top, {0, top - 284}, panel(theme::picture::kOverlay, {560, 48}, "lockHint"));
    // The strip only informs, so it lets presses through to whatever lies under it.
    lockHint.get<Image>()->raycastTarget = false;
    scene.place(lockHint, Anchor::Center, {0, 0},
                text("点击商品看详情, 长按锁定", {520, 40},
                     {.size = theme::text::kSmall, .color = theme::color::kLight, .wrap = false}));
}

void addHeroPanels(SceneBuilder& scene, GameObject& canvas, CardShop& shop, float y)
{
    for (int i = 0; i < CardShop::kHeroPanels; ++i) {
        // Steps of 376 (368 + 8) around the middle panel: i = 0 gives -752 and i = 4 gives 752.
        // The outer edges are then at 936 on either side. The offset of 2 is right for five panels
        // only.
        const float x = (static_cast<float>(i) - 2) * (kHeroPanel.x + 8);
        GameObject& sheet = scene.place(canvas, Anchor::Center, {x, y},
                                        panel(theme::picture::kWood, kHeroPanel, "heroPanel" + std::to_string(i + 1)));
        GameObject& icon =
            scene.place(sheet, Anchor::TopLeft, {16, -12}, picture("", {80, 80}, "HeroIcom" + std::to_string(i + 1)));
        // Icon, name and card container of one hero go to the same index in three arrays of the
        // shop.
        shop.HeroIcom[static_cast<std::size_t>(i)] = Ref<Image>(icon.get<Image>());
        shop.heroNames[static_cast<std::size_t>(i)] = scene
                                                          .place(sheet, Anchor::TopLeft, {104, -28},
                                                                 text("英雄" + std::to_string(i + 1), {200, 48},
                                                                      {.color = theme::color::kGold,
                                                                       .bold = true,
                                                                       .outlined = true,
                                                                       .alignment = Alignment::Left,
                                                                       .wrap = false,
                                                                       .bestFit = true}))
                                                          .get<Label>();
        GameObject& holder = scene.place(sheet, Anchor::Bottom, {0, 8}, Widget([i](GameObject& parent) -> GameObject& {
                                             GameObject& made =
                                                 world().createObject("cards" + std::to_string(i + 1), &parent);
                                             rectTransformOf(made).setSizeDelta({344, 132});
                                             return made;
                                         }));
        GameObject& container =
            scene.place(holder, Anchor::Center, {0, 0},
                        cardContainer("heroBG" + std::to_string(i + 1), Card::kHeroPanelTag, 3, 1, {344, 132}));
        shop.heroBG[static_cast<std::size_t>(i)] = Ref<GameObject>(&container);
    }
}

void addStorage(SceneBuilder& scene, GameObject& canvas, CardShop& shop, const char* heading, int rows)
{
    // The grid itself needs 8 less than rows * (card height + 8), so the 20 added here leave 28
    // spare, which cardContainer splits into 14 above and 14 below the cards.
    const float wellHeight = static_cast<float>(rows) * (kCardSize.y + kCardGap) + 20;
    GameObject& sheet =
        scene.place(canvas, Anchor::BottomLeft, {24, 24},
                    panel(theme::picture::kWood, {kStorageWidth, wellHeight + kStorageHeading}, "storage"));
    scene.place(sheet, Anchor::TopLeft, {24, -12},
                text(heading, {600, 40},
                     {.size = theme::text::kSmall,
                      .color = theme::color::kGold,
                      .bold = true,
                      .alignment = Alignment::Left,
                      .wrap = false}));
    GameObject& box = scene.place(
        sheet, Anchor::Bottom, {0, 8},
        cardContainer("mySkillBG", Card::kStorageTag, kStorageColumns, rows, {kStorageWidth - 32, wellHeight}));
    shop.mySkillBG = Ref<GameObject>(&box);
    // Centres the note in the box: the box starts 8 above the sheet's bottom, its middle is
    // wellHeight / 2 higher, and 28 is half of the note's own height.
    GameObject& note = scene.place(sheet, Anchor::Bottom, {0, 8 + wellHeight / 2 - 28},
                                   text("仓库是空的: 买下的技能会放在这里", {800, 56},
                                        {.color = theme::color::kMuted, .wrap = false}, "storageEmpty"));
    // The note lies over the box and must not catch what is meant for the box.
    note.get<Label>()->raycastTarget = false;
    shop.storageEmptyNote = Ref<GameObject>(&note);
}

void addShopButtons(SceneBuilder& scene, GameObject& canvas, CardShop& shop, std::function<void()> fight)
{
    scene.place(canvas, Anchor::BottomRight, {-24, 40}, primaryButton("开战", std::move(fight), {320, 120}));
    // The fight button takes 320 from -24, so its left edge is at -344 and these two smaller
    // buttons end 16 to the left of it. They stand 16 apart as well: 48 + 88 + 16 = 152.
    scene.place(canvas, Anchor::BottomRight, {-360, 152},
                button(
                    "配方表", ButtonRole::Other, [&shop] { shop.Pub_Btn_ShowRongHeTable(); }, {200, 88}, "btn_配方表"));
    // shopTip is read when the button is pressed, not when it is made, which is why the tip strip
    // can be placed after it.
    scene.place(canvas, Anchor::BottomRight, {-360, 48},
                button(
                    "小提示", ButtonRole::Other, [&shop] { shop.shopTip->Btn_RandomTip(); }, {200, 88}, "btn_tip"));
    shop.shopTip = Ref<ShopTip>(&placeTipStrip(scene, canvas));
}

// Returns the pop-up canvas, so that a screen can add panels of its own to it. Without
// offersHeroes, Canvas_英雄选择 and panelChooseHero are left unset, and such a shop must not count on
// them.
GameObject& addShopOverlays(SceneBuilder& scene, CardShop& shop, bool offersHeroes)
{
    GameObject& bar = scene.canvas("Canvas_bar", kOverlayOrder + 5);
    shop.Canvas_bar = Ref<GameObject>(&bar);

    if (offersHeroes) {
        GameObject& choice = scene.canvas("Canvas_英雄选择", kOverlayOrder);
        shop.Canvas_英雄选择 = Ref<GameObject>(&choice);
        shop.panelChooseHero =
            Ref<PanelChooseHero>(&placeHeroChoice(scene, choice, [&shop](int index) { shop.Btn_ChooseHero(index); }));
    }

    GameObject& overlay = scene.canvas("Canvas_弹窗", kOverlayOrder + 10);
    placeInfoPanel(scene, overlay);
    placeRecipeTable(scene, overlay, shop);
    placeSkillDetail(scene, overlay, shop);
    // In the free column right of the hero panels, between the refresh and the recipe buttons: a toast over the
    // bottom would hide the cards of the storage box and of the heroes that the player is looking at.
    scene.place(overlay, Anchor::Right, {-24, 0}, toast());

    // A canvas with nothing on it yet, named with Card's constant; it is there for the card being
    // dragged.
    scene.canvas(std::string(Card::kDragLayer), kDragLayerOrder);
    return overlay;
}

} // namespace zorvak
