// "2MyHeros": the older hero list with feeding, for developers (the collection shows its button only with the
// developer setting). The owned heroes in a column; a hero's detail with its model, experience bar and stats; the
// food list beside it.

#include "content/builder/scene_builder.h"
#include "content/figures/figures.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/figure_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/menu/heroes/my_hero_list_manage.h"

#include <string>

namespace zorvak {
namespace {

// The row template, its ground and the width of the scroll list all follow this size.
constexpr glm::vec2 kHeroRow{640, 112};
constexpr glm::vec2 kFoodRow{560, 104};
// Leaves 12 above and below in a hero row: (112 - 88) / 2.
constexpr float kIcon = 88;

const TextLook kRowName{.size = theme::text::kBody, .bold = true, .alignment = Alignment::Left, .wrap = false};
const TextLook kRowLevel{.size = theme::text::kBody,
                         .color = theme::color::kMuted,
                         .bold = true,
                         .alignment = Alignment::Right,
                         .wrap = false};
const TextLook kStat{.size = theme::text::kSmall, .alignment = Alignment::Left, .wrap = false};

// Fills an empty root as one row of the hero list. Texts and picture start empty; the row's
// MyHeroItem gets pointers to them so that they can be filled per hero.
void buildHeroRow(GameObject& root)
{
    rectTransformOf(root).setSizeDelta(kHeroRow);
    placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kHeroRow, "rowGround"));
    auto& item = root.add<MyHeroItem>();
    // Capturing the item by reference works because button and item sit on the same object.
    root.add<Button>().onClick.add([&item] { item.Btn_ItemClick(); });
    item.image_heroIcon =
        placeIn(root, Anchor::Left, {16, 0}, picture("", {kIcon, kIcon}, "image_heroIcon")).get<Image>();
    GameObject& name = placeIn(root, Anchor::Left, {136, 0}, text("", {320, 48}, kRowName, "text_nickName"));
    item.text_nickName = name.get<Label>();
    // Despite its name, text_heroName is the muted label at the right edge here, in the level's
    // style; the large name at the left is text_nickName. In a food row the same field is the name
    // at the left.
    GameObject& level = placeIn(root, Anchor::Right, {-32, 0}, text("", {160, 48}, kRowLevel, "text_heroName"));
    level.get<Label>()->raycastTarget = true;
    item.text_heroName = level.get<Label>();
}

// Built like the hero row, but with a single text. The smaller icon of 80 keeps the margin of 12
// in a row 104 high.
void buildFoodRow(GameObject& root)
{
    rectTransformOf(root).setSizeDelta(kFoodRow);
    placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kFoodRow, "rowGround"));
    auto& item = root.add<MyFoodItem>();
    root.add<Button>().onClick.add([&item] { item.Btn_ItemClick(); });
    item.image_heroIcon = placeIn(root, Anchor::Left, {16, 0}, picture("", {80, 80}, "image_heroIcon")).get<Image>();
    GameObject& name = placeIn(root, Anchor::Left, {120, 0}, text("", {400, 48}, kRowName, "text_heroName"));
    name.get<Label>()->raycastTarget = true;
    item.text_heroName = name.get<Label>();
}

// The names come from MyHeroListManage, so the list and these registrations share one spelling.
// Nothing here calls the two builders directly.
const TemplateRegistration kHeroRowTemplate{std::string(MyHeroListManage::kHeroRowTemplate), buildHeroRow};
const TemplateRegistration kFoodRowTemplate{std::string(MyHeroListManage::kFoodRowTemplate), buildFoodRow};

// Starts at 360, which is 32 to the right of the model's stage (32 + 296 = 328), and ends at 680
// inside the sheet's 700.
Ref<Label> statLine(GameObject& parent, float y, std::string name)
{
    return placeIn(parent, Anchor::TopLeft, {360, y}, text("", {320, 36}, kStat, std::move(name))).get<Label>();
}

