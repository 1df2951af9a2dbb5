/*
 * Builds the hero collection page and the panels that open over it, and wires them to the
 * components that drive them. buildCollection() makes the root panel with its TuJianManage;
 * helpers then add the tabs, the hero detail, the recipe table and the shade with the squad and
 * skill details, and store references in that component. The panels start hidden. Button callbacks
 * keep references to components, so those must live as long as the buttons. Hero and level rows
 * are registered as templates, to be made by path. Closing the recipe table or the skill detail
 * brings the tab bar back.
 */
#include "content/scenes/hub/collection_view.h"

#include "content/builder/scene_builder.h"
#include "content/figures/figures.h"
#include "content/scenes/shop/shop_templates.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/figure_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/game_settings.h"
#include "game/core/widgets/panel_toast.h"
#include "game/menu/heroes/hero_collection.h"
#include "game/menu/heroes/panel_hero_lv_up.h"
#include "game/menu/heroes/panel_tu_jian_group_show.h"
#include "game/menu/heroes/panel_tu_jian_hero_show.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/shop/common/panel_tujian_skill_show.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "game/units/view/pref_skill_tip.h"

#include <string>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr float kPanelWidth = 718;
constexpr glm::vec2 kRowSize{656, 120};
// Leaves (120 - 104) / 2 = 8 of a row's height free above and below the figure's frame.
constexpr float kFigureBox = 104;
constexpr glm::vec2 kShardFrame{108, 28};
constexpr glm::vec2 kLevelRowSize{600, 104};
/// The level text keeps clear of the row's inner frame, above and below.
constexpr float kLevelTextInset = 40;
constexpr glm::vec2 kRecipeSheetSize{680, 1000};
constexpr glm::vec2 kDetailSheet{718, 1264};
constexpr glm::vec2 kEnergySheet{600, 520};
constexpr glm::vec2 kFirstLevelText{576, 232};
constexpr glm::vec2 kLevelText{576, 144};
constexpr float kSkillIcon = 96;
constexpr std::string_view kFeedingScene = "2MyHeros";
const Color kUnownedGround = Color::hex("#B9AE9C");
// A squad not yet known shows as a silhouette, as unknown heroes do.
constexpr Color kUnknownSquad{0, 0, 0, 1};

const TextLook kNameLook{.size = theme::text::kBody, .bold = true, .alignment = Alignment::Left, .wrap = false};
const TextLook kMutedLeft{
    .size = theme::text::kBody, .color = theme::color::kMuted, .alignment = Alignment::Left, .wrap = false};
const TextLook kSmallLeft{.size = theme::text::kSmall, .alignment = Alignment::Left, .wrap = false};
const TextLook kStatLook{.size = theme::text::kSmall, .alignment = Alignment::Left, .wrap = false, .bestFit = true};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

Ref<Image> imageOf(GameObject& object)
{
    return object.get<Image>();
}

