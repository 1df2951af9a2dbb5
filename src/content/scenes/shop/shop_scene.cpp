// "3Shop": the ladder shop, across the screen. Along the top the match bar (round, both sides' hearts and towers);
// below it the five offers with the coins and the refresh button; then the five hero panels, each with its portrait
// and three card places; at the bottom the storage box of ten cards and the fight button. The hero choice, the card
// info panel, the recipe table, the skill detail and the guides open over it.

#include "content/builder/scene_builder.h"
#include "content/scenes/shop/shop_panels.h"
#include "content/scenes/shop/shop_templates.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/shop/card/card.h"
#include "game/shop/common/panel_choose_hero.h"
#include "game/shop/common/shop_tip.h"
#include "game/shop/ladder/cancas_up_bar.h"
#include "game/shop/ladder/shop_manage_v0.h"
#include "game/shop/offer/click_and_long_press.h"
#include "game/shop/offer/shop_item.h"

#include <string>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kOfferSlot{184, 280};
constexpr glm::vec2 kHeroPanel{368, 236};
constexpr float kCardGap = 8;
constexpr int kOverlayOrder = 20;
constexpr int kDragLayerOrder = 40;

const TextLook kLight{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false, .bestFit = true};

CardShop::TextSink labelSink(GameObject& object)
{
    Ref<Label> label(object.get<Label>());
    return [label](std::string_view shown) {
        if (label)
            label->text = std::string(shown);
    };
}

/// A container of cards: tagged, laid out in cells, its whole rectangle the place a card is dropped on.
Widget cardContainer(std::string name, std::string_view tag, int columns, glm::vec2 area)
{
    return Widget([name, tag = std::string(tag), columns, area](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        made.setTag(tag);
        // The whole area takes drops; the cards sit in one row of cells in its middle.
        rectTransformOf(made).setSizeDelta(area);
        auto& well = made.add<Image>();
        well.color = Color::hex("#3B2A2240");
        auto& grid = made.add<GridLayout>();
        grid.cellSize = kCardSize;
        grid.spacing = {kCardGap, kCardGap};
        grid.columns = columns;
        const float row = static_cast<float>(columns) * (kCardSize.x + kCardGap) - kCardGap;
        const float side = (area.x - row) / 2;
        const float top = (area.y - kCardSize.y) / 2;
        grid.padding = {side, side, top, top};
        return made;
    });
}

void addMatchBar(SceneBuilder& scene, GameObject& canvas)
{
    GameObject& bar =
        scene.place(canvas, Anchor::Top, {0, -8}, panel(theme::picture::kWood, {1040, 136}, "Cancas_UpBar"));
    auto& match = bar.add<Cancas_UpBar>();
    match.text_round =
        Ref<Label>(scene.place(bar, Anchor::Top, {0, -16}, text("", {720, 48}, kLight, "text_round")).get<Label>());
    GameObject& hearts = scene.place(bar, Anchor::Bottom, {0, 24}, Widget([](GameObject& parent) -> GameObject& {
                                         GameObject& made = world().createObject("fightBar", &parent);
                                         rectTransformOf(made).setSizeDelta({960, 56});
                                         return made;
                                     }));
    match.fightBar = Ref<GameObject>(&hearts);
    GameObject& left = scene.place(hearts, Anchor::Center, {-170, 0}, progressBar(220, "slider_p1"));
    // The left bar drains towards the middle, so it runs from right to left.
    left.transform().setLocalRotation(180);
    GameObject& right = scene.place(hearts, Anchor::Center, {170, 0}, progressBar(220, "slider_p2"));
    for (GameObject* side : {&left, &right}) {
        Slider* slider = side->get<Slider>();
        slider->setRange(0, 100);
        slider->setValueWithoutNotify(100);
    }
    right.find("fillArea/fill")->get<Image>()->picture = "ui/progress_fill_blue";
    match.slider_p1 = Ref<Slider>(left.get<Slider>());
    match.slider_p2 = Ref<Slider>(right.get<Slider>());
    scene.place(hearts, Anchor::Left, {0, 0}, picture("ui/icon/heart", {48, 48}, "heart_p1"));
    scene.place(hearts, Anchor::Right, {0, 0}, picture("ui/icon/heart", {48, 48}, "heart_p2"));
    match.P1Tower1 =
        Ref<GameObject>(&scene.place(hearts, Anchor::Left, {56, 0}, picture("ui/icon/shield", {48, 48}, "P1Tower1")));
    match.P1Tower2 =
        Ref<GameObject>(&scene.place(hearts, Anchor::Left, {104, 0}, picture("ui/icon/shield", {48, 48}, "P1Tower2")));
    match.P2Tower1 =
        Ref<GameObject>(&scene.place(hearts, Anchor::Right, {-56, 0}, picture("ui/icon/shield", {48, 48}, "P2Tower1")));
    match.P2Tower2 = Ref<GameObject>(
        &scene.place(hearts, Anchor::Right, {-104, 0}, picture("ui/icon/shield", {48, 48}, "P2Tower2")));
    match.FightIcon =
        Ref<GameObject>(&scene.place(hearts, Anchor::Center, {0, 0}, picture("ui/icon/sword", {56, 56}, "FightIcon")));
}

