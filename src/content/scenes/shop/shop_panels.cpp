/*
 * Builds the pop-ups, strips and backdrops of a card shop from scene widgets and ties them to the
 * game components that drive them. Each builder places its objects under the canvas it is given;
 * where a component drives the result, the builder adds that component and hands it Refs to the
 * labels, images and buttons it works with. The dialogs hang under a full-canvas shade, so one
 * active flag shows or hides shade, sheet and contents together. Button callbacks outlive the
 * builders, so they capture Refs by value, or references to components that live in the same
 * object tree as the button.
 */
#include "content/scenes/shop/shop_panels.h"

#include "content/builder/scene_builder.h"
#include "content/scenes/shop/shop_templates.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/shop/card/card_shop.h"
#include "game/shop/card/info_panel.h"
#include "game/shop/common/panel_choose_hero.h"
#include "game/shop/common/panel_image_list.h"
#include "game/shop/common/panel_tujian_skill_show.h"
#include "game/shop/common/shop_tip.h"
#include "game/shop/fusion/recipe_widgets.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

// The action row of the info panel, 632 wide, has to fit into these 720.
constexpr glm::vec2 kInfoSize{720, 500};
constexpr glm::vec2 kTableSize{1360, 1024};
// 744 for a level's well plus 48 at either side makes the 840.
constexpr glm::vec2 kDetailSize{840, 776};
constexpr glm::vec2 kHeroCard{360, 600};
// Three hero cards of 360 and two gaps of 32 take 1144 of the 1240, which leaves 48 at either
// side. A wider card needs a wider sheet.
constexpr glm::vec2 kChoiceSheet{1240, 800};
constexpr std::string_view kArenaBackdrop = "UI/findbattle_bg/0";

// Both looks are shared by several pop-ups; one that needs another colour changes a copy, as
// placeInfoPanel does.
const TextLook kHeading{.size = theme::text::kTitle, .bold = true, .wrap = false, .bestFit = true};
const TextLook kBody{.size = theme::text::kBody, .alignment = Alignment::TopLeft, .bestFit = true};

// Expects an object that carries a Label itself, as those placed from a text() widget do. The
// result is not checked, and several callers use it at once to set `rich`.
Ref<Label> labelOf(GameObject& object)
{
    return Ref<Label>(object.get<Label>());
}

// The offset is negative on both axes because it runs inwards from the top right corner. `close`
// is stored in the button, so whatever it captures must live as long as the button does.
GameObject& closeButton(SceneBuilder& scene, GameObject& sheet, std::function<void()> close)
{
    return scene.place(sheet, Anchor::TopRight, {-8, -8},
                       roundButton(theme::picture::kClose, std::move(close), "btn_close"));
}

} // namespace