// The item component sits on the same object as the button whose callback refers to it, so the two
// go away together. The builder just makes the parts; which hero is shown and whether it is owned
// is written later through the fields set here.
void buildHeroRow(GameObject& root)
{
    rectTransformOf(root).setSizeDelta(kRowSize);
    auto& item = root.add<TuJianHeroItem>();
    GameObject& ground =
        placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kRowSize, "image_bg"));
    // Two grounds lie in the same place: the plain one is visible as built, the faded one,
    // image_bg2, starts hidden.
    item.image_bg = imageOf(ground);
    // A hero not yet owned sits on faded parchment.
    GameObject& unknown =
        placeIn(root, Anchor::Stretch, {0, 0}, hidden(panel(theme::picture::kParchment, kRowSize, "image_bg2")));
    unknown.get<Image>()->color = kUnownedGround;
    item.image_bg2 = unknown;
    root.add<Button>().onClick.add([&item] { item.Btn_ItemClick(); });
    GameObject& frame =
        placeIn(root, Anchor::Left, {12, 0}, panel(theme::picture::kOverlay, {kFigureBox, kFigureBox}, "frame"));
    item.skelUI父节点 = placeIn(frame, Anchor::Center, {0, 0}, holder({kFigureBox - 8, kFigureBox - 8}, "skelUI"));
    item.objNew = placeIn(frame, Anchor::TopLeft, {-8, 8}, hidden(picture("ui/badge_new", {56, 32}, "objNew")));
    // Handed to the item as a function, since the figures are looked up in content code. It adds a
    // child and removes none, so the holder has to be emptied beforehand if a squad is drawn
    // again. A squad whose prefab path has no look gets no figure.
    item.showSquadFigure = [](GameObject& holder, const HeroModel& squad, bool known) {
        const auto look = content::figures::lookFor(squad.PrefabPath);
        if (!look)
            return;
        GameObject& shown = world().createObject("squadFigure", &holder);
        rectTransformOf(shown).setSizeDelta({kFigureBox - 16, kFigureBox - 16});
        auto& figure = shown.add<FigureGraphic>();
        figure.raycastTarget = false;
        figure.setFigure(content::figures::figure(look->figure));
        if (!look->skin.empty())
            figure.player().setSkin(look->skin);
        if (!known)
            figure.color = kUnknownSquad;
    };
    // The text column starts at 12 + 104 + 24 = 140: the frame's margin, the frame and a gap.
    const float textX = 12 + kFigureBox + 24;
    item.text_heroName =
        labelOf(placeIn(root, Anchor::TopLeft, {textX, -16}, text("", {260, 40}, kNameLook, "text_heroName")));
    // The name takes the tap too, so that a player (and a script) can tap a hero by name.
    item.text_heroName->raycastTarget = true;
    placeIn(root, Anchor::BottomLeft, {textX, 16}, text("等级", {64, 36}, kSmallLeft, "caption_lv"));
    item.text_lv = labelOf(placeIn(
        root, Anchor::BottomLeft, {textX + 64, 16},
        text("", {64, 36}, {.size = theme::text::kBody, .bold = true, .alignment = Alignment::Left, .wrap = false},
             "text_lv")));
    item.image_heroCareer = imageOf(placeIn(
        root, Anchor::Center, {100, 0}, hidden(picture("0UI/Hero/职业图标/icJob@2", {64, 64}, "image_heroCareer"))));
    GameObject& bar =
        placeIn(root, Anchor::Right, {-24, 12}, panel(theme::picture::kProgressFrame, kShardFrame, "image_expBG"));
    GameObject& fill =
        placeIn(bar, Anchor::Left, {8, 0},
                picture(std::string(theme::picture::kProgressFill.picture), {kShardBarWidth, 16}, "image_exp"));
    Image& fillImage = *fill.get<Image>();
    fillImage.type = ImageType::Filled;
    fillImage.fillMethod = FillMethod::Horizontal;
    item.image_exp = &fillImage;
    item.text_exp = labelOf(
        placeIn(root, Anchor::Right, {-24, -28},
                text("", {kShardFrame.x, 32}, {.size = theme::text::kSmall, .bold = true, .wrap = false}, "text_exp")));
    // Stands left of the bar with a gap of 8: 24 + 108 + 8 = 140 from the row's right edge.
    placeIn(root, Anchor::Right, {-24 - kShardFrame.x - 8, 12}, picture("ui/icon/star", {32, 32}, "shardIcon"));
}

void buildLevelRow(GameObject& root)
{
    // As built, the row looks like a reached level: the ground is visible and image_lock is
    // hidden. A level still to come has to be marked through the component's fields.
    rectTransformOf(root).setSizeDelta(kLevelRowSize);
    auto& item = root.add<Item_LvupDesc>();
    // A reached level sits on dark wood, on which the bright names of skills and talents can be read.
    GameObject& ground =
        placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kWood, kLevelRowSize, "image_bg"));
    item.image_bg = imageOf(ground);
    item.text_lv = labelOf(placeIn(
        root, Anchor::Left, {16, 0},
        text("", {96, 40}, {.size = theme::text::kBody, .color = theme::color::kLight, .bold = true, .wrap = false},
             "text_lv")));
    // The text runs from 120 to 120 + 400 = 520, and the lock begins at 600 - 16 - 48 = 536, so
    // the two do not meet. Its height is 104 - 40 = 64.
    GameObject& info =
        placeIn(root, Anchor::Left, {120, 0},
                text("", {kLevelRowSize.x - 200, kLevelRowSize.y - kLevelTextInset},
                     {.size = theme::text::kSmall, .color = theme::color::kLight, .alignment = Alignment::TopLeft},
                     "text_info"));
    // Rich text, so that markup can colour names inside the line; as a raycast target the label
    // can take taps itself.
    info.get<Label>()->rich = true;
    info.get<Label>()->raycastTarget = true;
    item.text_info = labelOf(info);
    item.image_lock = placeIn(root, Anchor::Right, {-16, 0}, hidden(picture("ui/lock", {48, 48}, "image_lock")));
}

// The paths come from the classes that use the rows, so the registered name and the requested one
// cannot drift apart.
const TemplateRegistration kHeroRow{std::string(TuJianManage::kHeroRowTemplate), buildHeroRow};
const TemplateRegistration kLevelRow{std::string(Panel_TuJianHeroShow::kLevelRowTemplate), buildLevelRow};