void addOffers(SceneBuilder& scene, GameObject& canvas, ShopManageV0& shop)
{
    for (int k = 0; k < CardShop::kOffers; ++k) {
        const float x = -420 + static_cast<float>(k) * (kOfferSlot.x + 16);
        GameObject& slot =
            scene.place(canvas, Anchor::Top, {x, -160},
                        panel(theme::picture::kParchment, kOfferSlot, "SellCard" + std::to_string(k + 1)));
        auto& item = slot.add<ShopItem>();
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
        item.text_name->raycastTarget = false;
        GameObject& price =
            scene.place(slot, Anchor::Top, {20, -140},
                        text("", {96, 40}, {.color = theme::color::kInk, .bold = true, .wrap = false}, "text_price"));
        item.text_price = Ref<Label>(price.get<Label>());
        scene.place(slot, Anchor::Top, {-36, -142}, picture("ui/icon/coin", {36, 36}, "coin"));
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
        auto& press = slot.add<ClickAndLongPress>();
        press.onShortClick = [&item] { item.Btn_ShowItemInfo(); };
        press.onLongPress = [&item] { item.Btn_LongPress(); };
        shop.shopItemList.push_back(Ref<ShopItem>(&item));
    }
    GameObject& purse =
        scene.place(canvas, Anchor::Top, {640, -160}, panel(theme::picture::kWood, {248, 112}, "purse"));
    scene.place(purse, Anchor::Left, {24, 0}, picture("ui/icon/coin", {56, 56}, "coin"));
    shop.Text_coin = labelSink(scene.place(purse, Anchor::Right, {-24, 0}, text("0", {136, 56}, kLight, "Text_coin")));
    GameObject& refresh =
        scene.place(canvas, Anchor::Top, {640, -296},
                    button(
                        "刷新", ButtonRole::Other, [&shop] { shop.Btn_RefreshCards(); }, {248, 96}, "btn_refresh"));
    shop.Text_刷新价格 = labelSink(scene.place(
        refresh, Anchor::Right, {-20, 4},
        text("(1)", {56, 40}, {.size = theme::text::kSmall, .color = theme::color::kLight, .bold = true, .wrap = false},
             "Text_刷新价格")));
    GameObject& lockHint =
        scene.place(canvas, Anchor::Top, {0, -448}, panel(theme::picture::kOverlay, {560, 48}, "lockHint"));
    lockHint.get<Image>()->raycastTarget = false;
    scene.place(lockHint, Anchor::Center, {0, 0},
                text("点击商品看详情, 长按锁定", {520, 40},
                     {.size = theme::text::kSmall, .color = theme::color::kLight, .wrap = false}));
}

void addHeroPanels(SceneBuilder& scene, GameObject& canvas, ShopManageV0& shop)
{
    for (int i = 0; i < CardShop::kHeroPanels; ++i) {
        const float x = (static_cast<float>(i) - 2) * (kHeroPanel.x + 8);
        GameObject& sheet = scene.place(canvas, Anchor::Center, {x, -84},
                                        panel(theme::picture::kWood, kHeroPanel, "heroPanel" + std::to_string(i + 1)));
        GameObject& icon =
            scene.place(sheet, Anchor::TopLeft, {16, -12}, picture("", {80, 80}, "HeroIcom" + std::to_string(i + 1)));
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
                        cardContainer("heroBG" + std::to_string(i + 1), Card::kHeroPanelTag, 3, {344, 132}));
        shop.heroBG[static_cast<std::size_t>(i)] = Ref<GameObject>(&container);
    }
}

void addStorage(SceneBuilder& scene, GameObject& canvas, ShopManageV0& shop)
{
    GameObject& sheet =
        scene.place(canvas, Anchor::BottomLeft, {24, 24}, panel(theme::picture::kWood, {1200, 188}, "storage"));
    scene.place(sheet, Anchor::TopLeft, {24, -12},
                text("技能仓库 (最多10个)", {400, 40},
                     {.size = theme::text::kSmall,
                      .color = theme::color::kGold,
                      .bold = true,
                      .alignment = Alignment::Left,
                      .wrap = false}));
    GameObject& box =
        scene.place(sheet, Anchor::Bottom, {0, 8}, cardContainer("mySkillBG", Card::kStorageTag, 10, {1168, 128}));
    shop.mySkillBG = Ref<GameObject>(&box);
    GameObject& note = scene.place(sheet, Anchor::Bottom, {0, 48},
                                   text("仓库是空的: 买下的技能会放在这里", {800, 56},
                                        {.color = theme::color::kMuted, .wrap = false}, "storageEmpty"));
    note.get<Label>()->raycastTarget = false;
    shop.storageEmptyNote = Ref<GameObject>(&note);
}