// InfoPanel sits on a holder above the shade, not on the shade as the recipe table's component
// does. Turning off `curPanel` therefore hides the pop-up but leaves the component's own object
// active.
void placeInfoPanel(SceneBuilder& scene, GameObject& canvas)
{
    // A bare object that draws nothing; it is there to carry the component and to give the shade a
    // parent as large as the canvas.
    GameObject& holder = scene.place(canvas, Anchor::Stretch, {0, 0}, Widget([](GameObject& parent) -> GameObject& {
                                         return world().createObject("InfoPanel", &parent);
                                     }));
    auto& info = holder.add<InfoPanel>();
    GameObject& veil = scene.place(holder, Anchor::Stretch, {0, 0}, shade("panel_info"));
    // The card's title and text carry the rules' level and keyword colours: they stand in a well.
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, well(kInfoSize, "panel"));
    info.curPanel = Ref<GameObject>(&veil);
    // The shared looks are dark-on-parchment defaults for other dialogs, so the light colour goes
    // into local copies.
    TextLook heading = kHeading;
    heading.color = theme::color::kLight;
    TextLook body = kBody;
    body.color = theme::color::kLight;
    info.text_title = labelOf(scene.place(sheet, Anchor::Top, {0, -40}, text("", {560, 64}, heading, "text_title")));
    info.text_title->rich = true;
    GameObject& content = scene.place(sheet, Anchor::Center, {0, 24}, text("", {640, 200}, body, "text_content"));
    content.get<Label>()->rich = true;
    info.text_content = labelOf(content);
    // One row per button: its look, the InfoPanel method it calls and the InfoPanel field that
    // receives its Ref. A new action needs a `void()` method, a Ref<GameObject> field and an entry
    // in the table below.
    struct Action {
        const char* caption;
        ButtonRole role;
        void (InfoPanel::*press)();
        Ref<GameObject> InfoPanel::*slot;
        const char* name;
    };
    const Action actions[] = {
        {"升级", ButtonRole::Main, &InfoPanel::Btn_Up, &InfoPanel::btn_up, "btn_up"},
        {"融合", ButtonRole::Main, &InfoPanel::Btn_RongHe, &InfoPanel::btn_ronghe, "btn_ronghe"},
        {"配方", ButtonRole::Other, &InfoPanel::Btn_ShowRHTable, &InfoPanel::btn_showRHTable, "btn_showRHTable"},
        {"详情", ButtonRole::Other, &InfoPanel::Btn_ShowSkillInfo, &InfoPanel::btn_showSkillInfo, "btn_showSkillInfo"},
        {"销毁", ButtonRole::Danger, &InfoPanel::Btn_Del, &InfoPanel::btn_del, "btn_del"},
    };
    GameObject& row = scene.place(sheet, Anchor::Bottom, {0, 40}, Widget([](GameObject& parent) -> GameObject& {
                                      GameObject& made = world().createObject("buttons", &parent);
                                      // Five buttons of 120 and four gaps of 8 make 632. A sixth
                                      // would need 760, more than the panel's 720, so the count
                                      // here and the table above have to change together.
                                      rectTransformOf(made).setSizeDelta({5 * 120 + 4 * 8.0f, 80});
                                      auto& layout = made.add<RowLayout>();
                                      layout.spacing = 8;
                                      layout.childAlignment = Alignment::Center;
                                      return made;
                                  }));
    for (const Action& action : actions) {
        // All buttons are placed at the same spot; RowLayout spreads them. `press` is copied into
        // the callback because `action` belongs to a local array that is gone once this function
        // returns, while `info` lives on with the holder.
        GameObject& made = scene.place(row, Anchor::Left, {0, 0},
                                       button(
                                           action.caption, action.role,
                                           [&info, press = action.press] { (info.*press)(); }, {120, 80}, action.name));
        // Reads as info.*(action.slot): the entry names the field, and the Ref is written into
        // that field of this InfoPanel.
        info.*action.slot = Ref<GameObject>(&made);
    }
    closeButton(scene, sheet, [&info] { info.closePanel(); });
}

// Makes the frame but no recipe rows: the component gets the list object and the paths of two row
// templates, and the shop gets a Ref to the component.
void placeRecipeTable(SceneBuilder& scene, GameObject& canvas, CardShop& shop)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("Panel_融合表"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kTableSize));
    scene.place(sheet, Anchor::Top, {0, -40}, text("融合配方", {480, 64}, kHeading));
    scene.place(sheet, Anchor::Top, {0, -96},
                text("配方里的2级技能在同一个英雄身上或都在仓库里时, 点击技能再点「融合」", {1100, 40},
                     {.size = theme::text::kSmall, .color = theme::color::kMuted}));
    // Two columns of 600 and a gap of 12 take 1212 of the 1296, and the top alignment centres
    // them. The list starts 144 below the sheet's top and is 864 high, so it ends 16 above the
    // lower edge of the 1024.
    GameObject& list = scene.place(sheet, Anchor::Top, {0, -144}, Widget([](GameObject& parent) -> GameObject& {
                                       GameObject& made = world().createObject("itemList", &parent);
                                       rectTransformOf(made).setSizeDelta({1296, 864});
                                       auto& grid = made.add<GridLayout>();
                                       grid.cellSize = {600, kRecipeRowHeight};
                                       grid.spacing = {12, 12};
                                       grid.columns = 2;
                                       grid.childAlignment = Alignment::Top;
                                       return made;
                                   }));
    auto& table = veil.add<Ma_Panel_RongHeBiao>();
    table.itemList = Ref<GameObject>(&list);
    table.perfRHTableItem = std::string(kRecipeRowPath);
    table.perfRHTableItem3Skill = std::string(kRecipeRow3Path);
    shop.Panel_融合表 = Ref<Ma_Panel_RongHeBiao>(&table);
    // The callback copies this Ref, since the local one ends with the function. Closing turns the
    // shade off and destroys nothing, so the shop's Ref to the table stays usable.
    Ref<GameObject> shown(&veil);
    closeButton(scene, sheet, [shown] { shown->setActive(false); });
    veil.setActive(false);
}