/// A stat: its caption and the value the detail writes.
Ref<Label> stat(GameObject& parent, glm::vec2 at, std::string caption, std::string name)
{
    // The value begins 96 to the right, where the caption ends. For a stat at x 344 it runs from
    // 440 to 560, in line with the level's number above and up to the edge of the hero's 职业 icon.
    placeIn(parent, Anchor::TopLeft, at, text(std::move(caption), {96, 36}, kStatLook));
    return labelOf(placeIn(
        parent, Anchor::TopLeft, at + glm::vec2{96, 0},
        text("", {120, 36}, {.size = theme::text::kSmall, .bold = true, .alignment = Alignment::Left, .wrap = false},
             std::move(name))));
}

// `lock` may be null for a skill that has no lock, as the first one does; otherwise the icon gets
// a hidden lock and the reference is stored there. `index` counts from 1 and is passed on to
// Btn_ShowSkillInfo().
Ref<Image> skillIcon(GameObject& parent, float x, const std::string& name, Ref<GameObject>* lock,
                     HeroDetailSheet& detail, int index)
{
    GameObject& icon = placeIn(parent, Anchor::TopLeft, {x, -548}, picture("", {kSkillIcon, kSkillIcon}, name));
    icon.get<Image>()->raycastTarget = true;
    icon.add<Button>().onClick.add([&detail, index] { detail.Btn_ShowSkillInfo(index); });
    if (lock)
        *lock = placeIn(icon, Anchor::Center, {0, 0}, hidden(picture("ui/lock", {56, 56}, name + "_lock")));
    return imageOf(icon);
}

/// A tip over the detail with its own close button.
GameObject& tipPanel(GameObject& parent, const std::string& name)
{
    // Returns the hidden veil; callers fetch its child by the name "sheet" to fill it, so that
    // name must stay.
    GameObject& veil = placeIn(parent, Anchor::Stretch, {0, 0}, hidden(shade(name)));
    GameObject& sheet = placeIn(veil, Anchor::Center, {0, 0}, panel(theme::picture::kWood, {600, 400}, "sheet"));
    // The close callback outlives this function, so it takes a Ref by value.
    Ref<GameObject> shown = veil;
    placeIn(sheet, Anchor::TopRight, {8, 8},
            roundButton(
                theme::picture::kClose, [shown] { shown->setActive(false); }, name + "_close"));
    return veil;
}

void addSkillTip(GameObject& detailRoot, HeroDetailSheet& detail)
{
    GameObject& veil = tipPanel(detailRoot, "panel_SkillInfo");
    GameObject& sheet = *veil.find("sheet");
    // The tip component sits on the sheet, while the detail keeps the veil too: the component
    // holds the icon and texts, the veil is what is shown and hidden.
    auto& tip = sheet.add<Pref_SkillTip>();
    tip.skill_icon = imageOf(placeIn(sheet, Anchor::TopLeft, {32, -32}, picture("", {96, 96}, "skill_icon")));
    tip.Text_skilName = labelOf(placeIn(sheet, Anchor::TopLeft, {144, -48}, title("", {360, 56}, "Text_skilName")));
    tip.Text_skilInfo = labelOf(
        placeIn(sheet, Anchor::Bottom, {0, 32},
                text("", {536, 224}, {.color = theme::color::kLight, .alignment = Alignment::TopLeft, .bestFit = true},
                     "Text_skilInfo")));
    tip.Text_skilInfo->rich = true;
    detail.panel_SkillInfo = veil;
    detail.skillTip = &tip;
}

// Unlike the skill tip this one has no component of its own: the icon, name and text are fields of
// the hero detail. The squad detail gets no such tip.
void addItemTip(GameObject& detailRoot, Panel_TuJianHeroShow& detail)
{
    GameObject& veil = tipPanel(detailRoot, "panel_ItemInfo");
    GameObject& sheet = *veil.find("sheet");
    detail.itemInfo_icon = imageOf(placeIn(sheet, Anchor::TopLeft, {32, -32}, picture("", {96, 96}, "itemInfo_icon")));
    detail.itemInfo_name = labelOf(placeIn(sheet, Anchor::TopLeft, {144, -48}, title("", {360, 56}, "itemInfo_name")));
    detail.itemInfo_text = labelOf(
        placeIn(sheet, Anchor::Bottom, {0, 32},
                text("", {536, 224}, {.color = theme::color::kLight, .alignment = Alignment::TopLeft, .bestFit = true},
                     "itemInfo_text")));
    detail.panel_ItemInfo = veil;
}