void addButtons(SceneBuilder& scene, GameObject& canvas, ShopManageV0& shop)
{
    scene.place(canvas, Anchor::BottomRight, {-24, 40},
                primaryButton("开战", [&shop] { shop.Btn_GoFight(); }, {320, 120}));
    scene.place(canvas, Anchor::BottomRight, {-360, 152},
                button(
                    "配方表", ButtonRole::Other, [&shop] { shop.Pub_Btn_ShowRongHeTable(); }, {200, 88}, "btn_配方表"));
    scene.place(canvas, Anchor::BottomRight, {-360, 48},
                button(
                    "小提示", ButtonRole::Other, [&shop] { shop.shopTip->Btn_RandomTip(); }, {200, 88}, "btn_tip"));
    scene.place(canvas, Anchor::TopRight, {-24, -24},
                button(
                    "说明", ButtonRole::Other, [&shop] { shop.Btn_ShopHelp(); }, {160, 88}, "btn_help"));
    shop.Btn_Show升级 = Ref<GameObject>(&scene.place(
        canvas, Anchor::TopRight, {-24, -120},
        button(
            "升级说明", ButtonRole::Other, [&shop] { shop.Pub_Btn_ShowCardUpTip(); }, {160, 88}, "Btn_Show升级")));
}

constexpr const char* kTutorial =
    "1. 上方是商店: 点击「购买」把技能放进下方的技能仓库, 长按商品可以锁定它, 刷新也不会换掉。\n"
    "2. 把仓库里的技能拖到英雄身上, 每个英雄最多3个技能; 1级技能放上英雄后不能再拿走。\n"
    "3. 三张同名同级的技能会合成为更高一级; 两张2级技能按配方可以融合成新技能。\n"
    "4. 准备好后点击「开战」。";
constexpr const char* kHelp = "天梯对战共十轮, 每轮先逛商店再开战, 输掉一轮会失去红心。\n"
                              "第1、2、3、5、7轮可以选择一名新英雄, 每轮开始得到10金币, 没花完的金币留到下一轮。\n"
                              "一方只剩5颗红心或更少时, 铁巨人或石巨人会来帮它守塔; 巨人倒下后就是基地之战。\n"
                              "第十轮是最终决战, 双方的基地都会上场。";
constexpr const char* kUpgradeHelp = "仓库里凑齐三张同名同级的技能会自动合成为高一级的技能。\n"
                                     "如果三张技能分散在仓库和英雄身上, 点击其中一张, 再点「升级」即可。\n"
                                     "技能最高3级; 有些技能最高只有2级。";

void buildShopScene(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas_商店");
    auto& shop = canvas.add<ShopManageV0>();
    shop.baseCard = std::string(kCardTemplatePath);
    shop.Canvas_商店 = Ref<GameObject>(&canvas);
    scene.place(canvas, Anchor::Stretch, {0, 0}, picture("0UI/UI/Battlefield/ground", {0, 0}, "bg"))
        .get<Image>()
        ->preserveAspect = false;
    addMatchBar(scene, canvas);
    addOffers(scene, canvas, shop);
    addHeroPanels(scene, canvas, shop);
    addStorage(scene, canvas, shop);
    addButtons(scene, canvas, shop);
    shop.shopTip = Ref<ShopTip>(&placeTipStrip(scene, canvas));

    GameObject& bar = scene.canvas("Canvas_bar", kOverlayOrder + 5);
    shop.Canvas_bar = Ref<GameObject>(&bar);

    GameObject& choice = scene.canvas("Canvas_英雄选择", kOverlayOrder);
    shop.Canvas_英雄选择 = Ref<GameObject>(&choice);
    shop.panelChooseHero =
        Ref<PanelChooseHero>(&placeHeroChoice(scene, choice, [&shop](int index) { shop.Btn_ChooseHero(index); }));

    // The way out stays on screen during the hero choice too, above its veil and below the pop-ups.
    GameObject& exit = scene.canvas("exitCanvas", kOverlayOrder + 1);
    scene.place(exit, Anchor::TopLeft, {24, -24}, backButton(scene, "1Menu"));

    GameObject& overlay = scene.canvas("Canvas_弹窗", kOverlayOrder + 10);
    placeInfoPanel(scene, overlay);
    placeRecipeTable(scene, overlay, shop);
    placeSkillDetail(scene, overlay, shop);
    shop.Panel_商店教程 = Ref<GameObject>(&placeTextDialog(scene, overlay, "Panel_商店教程", "商店教程", kTutorial));
    shop.Panel_游戏说明 = Ref<GameObject>(
        &placePagedDialog(scene, overlay, "Panel_游戏说明", "游戏说明", {kHelp, kTutorial, kUpgradeHelp}));
    shop.Panel_升级与说明 =
        Ref<GameObject>(&placeTextDialog(scene, overlay, "Panel_升级与说明", "技能升级", kUpgradeHelp));
    scene.place(overlay, Anchor::Bottom, {0, 200}, toast());

    scene.canvas(std::string(Card::kDragLayer), kDragLayerOrder);
}

const SceneEntry kShopScene{std::string(ShopManageV0::kSceneName), Orientation::Landscape, buildShopScene};

} // namespace
} // namespace zorvak
