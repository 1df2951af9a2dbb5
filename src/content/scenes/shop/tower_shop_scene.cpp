// "3TowerShop": the shop before each tower floor, across the screen. It opens on the choice of the floor's opponent:
// two stored line-ups side by side, each with its challenge button (floor 5 skips it). Then the shop: the floor's
// title with the opponent button along the top, the offers with the coins and the refresh button, the five hero
// panels, the storage box and the fight button, over the picture of the coming map. No way back out: a climb ends in
// its fights.

#include "content/battlefield/fight_panels.h"
#include "content/builder/scene_builder.h"
#include "content/scenes/shop/shop_layout.h"
#include "content/scenes/shop/shop_panels.h"
#include "content/scenes/shop/shop_templates.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/units/view/panel_start_info.h"
#include "game/versus/tower/scene_tower_shop.h"

#include <string>

namespace zorvak {
namespace {

using theme::ButtonRole;

// Order of the opponent choice, which has to cover the shop: Canvas_商店 is made without an order
// and takes the builder's default.
constexpr int kChoiceOrder = 15;

// The five floors and the 10 coins are written out as words. Nothing ties them to the game's
// rules, so a change there has to be repeated in this text by hand.
constexpr const char* kTowerHelp = "高塔共五层, 每层开战前先选一名对手, 再逛商店。\n"
                                   "英雄、技能、仓库和金币都从天梯对战带过来, 每层开始得到10金币。\n"
                                   "赢下一层就登上下一层, 输掉一层攀登就结束; 第五层的对手是塔主。";

/// A stored line-up: the player's name, then a row for each unit.
Panel_StartInfo& placePreview(SceneBuilder& scene, GameObject& parent, glm::vec2 offset, const std::string& name)
{
    // The offset goes to a holder of zero size, and the panel then sits at {0, 0} inside it. The
    // panel's own position therefore stays zero wherever the pair stands: the two choices at x
    // -360 and 360 differ in their holders alone.
    GameObject& holder = scene.place(parent, Anchor::Center, offset, Widget([name](GameObject& under) -> GameObject& {
                                         GameObject& made = world().createObject(name + "Place", &under);
                                         rectTransformOf(made).setSizeDelta({0, 0});
                                         return made;
                                     }));
    GameObject& made = scene.place(holder, Anchor::Center, {0, 0}, startInfoPanel(name));
    // Callers keep a reference to the component, so startInfoPanel has to put Panel_StartInfo on
    // the object it returns and not on a child.
    return *made.get<Panel_StartInfo>();
}

// Fills a canvas of its own and hands it to the controller, so the whole choice can be switched
// off in one step. It is built visible.
void addChoice(SceneBuilder& scene, Scene_TowerShop& shop)
{
    GameObject& canvas = scene.canvas("Canvas_chooseOppo", kChoiceOrder);
    shop.Canvas_chooseOppo = Ref<GameObject>(&canvas);
    placeArenaBackdrop(scene, canvas);
    // Placed after the backdrop and before the panels, so it dims the picture but not the
    // line-ups.
    scene.place(canvas, Anchor::Stretch, {0, 0}, shade("veil"));
    scene.place(canvas, Anchor::Top, {0, -24}, panel(theme::picture::kWood, {880, 112}, "heading"));
    // Looked up by the name given to the panel just above; renaming one without the other breaks
    // the lookup.
    scene.place(*canvas.find("heading"), Anchor::Center, {0, 0}, title("选择本层的对手", {800, 72}));
    shop.Panel_选择对手1 = Ref<Panel_StartInfo>(&placePreview(scene, canvas, {-360, -16}, "Panel_选择对手1"));
    shop.Panel_选择对手2 = Ref<Panel_StartInfo>(&placePreview(scene, canvas, {360, -16}, "Panel_选择对手2"));
    // The index pairs a button with the preview over it: 0 stands at x -360 under Panel_选择对手1, 1
    // at x 360 under Panel_选择对手2. Btn_ChooseOppo receives that same index, so the previews and the
    // buttons must keep one order.
    for (int index = 0; index < 2; ++index)
        scene.place(canvas, Anchor::Bottom, {index == 0 ? -360.0f : 360.0f, 24},
                    primaryButton("挑战TA", [&shop, index] { shop.Btn_ChooseOppo(index); }, {320, 104}));
    // This veil is part of the screen and stays on, unlike the shade of the opponent dialog, which
    // is switched off once built.
    canvas.find("veil")->setActive(true);
}

void addTitleBar(SceneBuilder& scene, GameObject& canvas, Scene_TowerShop& shop, GameObject& opponent)
{
    GameObject& bar = scene.place(canvas, Anchor::Top, {0, -8}, panel(theme::picture::kWood, {1040, 136}, "titleBar"));
    shop.Text_Title = labelSink(scene.place(bar, Anchor::Left, {40, 0},
                                            text("", {560, 72},
                                                 {.size = theme::text::kTitle,
                                                  .color = theme::color::kGold,
                                                  .bold = true,
                                                  .outlined = true,
                                                  .alignment = Alignment::Left,
                                                  .wrap = false},
                                                 "Text_Title")));
    // The click handler runs long after this function has returned, so it carries its own Ref by
    // value.
    Ref<GameObject> shown(&opponent);
    scene.place(bar, Anchor::Right, {-32, 0},
                button(
                    "对手阵容", ButtonRole::Other,
                    [&shop, shown] {
                        // The controller goes first, then the veil is switched on here, so the
                        // dialog opens whether or not Btn_ShowOppo shows anything itself.
                        shop.Btn_ShowOppo();
                        shown->setActive(true);
                    },
                    {240, 88}, "btn_对手"));
}

// Returns the veil and not the line-up panel: the title bar's button has to switch on the whole
// dialog, shade and close button included. The controller gets the line-up inside it.
GameObject& placeOpponentDialog(SceneBuilder& scene, GameObject& overlay, Scene_TowerShop& shop)
{
    GameObject& veil = scene.place(overlay, Anchor::Stretch, {0, 0}, shade("Panel_对手Info"));
    shop.Panel_对手Info = Ref<Panel_StartInfo>(&placePreview(scene, veil, {0, 64}, "lineUp"));
    Ref<GameObject> shown(&veil);
    scene.place(veil, Anchor::Bottom, {0, 24},
                primaryButton("知道了", [shown] { shown->setActive(false); }, {288, 96}));
    veil.setActive(false);
    return veil;
}

// The canvas and its controller come first, because the later steps store handles in the
// controller and their buttons call it by reference.
void buildTowerShop(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas_商店");
    auto& shop = canvas.add<Scene_TowerShop>();
    shop.baseCard = std::string(kCardTemplatePath);
    shop.Canvas_商店 = Ref<GameObject>(&canvas);
    // The picture has no size of its own; the Stretch anchor makes it cover the canvas. With the
    // aspect ratio released below, it fills any screen shape without bare edges.
    GameObject& back = scene.place(canvas, Anchor::Stretch, {0, 0}, picture("maps/versus/石林/ground", {0, 0}, "bg"));
    back.get<Image>()->preserveAspect = false;
    shop.bg = Ref<Image>(back.get<Image>());
    addOffers(scene, canvas, shop, -160);
    addHeroPanels(scene, canvas, shop, -84);
    // The 10 in the heading is plain text and sets no limit.
    addStorage(scene, canvas, shop, "技能仓库 (最多10个)", 1);
    addShopButtons(scene, canvas, shop, [&shop] { shop.Btn_GoFight(); });
    scene.place(canvas, Anchor::TopRight, {-24, -24},
                button(
                    "说明", ButtonRole::Other, [&shop] { shop.Btn_ShopHelp(); }, {160, 88}, "btn_help"));

    // The overlay has to exist before the title bar, since the opponent dialog that the bar's
    // button opens hangs under it.
    GameObject& overlay = addShopOverlays(scene, shop, false);
    addTitleBar(scene, canvas, shop, placeOpponentDialog(scene, overlay, shop));
    shop.Panel_商店教程 =
        Ref<GameObject>(&placeTextDialog(scene, overlay, "Panel_商店教程", "商店教程", kShopTutorial));
    // The second page is the same text that Panel_商店教程 shows, so an edit of kShopTutorial changes
    // both dialogs.
    shop.Panel_游戏说明 =
        Ref<GameObject>(&placePagedDialog(scene, overlay, "Panel_游戏说明", "高塔说明", {kTowerHelp, kShopTutorial}));
    addChoice(scene, shop);
}

// buildTowerShop is local to this unit, so this entry is what makes it reachable, under the
// controller's scene name.
const SceneEntry kTowerShopScene{std::string(Scene_TowerShop::kSceneName), Orientation::Landscape, buildTowerShop};

} // namespace
} // namespace zorvak