/// What the hero and squad details share on their sheet: the name ribbon, the stage for the portraits (returned),
/// the level and stats, the skill icons and the level-up list.
GameObject& addSheetBody(GameObject& sheet, HeroDetailSheet& detail)
{
    // `detail` is the common base of the hero and the squad detail, so one body serves both; the
    // fields set here have to be in HeroDetailSheet. Portraits differ, and each caller adds its
    // own to the returned stage.
    GameObject& ribbon = placeIn(sheet, Anchor::Top, {0, -24}, panel(theme::picture::kRibbon, {480, 88}, "ribbon"));
    detail.text_英雄昵称 = labelOf(placeIn(ribbon, Anchor::Center, {0, 6}, title("", {360, 56}, "text_英雄昵称")));
    GameObject& stage =
        placeIn(sheet, Anchor::TopLeft, {32, -128}, panel(theme::picture::kOverlay, {280, 300}, "stage"));
    placeIn(sheet, Anchor::TopLeft, {344, -128}, text("等级", {96, 40}, kNameLook));
    detail.text_英雄Lv = labelOf(placeIn(
        sheet, Anchor::TopLeft, {440, -128},
        text("", {96, 40}, {.size = theme::text::kTitle, .bold = true, .alignment = Alignment::Left, .wrap = false},
             "text_英雄Lv")));
    // Six lines of 36 at steps of 40, from 200 to 400 + 36 = 436 below the sheet's top; the
    // level-up line follows at 448.
    detail.text_生命 = stat(sheet, {344, -200}, "生命", "text_生命");
    detail.text_攻击力 = stat(sheet, {344, -240}, "攻击", "text_攻击力");
    detail.text_攻击CD = stat(sheet, {344, -280}, "攻速", "text_攻击CD");
    detail.text_移动速度 = stat(sheet, {344, -320}, "移速", "text_移动速度");
    detail.text_物理抗性 = stat(sheet, {344, -360}, "物抗", "text_物理抗性");
    detail.text_魔法抗性 = stat(sheet, {344, -400}, "魔抗", "text_魔法抗性");
    detail.text_LvUpInfo = labelOf(placeIn(sheet, Anchor::TopLeft, {32, -448},
                                           text("", {654, 40},
                                                {.size = theme::text::kSmall,
                                                 .color = theme::color::kInkBlue,
                                                 .bold = true,
                                                 .alignment = Alignment::Left,
                                                 .wrap = false},
                                                "text_LvUpInfo")));
    placeIn(sheet, Anchor::TopLeft, {32, -576}, text("技能", {120, 40}, kNameLook));
    // The icons stand at x 160, 280 and 400, a step of 96 + 24 = 120. The first skill passes no
    // lock, the other two store theirs.
    detail.image_skill1 = skillIcon(sheet, 160, "image_skill1", nullptr, detail, 1);
    detail.image_skill2 = skillIcon(sheet, 160 + kSkillIcon + 24, "image_skill2", &detail.image_skill2_lock, detail, 2);
    detail.image_skill3 =
        skillIcon(sheet, 160 + 2 * (kSkillIcon + 24), "image_skill3", &detail.image_skill3_lock, detail, 3);
    // Takes the place of the icons when there is no skill; it starts hidden, since it would lie
    // across them.
    detail.text_noSkill =
        placeIn(sheet, Anchor::TopLeft, {160, -576}, hidden(text("暂无技能", {320, 40}, kMutedLeft, "text_noSkill")));
    placeIn(sheet, Anchor::TopLeft, {32, -664}, text("成长", {120, 40}, kNameLook));
    // The list ends at 712 + 304 = 1016, just above the cost icons, which begin at 1264 - 168 - 72
    // = 1024. At 104 per row it shows not quite three levels; the rest is reached by scrolling.
    GameObject& list = placeIn(sheet, Anchor::Top, {0, -712}, scrollList({kLevelRowSize.x + 16, 304}, {}, "levelList"));
    // The reference is to the "content" object inside the list, so that rows land in the part that
    // scrolls.
    detail.itemList_LvupInfo = list.find("content");
    detail.text_noLevel =
        placeIn(sheet, Anchor::Top, {0, -760},
                hidden(text("升级只提升属性，没有新的解锁", {kLevelRowSize.x, 40},
                            {.size = theme::text::kBody, .color = theme::color::kMuted}, "text_noLevel")));
    return stage;
}

