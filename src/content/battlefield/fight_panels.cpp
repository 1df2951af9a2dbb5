/*
 * Builds the widget trees of the fight's panels and wires their labels, images and sliders into
 * the controllers that fill them. Each public function returns a Widget holding a lambda, so
 * nothing is created until that widget is placed under a parent. The statistics and line-up panels
 * start with an empty list, and their rows are separate templates registered here under the
 * controllers' own names; the end talk instead makes all its rows at once. Sizes are fixed
 * constants that depend on one another, so widening one part means checking its neighbours.
 */
#include "content/battlefield/fight_panels.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/fit_to_rows.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "game/units/view/panel_fight_total.h"
#include "game/units/view/panel_start_info.h"

#include <utility>

namespace zorvak {
namespace {

// The upper end of each statistic's slider, so a value of 25 fills a quarter of the bar.
constexpr float kFullBar = 100;
// The end talk's rows are made up front, so this is also the number of lines it has room for.
constexpr int kTalkRows = 5;

constexpr glm::vec2 kPanelSize{880, 760};
/// The title above a panel's rows, and its margin below them.
constexpr float kAboveRows = 104;
// Together with kAboveRows this makes 136, the same number that the list heights below subtract
// from the panel's height; the two have to stay in step.
constexpr float kBelowRows = 32;
constexpr glm::vec2 kRowSize{816, 104};
constexpr float kPortrait = 88;
constexpr float kBarWidth = 168;
// The distance from one statistic to the next: the bar's 168 and a gap of 32.
constexpr float kColumnWidth = 200;
constexpr float kCaptionWidth = 56;
// Caption, gap and value share the bar's width: 56 + 8 leaves 168 - 64 = 104 for the value.
constexpr float kValueGap = 8;
constexpr float kKillsWidth = 88;
constexpr glm::vec2 kTalkRowSize{560, 88};
constexpr float kTalkIcon = 72;

const TextLook kKillsInk{.size = theme::text::kSmall, .bold = true, .wrap = false, .bestFit = true};

/// One statistic: its name and value on a line above its bar. The value has a box of its own after the name, and
/// shrinks to fit there, so that a five-figure total never runs into the name.
void statColumn(GameObject& row, float x, std::string caption, Ref<Slider>& slider, Ref<Label>& value)
{
    // Caption and value hang from the row's top edge and the bar stands on its bottom edge, so a
    // change of row height moves them apart or together.
    const TextLook captionLook{.size = theme::text::kSmall, .alignment = Alignment::Left, .wrap = false};
    const TextLook valueLook{
        .size = theme::text::kSmall, .bold = true, .alignment = Alignment::Right, .wrap = false, .bestFit = true};
    placeIn(row, Anchor::TopLeft, {x, -10}, text(std::move(caption), {kCaptionWidth, 36}, captionLook, "caption"));
    GameObject& number = placeIn(row, Anchor::TopLeft, {x + kCaptionWidth + kValueGap, -10},
                                 text("0", {kBarWidth - kCaptionWidth - kValueGap, 36}, valueLook, "value"));
    // The last two parameters are the row controller's own fields, filled here so that the
    // controller need not search for its parts by name.
    value = number.get<Label>();
    GameObject& bar = placeIn(row, Anchor::BottomLeft, {x, 14}, progressBar(kBarWidth, "slider"));
    Slider* shown = bar.get<Slider>();
    shown->setRange(0, kFullBar);
    slider = shown;
}

void buildTotalRow(GameObject& root)
{
    rectTransformOf(root).setSizeDelta(kRowSize);
    placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kRowSize, "rowGround"));
    auto& item = root.add<Pref_TotalItem>();
    GameObject& portrait =
        placeIn(root, Anchor::Left, {16, 0}, panel(theme::picture::kOverlay, {kPortrait, kPortrait}, "skelUIparent"));
    item.skelUIparent = portrait;
    // The first column starts at 16 + 88 + 24 = 128, the others at 328 and 528. The last bar ends
    // at 528 + 168 = 696, and the kills box begins at 816 - 24 - 88 = 704, which leaves 8 pixels
    // between them.
    const float first = 16 + kPortrait + 24;
    statColumn(root, first, "输出", item.slider_输出, item.text_输出);
    statColumn(root, first + kColumnWidth, "承伤", item.slider_承伤, item.text_承伤);
    statColumn(root, first + 2 * kColumnWidth, "控制", item.slider_控制, item.text_控制);
    GameObject& kills = placeIn(root, Anchor::Right, {-24, 0}, text("", {kKillsWidth, 40}, kKillsInk, "text_击杀"));
    item.text_击杀 = kills.get<Label>();
}