// Builds the detail and the food panel inside it, then ties both to the list's controller. The
// lambdas refer to the list and the detail directly, so both must live as long as the buttons.
void addDetail(SceneBuilder& scene, GameObject& canvas, MyHeroListManage& list)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_heroShow"));
    auto& detail = veil.add<Panel_MyHeroShow>();
    GameObject& sheet =
        scene.place(veil, Anchor::Top, {0, -48}, panel(theme::picture::kParchment, {700, 760}, "sheet"));
    scene.place(sheet, Anchor::TopRight, {8, 8},
                roundButton(
                    theme::picture::kClose, [&detail] { detail.Btn_ClickClose(); }, "btn_close"));
    detail.text_英雄昵称 =
        scene
            .place(sheet, Anchor::Top, {0, -32},
                   text("", {560, 56}, {.size = theme::text::kTitle, .bold = true, .wrap = false}, "text_英雄昵称"))
            .get<Label>();
    GameObject& stage =
        scene.place(sheet, Anchor::TopLeft, {32, -112}, panel(theme::picture::kOverlay, {296, 320}, "stage"));
    GameObject& holder = world().createObject("heroObj", &stage);
    rectTransformOf(holder).setSizeDelta({272, 296});
    auto& figure = holder.add<FigureGraphic>();
    figure.raycastTarget = false;
    detail.heroObj = &figure;
    Ref<FigureGraphic> shown = &figure;
    // Lets the detail show a model without knowing the figure catalogue. The key is SkelUIPath, or
    // HeroName when that is empty. If no look is found for the key, the figure shown before stays.
    detail.showModel = [shown](const HeroModel& hero) {
        const std::string key = hero.SkelUIPath.empty() ? hero.HeroName : hero.SkelUIPath;
        if (const auto look = content::figures::lookFor(key); look && shown) {
            shown->setFigure(content::figures::figure(look->figure));
            // Set after the figure, since the skin has to belong to the figure now in the player.
            // A look without a skin leaves the player's skin alone.
            if (!look->skin.empty())
                shown->player().setSkin(look->skin);
        }
    };
    // The lines are 36 high and 40 apart. The last, at -392, ends at -428, just above the stage's
    // lower edge at -432; another line would run past it towards the experience bar.
    detail.text_生命 = statLine(sheet, -112, "text_生命");
    detail.text_攻击力 = statLine(sheet, -152, "text_攻击力");
    detail.text_攻击CD = statLine(sheet, -192, "text_攻击CD");
    detail.text_移动速度 = statLine(sheet, -232, "text_移动速度");
    detail.text_吸血 = statLine(sheet, -272, "text_吸血");
    detail.text_物免 = statLine(sheet, -312, "text_物免");
    detail.text_魔免 = statLine(sheet, -352, "text_魔免");
    detail.text_技能cd缩减 = statLine(sheet, -392, "text_技能cd缩减");
    GameObject& bar = scene.place(sheet, Anchor::TopLeft, {32, -464}, progressBar(520, "slider_exp"));
    Slider* slider = bar.get<Slider>();
    // The bar counts from 0 to 100, so experience has to be scaled to that range before it is set.
    slider->setRange(0, 100);
    detail.slider_exp = slider;
    detail.text_exp =
        scene
            .place(sheet, Anchor::TopRight, {-32, -456},
                   text("", {112, 40}, {.size = theme::text::kSmall, .bold = true, .wrap = false}, "text_exp"))
            .get<Label>();
    detail.text_英雄介绍 =
        scene
            .place(sheet, Anchor::TopLeft, {32, -520},
                   text("", {636, 96}, {.size = theme::text::kSmall, .alignment = Alignment::TopLeft, .bestFit = true},
                        "text_英雄介绍"))
            .get<Label>();
    scene.place(sheet, Anchor::Bottom, {0, 24},
                primaryButton("喂食", [&list] { list.Btn_ShowFoodList(); }, {288, 104}));
    // A child of the veil, not of the sheet: it goes away with the whole detail, yet can be hidden
    // alone while the sheet stays.
    GameObject& foods =
        scene.place(veil, Anchor::Bottom, {0, 32}, hidden(panel(theme::picture::kWood, {640, 480}, "panel_FoodList")));
    scene.place(foods, Anchor::Top, {0, -24}, title("食物", {240, 56}));
    Ref<GameObject> foodPanel = foods;
    scene.place(foods, Anchor::TopRight, {8, 8},
                roundButton(
                    theme::picture::kClose, [foodPanel] { foodPanel->setActive(false); }, "btn_closeFood"));
    GameObject& foodList =
        scene.place(foods, Anchor::Top, {0, -96}, scrollList({kFoodRow.x + 16, 360}, {}, "foodItemList"));
    // Rows belong in the scroll list's inner "content" object, not in the list object itself.
    list.foodItemList = foodList.find("content");
    list.text_noFood =
        scene.place(foods, Anchor::Center, {0, -40},
                    hidden(text("没有食物了，去冒险中找找吧", {560, 48}, {.color = theme::color::kLight})));
    list.panel_FoodList = foods;
    // List and detail hold the same food panel, so either can show or hide it.
    detail.panel_FoodList = foods;
    list.panel_heroShow = veil;
    list.heroShow = &detail;
}

// The controller is added to the frame first, because the later steps fill in its fields. The
// detail goes on the canvas instead of the frame, so its veil stretches over the full canvas and
// not just the frame's 718 by 1296.
void buildMyHeroesScene(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas_mian");
    GameObject& frame = scene.place(canvas, Anchor::Center, {0, 0}, panel(theme::picture::kWood, {718, 1296}, "frame"));
    auto& list = frame.add<MyHeroListManage>();
    list.topHint = topHint(Panel_HintText::kTopHint);
    GameObject& ribbon = scene.place(frame, Anchor::Top, {0, -16}, panel(theme::picture::kRibbon, {360, 88}, "ribbon"));
    list.text_Title = scene.place(ribbon, Anchor::Center, {0, 6}, title("", {240, 56}, "text_Title")).get<Label>();
    GameObject& heroes =
        scene.place(frame, Anchor::Top, {0, -128}, scrollList({kHeroRow.x + 16, 1000}, {}, "panel_hero_itemList"));
    list.panel_hero_itemList = heroes.find("content");
    scene.place(frame, Anchor::BottomLeft, {32, 24}, backButton(scene, "2ZhanYiList"));
    addDetail(scene, canvas, list);
    scene.place(canvas, Anchor::Top, {0, -160}, toast());
}

// Ties the scene's name to its builder; the function is reached only through this entry.
const SceneEntry kMyHeroesScene{"2MyHeros", Orientation::Portrait, buildMyHeroesScene};

} // namespace
} // namespace zorvak