/// The hero detail: a shade over the whole screen and the sheet with the hero on it.
GameObject& addHeroDetail(GameObject& canvas, TuJianManage& collection)
{
    // The detail component sits on the veil, so one object carries the shade, the sheet and both
    // tips, and hiding it takes them away together.
    GameObject& veil = placeIn(canvas, Anchor::Stretch, {0, 0}, hidden(shade("panel_heroShow")));
    auto& detail = veil.add<Panel_TuJianHeroShow>();
    GameObject& sheet =
        placeIn(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kDetailSheet, "panel_HeroInfo"));
    detail.panel_HeroInfo = sheet;
    placeIn(sheet, Anchor::TopRight, {8, 8},
            roundButton(
                theme::picture::kClose, [&detail] { detail.Btn_ClickClose(); }, "btn_closeHero"));
    GameObject& stage = addSheetBody(sheet, detail);
    detail.skelUIparent = placeIn(stage, Anchor::Center, {0, 0}, holder({256, 276}, "skelUIparent"));
    detail.image_heroIcon = imageOf(placeIn(stage, Anchor::TopLeft, {8, -8}, picture("", {64, 64}, "image_heroIcon")));
    detail.image_职业Icon = imageOf(placeIn(sheet, Anchor::TopLeft, {560, -120},
                                            picture("0UI/Hero/职业图标/icJob_L@2", {72, 72}, "image_职业Icon")));
    detail.text_职业 = labelOf(placeIn(sheet, Anchor::TopLeft, {560, -192},
                                       text("", {72, 32}, {.size = theme::text::kSmall, .wrap = false}, "text_职业")));
    // The costs and the button along the bottom.
    GameObject& scroll =
        placeIn(sheet, Anchor::BottomLeft, {32, 168}, picture("0UI/Icon/jobexp@0", {72, 72}, "image_LvupItem1"));
    detail.image_LvupItem1 = imageOf(scroll);
    // The image has to be a raycast target for its button to get taps; 0 is the index handed to
    // the detail for this cost.
    scroll.get<Image>()->raycastTarget = true;
    scroll.add<Button>().onClick.add([&detail] { detail.Btn_LvUpItemClick(0); });
    GameObject& scrollCost = placeIn(
        sheet, Anchor::BottomLeft, {112, 184},
        text("", {160, 40}, {.size = theme::text::kBody, .bold = true, .alignment = Alignment::Left, .wrap = false},
             "text_消耗经验text"));
    scrollCost.get<Label>()->rich = true;
    detail.text_消耗经验text = labelOf(scrollCost);
    // Just an empty frame here; the detail holds it as the parent for the second cost's picture.
    GameObject& shardHolder =
        placeIn(sheet, Anchor::BottomLeft, {344, 160}, panel(theme::picture::kOverlay, {88, 88}, "item2_UI父节点"));
    detail.item2_UI父节点 = shardHolder;
    GameObject& shardCost = placeIn(
        sheet, Anchor::BottomLeft, {448, 184},
        text("", {200, 40}, {.size = theme::text::kBody, .bold = true, .alignment = Alignment::Left, .wrap = false},
             "text_碎片text"));
    shardCost.get<Label>()->rich = true;
    detail.text_碎片text = labelOf(shardCost);
    placeIn(sheet, Anchor::Bottom, {0, 32}, primaryButton("升级", [&detail] { detail.Btn_ClickLvUp(); }, {320, 104}));
    // Added after the sheet and under the same veil, so the tips lie in front of it.
    addSkillTip(veil, detail);
    addItemTip(veil, detail);
    collection.heroShow = &detail;
    return veil;
}

/// The fusion recipes over the collection, one to a line; a card of a recipe opens the skill detail.
GameObject& addRecipeTable(GameObject& canvas, TuJianManage& collection)
{
    GameObject& veil = placeIn(canvas, Anchor::Stretch, {0, 0}, hidden(shade("panel_融合表")));
    GameObject& sheet =
        placeIn(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kRecipeSheetSize, "sheet"));
    Ref<GameObject> shown = veil;
    placeIn(sheet, Anchor::TopRight, {8, 8},
            roundButton(
                theme::picture::kClose,
                [shown] {
                    shown->setActive(false);
                    // The tab bar is not part of the table, so hiding the table does not bring it
                    // back by itself.
                    showTabBar(true);
                },
                "btn_closeRecipes"));
    placeIn(sheet, Anchor::Top, {0, -32},
            text("融合配方", {400, 56}, {.size = theme::text::kTitle, .bold = true, .wrap = false}, "title"));
    placeIn(sheet, Anchor::Top, {0, -96},
            text("两张2级技能放在同一个英雄身上即可融合", {kRecipeSheetSize.x - 64, 40},
                 {.size = theme::text::kSmall, .wrap = false}, "hint"));
    GameObject& list = placeIn(sheet, Anchor::Top, {0, -152},
                               scrollList({kRecipeSheetSize.x - 48, kRecipeSheetSize.y - 184}, {}, "itemList"));
    auto& table = veil.add<Ma_Panel_RongHeBiao>();
    table.itemList = list.find("content");
    table.perfRHTableItem = std::string(kRecipeRowPath);
    table.perfRHTableItem3Skill = std::string(kRecipeRow3Path);
    collection.rongHeBiao = &table;
    return veil;
}