constexpr glm::vec2 kStartRowSize{560, 112};
constexpr float kHeroIcon = 96;
constexpr float kCardIcon = 80;

void buildStartInfoRow(GameObject& root)
{
    rectTransformOf(root).setSizeDelta(kStartRowSize);
    placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kStartRowSize, "rowGround"));
    auto& item = root.add<Pref_Item_StartInfo>();
    GameObject& hero = placeIn(root, Anchor::Left, {8, 0}, picture("", {kHeroIcon, kHeroIcon}, "icon_hero"));
    item.icon_hero = hero.get<Image>();
    // The star is a child of the hero's icon, so it moves and hides with it.
    GameObject& mark = placeIn(hero, Anchor::TopRight, {8, 8}, picture("ui/icon/star", {36, 36}, "icon英雄天赋"));
    item.icon英雄天赋 = mark;
    for (std::size_t slot = 0; slot < Pref_Item_StartInfo::kShownCards; ++slot) {
        // Cards start at 8 + 96 + 32 = 136 and follow every 104 pixels. The row's 560 has room for
        // four: the fourth would span 448 to 528, while a fifth would end at 632, outside the row.
        const float x = 8 + kHeroIcon + 32 + static_cast<float>(slot) * (kCardIcon + 24);
        const std::string number = std::to_string(slot + 1);
        GameObject& icon =
            placeIn(root, Anchor::Left, {x, 0}, picture("", {kCardIcon, kCardIcon}, "icon_skill_" + number));
        item.icon_skill[slot] = icon.get<Image>();
        // Frame and star hang under the card's icon, so hiding the icon's object takes them with
        // it. The controller's three arrays share one slot index.
        GameObject& frame =
            placeIn(icon, Anchor::Stretch, {0, 0}, picture("", {kCardIcon, kCardIcon}, "icon_skill_" + number + "_lv"));
        item.icon_skill_lv[slot] = frame.get<Image>();
        GameObject& super = placeIn(icon, Anchor::TopRight, {6, 6},
                                    picture("ui/icon/star", {32, 32}, "icon_skill_" + number + "_super"));
        item.icon_skill_super[slot] = super;
    }
}

// The names come from the panels' controllers, so the row templates and the code that uses them
// share one spelling.
const TemplateRegistration kTotalRow{std::string(Panel_FightTotal::kRowTemplate), buildTotalRow};
const TemplateRegistration kStartInfoRow{std::string(Panel_StartInfo::kRowTemplate), buildStartInfoRow};

/// A column of rows that code fills.
Widget rowList(glm::vec2 size)
{
    // The size is captured by value because the lambda can run after rowList has returned.
    return Widget([size](GameObject& under) -> GameObject& {
        GameObject& rows = world().createObject("itemList", &under);
        rectTransformOf(rows).setSizeDelta(size);
        rows.add<ColumnLayout>().spacing = theme::kStep;
        return rows;
    });
}

} // namespace

Widget fightTotalPanel(std::string name)
{
    // The lambda owns its copy of the name and passes it on without moving it, so one widget can
    // be placed more than once under the same name.
    return Widget([name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = placeIn(parent, Anchor::Center, {0, 0}, panel(theme::picture::kWood, kPanelSize, name));
        auto& controller = made.add<Panel_FightTotal>();
        GameObject& heading =
            placeIn(made, Anchor::Top, {0, -24}, title("", {kPanelSize.x - 96, 64}, "text_playerName"));
        controller.text_playerName = heading.get<Label>();
        // A side that fielded nobody says so where its first row would stand.
        GameObject& note = placeIn(made, Anchor::Top, {0, -104},
                                   text("没有英雄上场", kRowSize,
                                        {.color = theme::color::kLight.withAlpha(0.7f), .wrap = false}, "emptyNote"));
        note.get<Label>()->raycastTarget = false;
        controller.emptyNote = note;
        // The list takes the same spot as the note above, so the two would overlap if rows and
        // note were shown together.
        GameObject& list = placeIn(made, Anchor::Top, {0, -104}, Widget([](GameObject& under) -> GameObject& {
                                       GameObject& rows = world().createObject("itemList", &under);
                                       // 760 - 136 = 624 high, which is the full panel less its
                                       // title and lower margin.
                                       rectTransformOf(rows).setSizeDelta({kRowSize.x, kPanelSize.y - 136});
                                       auto& layout = rows.add<ColumnLayout>();
                                       layout.spacing = theme::kStep;
                                       return rows;
                                   }));
        controller.itemList = list;
        controller.bg = made;
        // A side of one hero gets a panel of one row, not one made for five.
        auto& fit = made.add<FitToRows>();
        // The fit needs the same row height and spacing as the list's layout, or the panel's
        // height no longer follows its rows.
        fit.list = list;
        fit.rowHeight = kRowSize.y;
        fit.spacing = theme::kStep;
        fit.around = kAboveRows + kBelowRows;
        fit.keepTop = true;
        // The handler captures the controller by reference; the button sits under the panel that
        // carries it, so the two belong to one object tree.
        placeIn(made, Anchor::TopRight, {8, 8},
                roundButton(
                    theme::picture::kClose, [&controller] { controller.Btn_ClickClose(); }, "btn_close"));
        return made;
    });
}