void placeSkillDetail(SceneBuilder& scene, GameObject& canvas, CardShop& shop)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("Panel_技能详情"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kDetailSize));
    auto& detail = veil.add<Panel_TuJianSkillShow>();
    detail.image_icon =
        Ref<Image>(scene.place(sheet, Anchor::TopLeft, {48, -40}, picture("", {128, 128}, "icon")).get<Image>());
    detail.text_name = labelOf(scene.place(
        sheet, Anchor::TopLeft, {200, -72},
        text("", {560, 64}, {.size = theme::text::kTitle, .bold = true, .alignment = Alignment::Left, .bestFit = true},
             "text_name")));
    const TextLook level{
        .size = theme::text::kBody, .color = theme::color::kLight, .alignment = Alignment::Left, .bestFit = true};
    // Gathered in an array so that one loop can build the three lines; the panel keeps them in
    // three separate fields, assigned after the loop.
    Ref<Label> InfoLabels[3];
    // The lines start at 200, 376 and 552 below the sheet's top. Each is 168 high, which leaves
    // gaps of 8, and the last ends at 720 of 776.
    for (int i = 0; i < 3; ++i) {
        // A level's text runs to four lines at the body size: its box holds them.
        GameObject& line = scene.place(sheet, Anchor::TopLeft, {48, -200 - static_cast<float>(i) * 176},
                                       well({744, 168}, "lv" + std::to_string(i + 1)));
        InfoLabels[i] = labelOf(scene.place(line, Anchor::Center, {0, 0}, text("", {700, 148}, level, "text")));
        InfoLabels[i]->rich = true;
    }
    detail.text_lv1 = InfoLabels[0];
    detail.text_lv2 = InfoLabels[1];
    detail.text_lv3 = InfoLabels[2];
    shop.Panel_技能详情 = Ref<Panel_TuJianSkillShow>(&detail);
    // Closes through the component's own method, unlike the recipe table, whose button turns its
    // shade off directly.
    closeButton(scene, sheet, [&detail] { detail.Btn_ClickClose(); });
    veil.setActive(false);
}

// ShopTip goes on the canvas and merely refers to the strip, so turning the strip off does not
// turn off the component. Each call adds another ShopTip to the canvas.
ShopTip& placeTipStrip(SceneBuilder& scene, GameObject& canvas)
{
    GameObject& strip =
        scene.place(canvas, Anchor::Bottom, {-200, 232}, panel(theme::picture::kOverlay, {1040, 72}, "tipPanel"));
    // The strip lies over the shop's screen; as a raycast target its picture would catch presses
    // meant for what is beneath.
    strip.get<Image>()->raycastTarget = false;
    auto& tip = canvas.add<ShopTip>();
    tip.tipPanel = Ref<GameObject>(&strip);
    tip.text = labelOf(
        scene.place(strip, Anchor::Center, {0, 0},
                    text("", {1000, 56}, {.color = theme::color::kLight, .bold = true, .wrap = false, .bestFit = true},
                         "text_tip")));
    tip.text->rich = true;
    return tip;
}

void placeArenaBackdrop(SceneBuilder& scene, GameObject& canvas)
{
    GameObject& backdrop =
        scene.place(canvas, Anchor::Stretch, {0, 0}, picture(std::string(kArenaBackdrop), {0, 0}, "backdrop"));
    // Without this the picture would keep its proportions and could leave bare edges on a canvas
    // of another shape.
    backdrop.get<Image>()->preserveAspect = false;
    backdrop.get<Image>()->raycastTarget = false;
}