/// The older energy panel over the squad detail: the squad's hit points and attack with what a level adds, and the
/// energy the next level costs. Closing it redraws the squad detail, which its purchase may have made stale.
void addEnergyPanel(GameObject& veil, GameObject& squadSheet, Panel_TuJianGroupShow& squad)
{
    GameObject& over = placeIn(veil, Anchor::Stretch, {0, 0}, hidden(shade("panel_HeroLvUp")));
    auto& energy = over.add<Panel_HeroLvUp>();
    GameObject& sheet = placeIn(over, Anchor::Center, {0, 0}, panel(theme::picture::kWood, kEnergySheet, "sheet"));
    Ref<GameObject> shown = over;
    placeIn(sheet, Anchor::TopRight, {8, 8},
            roundButton(
                theme::picture::kClose,
                [shown, &squad] {
                    shown->setActive(false);
                    // The table of the squad below is redrawn after the panel is hidden. A squad
                    // that has not been set up, with no model or no `hd`, is skipped, since `hd`
                    // is dereferenced for the call.
                    if (squad.heroModel && squad.hd)
                        squad.Setup(squad.heroModel, *squad.hd);
                },
                "btn_closeEnergy"));
    GameObject& frame =
        placeIn(sheet, Anchor::TopLeft, {32, -32}, panel(theme::picture::kOverlay, {112, 112}, "frame"));
    energy.image_heroIcon = imageOf(placeIn(frame, Anchor::Center, {0, 0}, picture("", {96, 96}, "image_heroIcon")));
    energy.text_heroName = labelOf(placeIn(sheet, Anchor::TopLeft, {168, -40}, title("", {320, 56}, "text_heroName")));
    energy.text_Lv = labelOf(placeIn(sheet, Anchor::TopLeft, {168, -104},
                                     text("", {200, 40},
                                          {.size = theme::text::kBody,
                                           .color = theme::color::kGold,
                                           .bold = true,
                                           .alignment = Alignment::Left,
                                           .wrap = false},
                                          "text_Lv")));
    const TextLook light{.size = theme::text::kBody, .color = theme::color::kLight, .alignment = Alignment::TopLeft};
    energy.text_UpInfo =
        labelOf(placeIn(sheet, Anchor::TopLeft, {32, -176}, text("", {536, 88}, light, "text_UpInfo")));
    GameObject& cost = placeIn(sheet, Anchor::TopLeft, {32, -280}, picture("ui/icon/energy", {48, 48}, "energyIcon"));
    placeIn(cost, Anchor::Left, {64, 0},
            text("", {472, 48},
                 {.size = theme::text::kBody,
                  .color = theme::color::kLight,
                  .bold = true,
                  .alignment = Alignment::Left,
                  .wrap = false},
                 "text_energyInfo"));
    // `cost` is the icon; the label hangs under it and is fetched by its name, which must match
    // the one given above.
    energy.text_energyInfo = labelOf(*cost.find("text_energyInfo"));
    placeIn(sheet, Anchor::Bottom, {0, 32},
            primaryButton("能量升级", [&energy] { energy.Btn_ClickLvUp(); }, {280, 96}));
    // Right of the main button: that one ends at 359 + 160 = 519 and this begins at 718 - 32 - 152
    // = 534. The callback refers to both components, which sit on the veil or under it, as the
    // button does.
    placeIn(squadSheet, Anchor::BottomRight, {-32, 40},
            button(
                "能量", ButtonRole::Other,
                [shown, &energy, &squad] {
                    // Without a squad there is nothing to upgrade, and the panel stays shut.
                    if (!squad.heroModel || !squad.hd)
                        return;
                    shown->setActive(true);
                    energy.Setup(squad.heroModel, *squad.hd);
                },
                {152, 88}, "btn_energy"));
}

/// The squad detail: the squad's three portraits, its stats, skills and level-up list, and the energy the next
/// level costs.
GameObject& addSquadSheet(GameObject& veil, Panel_TuJianGroupShow& squad)
{
    // panel_HeroInfo is set to this sheet and not to the veil, because the veil also carries the
    // skill detail and the squad's sheet has to be hidden apart from it.
    GameObject& sheet =
        placeIn(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kDetailSheet, "panel_squadInfo"));
    squad.panel_HeroInfo = sheet;
    placeIn(sheet, Anchor::TopRight, {8, 8},
            roundButton(
                theme::picture::kClose, [&squad] { squad.Btn_ClickClose(); }, "btn_closeSquad"));
    GameObject& stage = addSheetBody(sheet, squad);
    const glm::vec2 portrait{120, 120};
    // One portrait above, two below: those two cover -124 to -4 and 4 to 124 around the middle,
    // with 8 between them and inside the stage's 280.
    squad.image_heroIcon = imageOf(placeIn(stage, Anchor::Top, {0, -16}, picture("", portrait, "image_heroIcon")));
    squad.image_heroIcon2 =
        imageOf(placeIn(stage, Anchor::Bottom, {-64, 24}, picture("", portrait, "image_heroIcon2")));
    squad.image_heroIcon3 = imageOf(placeIn(stage, Anchor::Bottom, {64, 24}, picture("", portrait, "image_heroIcon3")));
    placeIn(sheet, Anchor::BottomLeft, {32, 168}, picture("ui/icon/energy", {72, 72}, "energyIcon"));
    GameObject& cost = placeIn(
        sheet, Anchor::BottomLeft, {112, 184},
        text("", {240, 40}, {.size = theme::text::kBody, .bold = true, .alignment = Alignment::Left, .wrap = false},
             "text_消耗经验text"));
    cost.get<Label>()->rich = true;
    squad.text_消耗经验text = labelOf(cost);
    placeIn(sheet, Anchor::Bottom, {0, 32}, primaryButton("升级", [&squad] { squad.Btn_ClickLvUp(); }, {320, 104}));
    addSkillTip(veil, squad);
    return sheet;
}

