// The coloured dice of the older menu: the button beside the name line that the menu shows to players with more
// than three ladder matches, and the panel with the throw before (watch an ad to throw) and after (the number and
// its gold).

#include "content/scenes/menu/menu_views.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/menu/lottery/menu_ad.h"
#include "game/menu/older/scenes_start_menu.h"

namespace zorvak {
namespace {

constexpr int kDiceCanvasOrder = 7;
constexpr glm::vec2 kPanelSize{800, 600};

std::function<void(std::string_view)> richSink(GameObject& object)
{
    // The game writes these texts itself, with colour tags.
    object.get<Label>()->rich = true;
    return labelSinkOf(object);
}

} // namespace

void addDicePanel(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu)
{
    auto& ad = canvas.add<MenuAD>();
    GameObject& diceCanvas = scene.canvas("Canvas_Dice", kDiceCanvasOrder);
    GameObject& veil = scene.place(diceCanvas, Anchor::Stretch, {0, 0}, shade("panel_MenuAD"));
    auto& dice = veil.add<MenuADPanel>();
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kPanelSize));
    scene.place(sheet, Anchor::Top, {0, -40}, text("彩色骰子", {480, 64}, {.size = theme::text::kTitle, .bold = true}));
    scene.place(sheet, Anchor::Top, {0, -128}, picture("menu/dice", {160, 160}, "image_dice"));

    GameObject& before = scene.place(sheet, Anchor::Center, {0, -120}, menuGroup("obj_投掷前", {kPanelSize.x, 280}));
    scene.place(before, Anchor::Top, {0, 0},
                text("看一段视频，掷一次彩色骰子：\n36到88金币，掷到幸运数字88再送188！", {680, 120}));
    Ref<MenuAD> watcher = &ad;
    dice.btn_彩色筛子 = scene.place(before, Anchor::Bottom, {0, 0},
                                    primaryButton("看视频掷骰子", [watcher] { watcher->Btn_ShowAD(); }, {360, 104}));
    dice.obj_投掷前 = before;

    GameObject& after = scene.place(sheet, Anchor::Center, {0, -120}, menuGroup("obj_投掷后", {kPanelSize.x, 280}));
    dice.text_投掷结果 = richSink(scene.place(
        after, Anchor::Top, {0, 0},
        text("", {680, 72}, {.size = theme::text::kTitle, .bold = true, .outlined = true}, "text_投掷结果")));
    dice.text_奖励 = richSink(scene.place(after, Anchor::Top, {0, -80}, text("", {680, 150}, {}, "text_奖励")));
    dice.obj_投掷后 = after;
    after.setActive(false);

    Ref<GameObject> shown = &veil;
    scene.place(after, Anchor::Bottom, {0, 0}, primaryButton("收下", [shown] { shown->setActive(false); }, {288, 104}));
    scene.place(sheet, Anchor::TopRight, {16, 16},
                roundButton(
                    theme::picture::kClose, [shown] { shown->setActive(false); }, "btn_closeDice"));
    veil.setActive(false);

    Ref<MenuADPanel> panel = &dice;
    // Under the gold it pays into, clear of the title.
    GameObject& opener = scene.place(canvas, Anchor::TopLeft, {48, -200},
                                     roundButton(
                                         "menu/dice",
                                         [shown, panel] {
                                             // The panel's behaviour starts with its first showing.
                                             shown->setActive(true);
                                             if (panel)
                                                 panel->Pub_ShowPanel();
                                         },
                                         "obj_彩色骰子"));
    menu.obj_彩色骰子 = opener;
    opener.setActive(false);
}

} // namespace zorvak