// Places backdrop, shade and sheet from back to front, then fills one HeroCard slot per card. It
// does not hide anything: showing the choice is up to the owner of the canvas.
PanelChooseHero& placeHeroChoice(SceneBuilder& scene, GameObject& canvas, const std::function<void(int)>& pick)
{
    placeArenaBackdrop(scene, canvas);
    scene.place(canvas, Anchor::Stretch, {0, 0}, shade("veil"));
    GameObject& sheet =
        scene.place(canvas, Anchor::Center, {0, 0}, panel(theme::picture::kWood, kChoiceSheet, "panel_HeroChoose"));
    scene.place(sheet, Anchor::Top, {0, -48}, title("选择一名英雄加入队伍", {720, 64}));
    auto& choice = sheet.add<PanelChooseHero>();
    for (int i = 0; i < PanelChooseHero::kCards; ++i) {
        // The 1 is the middle index of three cards: i = 0, 1, 2 gives x = -392, 0, 392. Another
        // kCards would need another middle.
        const float x = (static_cast<float>(i) - 1) * (kHeroCard.x + 32);
        GameObject& card = scene.place(sheet, Anchor::Center, {x, -40},
                                       panel(theme::picture::kParchment, kHeroCard, "hero_" + std::to_string(i)));
        // A reference into the component's own array, so the Refs set below land there.
        // `heroPanels` must already hold kCards entries; the same index goes to `pick`.
        PanelChooseHero::HeroCard& slot = choice.heroPanels[static_cast<std::size_t>(i)];
        slot.root = Ref<GameObject>(&card);
        // Measured from the card's top: portrait 32 to 208, name 224 to 280, tag to 320, stats 324
        // to 396, skills 400 to 440. The button takes 480 to 568 of the 600.
        slot.portrait =
            Ref<Image>(scene.place(card, Anchor::Top, {0, -32}, picture("", {176, 176}, "portrait")).get<Image>());
        slot.IconNew = Ref<GameObject>(
            &scene.place(card, Anchor::TopRight, {-24, -24}, picture("ui/badge_new", {64, 64}, "IconNew")));
        slot.text_HeroName = labelOf(scene.place(
            card, Anchor::Top, {0, -224},
            text("", {320, 56}, {.size = theme::text::kTitle, .bold = true, .bestFit = true}, "text_HeroName")));
        slot.text_heroTag = labelOf(scene.place(
            card, Anchor::Top, {0, -280},
            text("", {320, 40}, {.size = theme::text::kSmall, .color = theme::color::kMuted}, "text_heroTag")));
        slot.text_stats =
            labelOf(scene.place(card, Anchor::Top, {0, -324},
                                text("", {320, 72}, {.size = theme::text::kSmall, .bestFit = true}, "text_stats")));
        const TextLook skills{
            .size = theme::text::kSmall, .color = theme::color::kInkBlue, .bold = true, .wrap = false, .bestFit = true};
        slot.text_skills =
            labelOf(scene.place(card, Anchor::Top, {0, -400}, text("", {320, 40}, skills, "text_skills")));
        // `pick` and `i` are copied, because the button outlives both the loop and the caller's
        // function object. An empty `pick` would throw when the button is pressed.
        scene.place(
            card, Anchor::Bottom, {0, 32},
            button(
                "选择", ButtonRole::Main, [pick, i] { pick(i); }, {240, 88}, "btn_choose_" + std::to_string(i)));
    }
    return choice;
}

// Returns the shade, not the sheet, so that the caller's setActive(true) brings up the whole
// dialog.
GameObject& placeTextDialog(SceneBuilder& scene, GameObject& canvas, const char* name, const char* heading,
                            const char* body)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {1120, 720}));
    scene.place(sheet, Anchor::Top, {0, -48}, text(heading, {800, 64}, kHeading));
    // The body box runs from 152 to 584 below the sheet's top, and the button starts at 584: a
    // taller box or button would overlap the other.
    scene.place(sheet, Anchor::Center, {0, -8}, text(body, {1000, 432}, kBody, "text_body"));
    Ref<GameObject> shown(&veil);
    scene.place(sheet, Anchor::Bottom, {0, 40},
                primaryButton("知道了", [shown] { shown->setActive(false); }, {288, 96}));
    veil.setActive(false);
    return veil;
}

GameObject& placePagedDialog(SceneBuilder& scene, GameObject& canvas, const char* name, const char* heading,
                             const std::vector<const char*>& pages)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {1120, 720}));
    scene.place(sheet, Anchor::Top, {0, -48}, text(heading, {800, 64}, kHeading));
    auto& pager = sheet.add<Panel_ImageList>();
    // The pages share one box, so they are meant to be seen one at a time; Panel_ImageList gets
    // them in reading order. Object names count from 1, the list from 0.
    for (std::size_t i = 0; i < pages.size(); ++i)
        pager.ImageList.push_back(Ref<GameObject>(&scene.place(
            sheet, Anchor::Center, {0, -8}, text(pages[i], {1000, 432}, kBody, "page" + std::to_string(i + 1)))));
    // Across the 1120 of the sheet the three buttons take 48 to 248, 416 to 704 and 872 to 1072.
    scene.place(sheet, Anchor::BottomLeft, {48, 40},
                button(
                    "上一页", ButtonRole::Other, [&pager] { pager.Btn_Up(); }, {200, 96}, "btn_up"));
    scene.place(sheet, Anchor::BottomRight, {-48, 40},
                button(
                    "下一页", ButtonRole::Other, [&pager] { pager.Btn_Next(); }, {200, 96}, "btn_next"));
    Ref<GameObject> shown(&veil);
    scene.place(sheet, Anchor::Bottom, {0, 40},
                primaryButton("知道了", [shown] { shown->setActive(false); }, {288, 96}));
    veil.setActive(false);
    return veil;
}

} // namespace zorvak