/// The skill detail, which the card shops open as well.
GameObject& addSkillSheet(GameObject& veil, Panel_TuJianSkillShow& detail)
{
    GameObject& sheet = placeIn(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {640, 768}, "sheet"));
    // The tab bar returns through this hook, not in the button's callback, which just calls
    // Btn_ClickClose().
    detail.onClosed = [] { showTabBar(true); };
    placeIn(sheet, Anchor::TopRight, {8, 8},
            roundButton(
                theme::picture::kClose, [&detail] { detail.Btn_ClickClose(); }, "btn_closeSkill"));
    detail.image_icon = imageOf(placeIn(sheet, Anchor::TopLeft, {32, -32}, picture("", {96, 96}, "img_skillIcon")));
    detail.text_name =
        labelOf(placeIn(sheet, Anchor::TopLeft, {144, -56}, text("", {400, 48}, kNameLook, "text_Skill昵称")));
    GameObject& keywords = placeIn(sheet, Anchor::TopLeft, {32, -136}, text("", {576, 40}, kSmallLeft, "text_KeyWord"));
    keywords.get<Label>()->rich = true;
    detail.text_keyword = labelOf(keywords);
    // A fused skill's first level can run to six lines, the later levels to three; longer texts shrink rather than
    // run into the next level.
    const TextLook body{.size = theme::text::kSmall, .alignment = Alignment::TopLeft, .bestFit = true};
    // The levels follow each other with 8 between: 184 + 232 = 416, then 424 + 144 = 568, then 576
    // + 144 = 720 of the sheet's 768.
    detail.text_lv1 = labelOf(placeIn(sheet, Anchor::TopLeft, {32, -184}, text("", kFirstLevelText, body, "text_lv1")));
    detail.text_lv2 = labelOf(placeIn(sheet, Anchor::TopLeft, {32, -424}, text("", kLevelText, body, "text_lv2")));
    detail.text_lv3 = labelOf(placeIn(sheet, Anchor::TopLeft, {32, -576}, text("", kLevelText, body, "text_lv3")));
    // The level texts colour their effects, as every other skill text does.
    for (const Ref<Label>& level : {detail.text_lv1, detail.text_lv2, detail.text_lv3})
        level->rich = true;
    return sheet;
}

/// The squad page's companion: one shade that carries the squad detail and the skill detail, one of them shown.
GameObject& addGroupShow(GameObject& canvas, TuJianManage& collection)
{
    GameObject& veil = placeIn(canvas, Anchor::Stretch, {0, 0}, hidden(shade("panel_groupShow")));
    auto& squad = veil.add<Panel_TuJianGroupShow>();
    auto& skill = veil.add<Panel_TuJianSkillShow>();
    GameObject& squadSheet = addSquadSheet(veil, squad);
    // Neither sheet is hidden here, just the veil over both. Whoever opens the veil has to show
    // one sheet and hide the other, for which the collection keeps the skill sheet and the squad
    // component keeps its own.
    collection.panel_skillSheet = addSkillSheet(veil, skill);
    // Comes after both sheets, so that it lies in front; it needs the squad sheet, because its
    // opening button is placed there.
    addEnergyPanel(veil, squadSheet, squad);
    collection.groupShow = &squad;
    collection.skillShow = &skill;
    return veil;
}

/// The two tab buttons and their highlights: the chosen tab shows a gold plate, the other a button to it.
void addTabs(SceneBuilder& scene, GameObject& root, TuJianManage& collection)
{
    // A highlight and its button take the same place, and one of the pair is shown. The second
    // pair starts at 32 + 200 + 16 = 248.
    const glm::vec2 size{200, 88};
    collection.tab英雄 =
        scene.place(root, Anchor::TopLeft, {32, -120}, button("英雄", ButtonRole::Main, {}, size, "tab英雄"));
    collection.btn_英雄 =
        scene.place(root, Anchor::TopLeft, {32, -120},
                    button(
                        "英雄", ButtonRole::Other, [&collection] { collection.Btn_ShowTab(0); }, size, "btn_英雄"));
    collection.tab小队 =
        scene.place(root, Anchor::TopLeft, {248, -120}, button("小队", ButtonRole::Main, {}, size, "tab小队"));
    collection.btn_小队 = scene.place(root, Anchor::TopLeft, {248, -120},
                                      button(
                                          "小队", ButtonRole::Other,
                                          [&collection] {
                                              // The squad rows are drawn at the tap, before the
                                              // page turns to them; the hero tab goes straight to
                                              // Btn_ShowTab(0).
                                              collection.ShowAllGroup();
                                              collection.Btn_ShowTab(1);
                                          },
                                          size, "btn_小队"));
    // The page opens on the heroes: their highlight and the button to the squads stay visible.
    collection.btn_英雄->setActive(false);
    collection.tab小队->setActive(false);
}

} // namespace

