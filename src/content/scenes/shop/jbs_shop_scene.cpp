// "3Shop_JBS": the shop before each tournament round, across the screen. The round's title at the top left; the
// offers with the coins and the refresh button along the top, all in the offer area that closes after round 10; the
// five hero panels; a storage box of two rows, since buying here knows no limit; the fight button. The hero choice
// opens over it in its rounds. No way back out: a tournament ends in its ranking.

#include "content/builder/scene_builder.h"
#include "content/scenes/shop/shop_layout.h"
#include "content/scenes/shop/shop_templates.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/versus/tournament/scene_jbs_shop.h"

#include <string>

namespace zorvak {
namespace {

constexpr int kStorageRows = 2;

void buildJbsShop(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas_商店");
    auto& shop = canvas.add<Scene_JBSShop>();
    shop.baseCard = std::string(kCardTemplatePath);
    shop.Canvas_商店 = Ref<GameObject>(&canvas);
    scene.place(canvas, Anchor::Stretch, {0, 0}, picture("maps/versus/密林/ground", {0, 0}, "bg"))
        .get<Image>()
        ->preserveAspect = false;
    GameObject& plate =
        scene.place(canvas, Anchor::TopLeft, {24, -24}, panel(theme::picture::kWood, {360, 112}, "roundPlate"));
    shop.Text_RoundNo = labelSink(scene.place(
        plate, Anchor::Center, {0, 0},
        text("", {320, 72},
             {.size = theme::text::kTitle, .color = theme::color::kGold, .bold = true, .outlined = true, .wrap = false},
             "Text_RoundNo")));
    GameObject& offers = scene.place(canvas, Anchor::Stretch, {0, 0}, Widget([](GameObject& parent) -> GameObject& {
                                         GameObject& made = world().createObject("Panel_Shop", &parent);
                                         RectTransform& rect = rectTransformOf(made);
                                         rect.setAnchors({0, 0}, {1, 1});
                                         rect.setSizeDelta({0, 0});
                                         return made;
                                     }));
    shop.Panel_Shop = Ref<GameObject>(&offers);
    addOffers(scene, offers, shop, -24);
    // In the middle of the emptied offer area, below the top hint that announces the closing.
    GameObject& closed =
        scene.place(canvas, Anchor::Top, {0, -248}, panel(theme::picture::kOverlay, {960, 96}, "shopClosedNote"));
    scene.place(closed, Anchor::Center, {0, 0},
                text("十轮已过, 商店关闭: 还可以整理、合成和融合技能", {920, 56},
                     {.color = theme::color::kLight, .wrap = false, .bestFit = true}));
    closed.setActive(false);
    shop.shopClosedNote = Ref<GameObject>(&closed);
    addHeroPanels(scene, canvas, shop, 52);
    addStorage(scene, canvas, shop, "技能仓库", kStorageRows);
    addShopButtons(scene, canvas, shop, [&shop] { shop.Btn_GoFight(); });
    addShopOverlays(scene, shop);
}

const SceneEntry kJbsShopScene{std::string(Scene_JBSShop::kSceneName), Orientation::Landscape, buildJbsShop};

} // namespace
} // namespace zorvak
