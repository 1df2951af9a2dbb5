// The lottery of the older menu: the host 鬼面具 beside the arena, who opens the bet panel when pressed, the
// container the arena's fights are built around, and the bet panel with its green, red and cash-out buttons.

#include "content/scenes/menu/menu_views.h"
#include "content/units/unit_figure.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/menu/lottery/cai_piao.h"
#include "game/menu/lottery/menu_click_handler.h"
#include "game/menu/older/scenes_start_menu.h"
#include "game/units/common/box_collider.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr int kBetCanvasOrder = 6;
constexpr const char* kHostFigure = "Hero_GuiMianJu";
constexpr glm::vec3 kHostPlace{-8.2f, -1.2f, 0};
constexpr float kHostScale = 1.4f / SpriteRenderer::kPixelsPerUnit;
constexpr glm::vec2 kBetPanelSize{880, 560};
constexpr glm::vec2 kBetButton{256, 104};

} // namespace

GameObject& addLotteryHost(SceneBuilder& scene)
{
    GameObject& host = scene.object("Hero_鬼面具");
    host.transform().setPosition(kHostPlace);
    // At scale -1 the figure looks right, over the arena.
    host.transform().setLocalScale({-kHostScale, kHostScale, 1});
    auto& renderer = host.add<SkeletonRenderer>();
    renderer.setFigure(unitFigure(kHostFigure));
    wearUnitFigure(renderer.player(), kHostFigure);
    renderer.player().state().setAnimation(0, skeleton::motion::kIdle, true);
    renderer.sortingOrder = static_cast<int>(-kHostPlace.y * 100);
    host.add<BoxCollider>(glm::vec2{1.4f, 2.0f}, glm::vec2{0, 1.0f});
    host.add<MenuClickHandler>();
    return host;
}

void addLottery(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    menu.Hero_鬼面具 = addLotteryHost(scene);
    // A sign at the host's feet tells a new player what pressing the host does; it takes no presses itself.
    GameObject& sign =
        scene.place(canvas, Anchor::BottomLeft, {24, 316}, panel(theme::picture::kWood, {232, 64}, "sign_bet"));
    sign.get<Image>()->raycastTarget = false;
    GameObject& words = scene.place(
        sign, Anchor::Stretch, {12, 8},
        text("点我押一把", {208, 48}, {.size = theme::text::kSmall, .color = theme::color::kGold, .bold = true}));
    words.get<Label>()->raycastTarget = false;
    auto& lottery = canvas.add<CaiPiao>();
    lottery.heroList = scene.object("heroList");
    lottery.Btn_List = menu.btnList;
    // Under the arena, clear of the fight and its numbers: which side the running bet backs.
    GameObject& note =
        scene.place(canvas, Anchor::Bottom, {-200, 32}, panel(theme::picture::kWood, {560, 72}, "betNote"));
    note.get<Image>()->raycastTarget = false;
    GameObject& noteText =
        scene.place(note, Anchor::Stretch, {16, 8},
                    text("", {528, 56}, {.color = theme::color::kGold, .bold = true, .wrap = false, .bestFit = true},
                         "text_betNote"));
    noteText.get<Label>()->raycastTarget = false;
    lottery.text_betNote = labelSinkOf(noteText);
    lottery.betNote = note;
    note.setActive(false);

    GameObject& betCanvas = scene.canvas("Canvas_CaiPiao", kBetCanvasOrder);
    GameObject& veil = scene.place(betCanvas, Anchor::Stretch, {0, 0}, shade("canvas_CaiPiao"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kBetPanelSize));
    GameObject& ribbon = scene.place(sheet, Anchor::Top, {0, 56}, panel(theme::picture::kRibbon, {560, 128}, "ribbon"));
    lottery.text_title =
        labelSinkOf(scene.place(ribbon, Anchor::Stretch, {80, 28}, title("", {400, 72}, "text_title")));
    lottery.text_content = labelSinkOf(scene.place(
        sheet, Anchor::Center, {0, 64},
        text("", {kBetPanelSize.x - 128, 160}, {.size = theme::text::kButton, .bestFit = true}, "text_content")));
    scene.place(sheet, Anchor::Center, {0, -48},
                text("猜中哪边获胜，奖池翻倍；猜错奖池清零", {kBetPanelSize.x - 128, 40},
                     {.size = theme::text::kSmall, .color = theme::color::kMuted}));
    Ref<CaiPiao> handle = &lottery;
    scene.place(sheet, Anchor::BottomLeft, {48, 48},
                button(
                    "押左边 绿方", ButtonRole::Other, [handle] { handle->Btn_BuyGreen(); }, kBetButton, "btn_green"));
    scene.place(sheet, Anchor::BottomRight, {-48, 48},
                button(
                    "押右边 红方", ButtonRole::Danger, [handle] { handle->Btn_BuyRed(); }, kBetButton, "btn_red"));
    scene.place(sheet, Anchor::Bottom, {0, 48},
                button(
                    "收手", ButtonRole::Neutral, [handle] { handle->Btn_Back(); }, {224, 104}, "btn_back"));
    lottery.canvas_CaiPiao = veil;
    veil.setActive(false);
}

} // namespace zorvak