GameObject& buildCollection(SceneBuilder& scene, GameObject& canvas, const CollectionLook& look)
{
    // The height and the vertical offset come from the caller, so one builder can serve screens of
    // different layout; the width is fixed.
    GameObject& root = scene.place(canvas, Anchor::Center, {0, look.offsetY},
                                   panel(theme::picture::kWood, {kPanelWidth, look.height}, "图鉴"));
    // Made before the rest, because the helpers below store references in it and the buttons keep
    // it in their callbacks.
    auto& collection = root.add<TuJianManage>();
    GameObject& ribbon = scene.place(root, Anchor::Top, {0, -16}, panel(theme::picture::kRibbon, {360, 88}, "ribbon"));
    scene.place(ribbon, Anchor::Center, {0, 6}, title("英雄图鉴", {240, 56}));
    collection.text_英雄数量 = labelOf(scene.place(root, Anchor::TopRight, {-32, -136},
                                                   text("", {160, 48},
                                                        {.size = theme::text::kBody,
                                                         .color = theme::color::kGold,
                                                         .bold = true,
                                                         .alignment = Alignment::Right,
                                                         .wrap = false},
                                                        "text_英雄数量")));
    addTabs(scene, root, collection);
    GameObject& bonus = scene.place(root, Anchor::TopLeft, {32, -224},
                                    panel(theme::picture::kOverlay, {kPanelWidth - 64, 56}, "bonus"));
    collection.text_全局加成 = labelOf(scene.place(
        bonus, Anchor::Center, {0, 0},
        text("", {kPanelWidth - 96, 44},
             {.size = theme::text::kSmall, .color = theme::color::kGold, .bold = true, .wrap = false, .bestFit = true},
             "text_全局加成")));
    // 296 is the bonus strip's lower edge, 224 + 56 = 280, plus 16. Below, 128 leaves room for the
    // buttons, which reach 16 + 88 = 104. A look with a height of 1200 gives a list 1200 - 296 -
    // 128 = 776 high; a height of 424 or less would leave none.
    const float listTop = 296;
    const float bottomRoom = 128;
    const glm::vec2 listSize{kRowSize.x + 16, look.height - listTop - bottomRoom};
    GameObject& heroes = scene.place(root, Anchor::Top, {0, -listTop}, scrollList(listSize, {}, "panel_hero"));
    collection.panel_hero = heroes;
    collection.panel_hero_itemList = heroes.find("content");
    // Fills the same rectangle as the hero list, so the two are not meant to be shown at once.
    GameObject& squads = scene.place(root, Anchor::Top, {0, -listTop}, scrollList(listSize, {}, "panel_group"));
    collection.panel_group = squads;
    collection.panel_group_itemList = squads.find("content");
    if (look.backButton)
        scene.place(root, Anchor::BottomLeft, {32, 24}, backButton(scene, "2ZhanYiList"));
    scene.place(
        root, Anchor::Bottom, {0, 16},
        button(
            "融合表", ButtonRole::Other, [&collection] { collection.Btn_ShowRongHeTable(); }, {200, 88}, "btn_融合表"));
    // The flag is read while the page is built; a later change shows when the page is built again.
    if (gameFlag(setting_key::kDeveloper))
        scene.place(root, Anchor::BottomRight, {-32, 16},
                    button(
                        "喂养", ButtonRole::Other, [] { world().loadScene(kFeedingScene); }, {200, 88}, "btn_feeding"));
    // The panels go on the canvas, not under `root`, so their shades cover the whole screen and
    // not just the page. It also means that hiding the returned root leaves an open panel
    // standing.
    collection.panel_heroShow = addHeroDetail(canvas, collection);
    collection.panel_融合表 = addRecipeTable(canvas, collection);
    collection.panel_groupShow = addGroupShow(canvas, collection);
    // The toast in front of everything of the collection.
    GameObject& messages = scene.place(canvas, Anchor::Top, {0, -160}, toast());
    // The PanelToast may sit below the object that toast() makes, hence the search through the
    // children.
    collection.toast = messages.getInChildren<PanelToast>(true);
    return root;
}

} // namespace zorvak
