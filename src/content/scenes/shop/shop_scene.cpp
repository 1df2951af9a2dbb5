// "3Shop": the ladder shop, across the screen. Along the top the match bar (round, both sides' hearts and towers);
// below it the five offers with the coins and the refresh button; then the five hero panels, each with its portrait
// and three card places; at the bottom the storage box of ten cards and the fight button. The hero choice, the card
// info panel, the recipe table, the skill detail and the guides open over it.

#include "content/builder/scene_builder.h"
#include "content/scenes/shop/shop_layout.h"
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

const TextLook kLight{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false, .bestFit = true};

// Cancas_UpBar receives Refs to the parts that change during a match. Bars, hearts, towers and
// sword hang under `fightBar`, so turning that object off leaves just the round text on the wood.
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
    // Each bar is 220 wide around a point 170 from the middle, so it covers 60 to 280 on its side.
    // The sword reaches 28 out, which leaves 32 between them.
    GameObject& left = scene.place(hearts, Anchor::Center, {-170, 0}, progressBar(220, "slider_p1"));
    // The left bar drains towards the middle, so it runs from right to left.
    left.transform().setLocalRotation(180);
    GameObject& right = scene.place(hearts, Anchor::Center, {170, 0}, progressBar(220, "slider_p2"));
    // The range is set first, so that 100 lies within it when the value follows. Setting the value
    // without notice keeps change listeners from running while the scene is built.
    for (GameObject* side : {&left, &right}) {
        Slider* slider = side->get<Slider>();
        slider->setRange(0, 100);
        slider->setValueWithoutNotify(100);
    }
    // The path relies on the child names that progressBar gives its parts, and the result is used
    // unchecked: rename them there and this line must follow.
    right.find("fillArea/fill")->get<Image>()->picture = "ui/progress_fill_blue";
    match.slider_p1 = Ref<Slider>(left.get<Slider>());
    match.slider_p2 = Ref<Slider>(right.get<Slider>());
    // The heart pictures stay as they are, so no Ref to them is kept, unlike the towers below.
    scene.place(hearts, Anchor::Left, {0, 0}, picture("ui/icon/heart", {48, 48}, "heart_p1"));
    scene.place(hearts, Anchor::Right, {0, 0}, picture("ui/icon/heart", {48, 48}, "heart_p2"));
    // Heart and shields stand edge to edge, each 48 wide: 0 to 48 for the heart, then 56 to 104
    // and 104 to 152. The right side mirrors this with negative offsets.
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

// The callbacks hold `shop` by reference; it is a component of the canvas that the buttons stand
// on.
void addLadderButtons(SceneBuilder& scene, GameObject& canvas, ShopManageV0& shop)
{
    addShopButtons(scene, canvas, shop, [&shop] { shop.Btn_GoFight(); });
    scene.place(canvas, Anchor::TopRight, {-24, -24},
                button(
                    "说明", ButtonRole::Other, [&shop] { shop.Btn_ShopHelp(); }, {160, 88}, "btn_help"));
    // Starts 8 below the help button, which ends at 24 + 88 = 112. Its Ref is kept so that the
    // shop can reach this button later.
    shop.Btn_Show升级 = Ref<GameObject>(&scene.place(
        canvas, Anchor::TopRight, {-24, -120},
        button(
            "升级说明", ButtonRole::Other, [&shop] { shop.Pub_Btn_ShowCardUpTip(); }, {160, 88}, "Btn_Show升级")));
}

// The numbers are typed into the text, not read from the rules: ten rounds, heroes in rounds 1, 2,
// 3, 5 and 7, 10 coins a round, a giant at 5 hearts or fewer. A change of rules has to be repeated
// here.
constexpr const char* kHelp = "天梯对战共十轮, 每轮先逛商店再开战, 输掉一轮会失去红心。\n"
                              "第1、2、3、5、7轮可以选择一名新英雄, 每轮开始得到10金币, 没花完的金币留到下一轮。\n"
                              "一方只剩5颗红心或更少时, 铁巨人或石巨人会来帮它守塔; 巨人倒下后就是基地之战。\n"
                              "第十轮是最终决战, 双方的基地都会上场。";
// Shown twice, as the last page of the guide and as a dialog of its own. By its rule a level 3
// card takes nine of level 1: three merges of three, then one more.
constexpr const char* kUpgradeHelp = "仓库里凑齐三张同名同级的技能会自动合成为高一级的技能。\n"
                                     "如果三张技能分散在仓库和英雄身上, 点击其中一张, 再点「升级」即可。\n"
                                     "技能最高3级; 有些技能最高只有2级。";

// The shop component comes first, because the builders below take it by reference. The overlays
// come before the dialogs, which are placed on the canvas that addShopOverlays returns.
void buildShopScene(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas_商店");
    auto& shop = canvas.add<ShopManageV0>();
    shop.baseCard = std::string(kCardTemplatePath);
    shop.Canvas_商店 = Ref<GameObject>(&canvas);
    // Placed before the rest of the canvas so that it lies behind it, and stretched without regard
    // to its proportions to leave no bare edge.
    scene.place(canvas, Anchor::Stretch, {0, 0}, picture("0UI/UI/Battlefield/ground", {0, 0}, "bg"))
        .get<Image>()
        ->preserveAspect = false;
    // The bar ends 8 + 136 = 144 below the top edge; the offers start at 160, so a higher bar
    // would have to push them down.
    addMatchBar(scene, canvas);
    addOffers(scene, canvas, shop, -160);
    addHeroPanels(scene, canvas, shop, -84);
    addStorage(scene, canvas, shop, "技能仓库 (最多10个)", 1);
    addLadderButtons(scene, canvas, shop);

    GameObject& overlay = addShopOverlays(scene, shop);
    // The way out stays on screen during the hero choice too, above its veil and below the pop-ups.
    GameObject& exit = scene.canvas("exitCanvas", kHeroChoiceOrder + 1);
    scene.place(exit, Anchor::TopLeft, {24, -24}, backButton(scene, "1Menu"));
    // The dialogs are built hidden; these Refs are how the shop opens them.
    shop.Panel_商店教程 =
        Ref<GameObject>(&placeTextDialog(scene, overlay, "Panel_商店教程", "商店教程", kShopTutorial));
    // The page list is a temporary that ends with this call, but the texts it points to are
    // constants that last as long as the program.
    shop.Panel_游戏说明 = Ref<GameObject>(
        &placePagedDialog(scene, overlay, "Panel_游戏说明", "游戏说明", {kHelp, kShopTutorial, kUpgradeHelp}));
    shop.Panel_升级与说明 =
        Ref<GameObject>(&placeTextDialog(scene, overlay, "Panel_升级与说明", "技能升级", kUpgradeHelp));
}

// Initialised at start-up with the scene's name, its orientation and the builder. buildShopScene
// is handed over here, not called.
const SceneEntry kShopScene{std::string(ShopManageV0::kSceneName), Orientation::Landscape, buildShopScene};

} // namespace
} // namespace zorvak