Widget fightEndTalkPanel(std::string name)
{
    return Widget([name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        // Each row is counted with a step below it, the last one too, so the column is one step
        // taller than its rows and gaps need.
        rectTransformOf(made).setSizeDelta({kTalkRowSize.x, kTalkRows * (kTalkRowSize.y + theme::kStep)});
        auto& layout = made.add<ColumnLayout>();
        layout.spacing = theme::kStep;
        auto& controller = made.add<Panel_FightEndTalk>();
        for (int i = 0; i < kTalkRows; ++i) {
            GameObject& row = placeIn(made, Anchor::Top, {0, 0},
                                      panel(theme::picture::kParchment, kTalkRowSize, "talk" + std::to_string(i + 1)));
            // Icon and text take their object names from the controller's constants, since only
            // the row itself is handed over below; renaming them here alone would break that link.
            placeIn(row, Anchor::Left, {8, 0},
                    picture("", {kTalkIcon, kTalkIcon}, std::string(Panel_FightEndTalk::kIconName)));
            // The text is 560 - 72 - 40 = 448 wide and ends 16 from the right, so it starts at 96,
            // clear of the icon that ends at 80.
            placeIn(row, Anchor::Right, {-16, 0},
                    text("", {kTalkRowSize.x - kTalkIcon - 40, kTalkRowSize.y - 16},
                         {.size = theme::text::kSmall, .alignment = Alignment::Left},
                         std::string(Panel_FightEndTalk::kTalkName)));
            // Added from top to bottom, so an index in itemList is also the row's place on screen.
            controller.itemList.emplace_back(row);
        }
        return made;
    });
}

Widget startInfoPanel(std::string name)
{
    return Widget([name = std::move(name)](GameObject& parent) -> GameObject& {
        // The line-up's rows are narrower than the statistics', so the panel takes its width from
        // them: 560 + 64 = 624.
        const glm::vec2 size{kStartRowSize.x + 64, kPanelSize.y};
        GameObject& made = placeIn(parent, Anchor::Center, {0, 0}, panel(theme::picture::kWood, size, name));
        auto& controller = made.add<Panel_StartInfo>();
        GameObject& heading = placeIn(made, Anchor::Top, {0, -24}, title("", {size.x - 96, 64}, "text_playerName"));
        controller.text_playerName = heading.get<Label>();
        controller.itemList = placeIn(made, Anchor::Top, {0, -104}, rowList({kStartRowSize.x, size.y - 136}));
        auto& fit = made.add<FitToRows>();
        fit.list = controller.itemList;
        // These rows are 112 high, not the 104 of the statistics, so the fit must use this row's
        // own size.
        fit.rowHeight = kStartRowSize.y;
        fit.spacing = theme::kStep;
        fit.around = kAboveRows + kBelowRows;
        fit.keepTop = true;
        // Until a line-up fills it, the panel says that one is on its way rather than standing bare.
        GameObject& note = placeIn(made, Anchor::Center, {0, 0},
                                   text("对手正在赶来…", {size.x - 96, 56},
                                        {.color = theme::color::kLight, .bold = true, .wrap = false}, "emptyNote"));
        // The note lies over the middle of the panel; as no raycast target it does not catch
        // pointer input there.
        note.get<Label>()->raycastTarget = false;
        controller.emptyNote = note;
        return made;
    });
}

} // namespace zorvak
