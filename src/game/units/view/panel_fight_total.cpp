/*
 * Fills the statistics panel of one side after a round. The panel clears its list, makes one row
 * from the template for each unit and has each row set itself up; the row turns the unit's totals
 * and the shared maxima into texts, slider values and a portrait. Both forms of the row's Setup
 * end in the same show(), so they differ just in where the totals and the picture paths come from.
 */
#include "game/units/view/panel_fight_total.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_setters.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

namespace zorvak {
namespace {

/// An empty bar shows no fill at all: a fill cannot be drawn narrower than its rounded ends.
void setValue(const Ref<Slider>& slider, float value)
{
    Slider* bar = slider.get();
    if (!bar)
        return;
    bar->setValue(value);
    if (RectTransform* fill = bar->fillRect.get())
        fill->object().setActive(value > 0);
}

} // namespace

void Pref_TotalItem::Setup(const HeroBase& heroBase, const FightTotalMaxima& maxima)
{
    // A unit without a catalogue model passes two empty paths, which leaves its portrait place
    // empty.
    const auto& model = heroBase.heroModel;
    show(fightTotalRow(heroBase, maxima), model ? model->SkelUIPath : std::string(),
         model ? model->IconPath : std::string());
}

void Pref_TotalItem::Setup(const FightTotals& totals, const std::string& skelUIPath, const FightTotalMaxima& maxima)
{
    // No icon path is given here, so a portrait path without a template leaves the place empty
    // rather than falling back to an icon.
    show(fightTotalRow(totals, maxima), skelUIPath, {});
}

void Pref_TotalItem::show(const FightTotalRow& row, const std::string& skelUIPath, const std::string& iconPath)
{
    setText(text_输出, row.text_输出);
    setText(text_承伤, row.text_承伤);
    setText(text_控制, row.text_控制);
    setText(text_击杀, row.text_击杀);
    setValue(slider_输出, static_cast<float>(row.slider_输出));
    setValue(slider_承伤, static_cast<float>(row.slider_承伤));
    setValue(slider_控制, row.slider_控制);
    showPortrait(skelUIPath, iconPath);
}

void Pref_TotalItem::showPortrait(const std::string& path, const std::string& iconPath)
{
    GameObject* parent = skelUIparent.get();
    if (!parent)
        return;
    // Clearing first lets a row be set up again without a second portrait on top of the first.
    Common::DeleteAllChildren(*parent);
    logInfo("heroModel.SkelUIPath  {}", path);
    // A portrait that has no animated template shows the hero's icon; squads and monsters have neither.
    if (path.empty() || !findTemplate(path)) {
        showIcon(*parent, iconPath);
        return;
    }
    Ref<GameObject> portrait = world().instantiate(path, parent);
    if (portrait)
        if (RectTransform* rect = portrait->get<RectTransform>())
            rect->setAnchoredPosition({0, 0});
}

void Pref_TotalItem::showIcon(GameObject& parent, const std::string& iconPath)
{
    if (iconPath.empty())
        return;
    GameObject& icon = world().createObject("icon", &parent);
    RectTransform& rect = rectTransformOf(icon);
    // The anchors stretch the icon with its parent, and the size delta then takes 8 units off each
    // dimension: a parent of 100 by 100 gives an icon of 92 by 92.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({-8, -8});
    icon.add<Image>().picture = iconPath;
}

void Panel_FightTotal::onCreate()
{
    // The panel stays hidden until Setup has a result to show and activates it.
    object().setActive(false);
}

void Panel_FightTotal::Setup(const std::vector<HeroBase*>& heroBaseList, std::string_view playerName,
                             const FightTotalMaxima& maxima)
{
    GameObject* rows = itemList.get();
    if (rows)
        Common::DeleteAllChildren(*rows);
    object().setActive(true);
    setText(text_playerName, std::string(playerName));
    // Without a list object no row can be made, so the note shows whatever units were passed.
    if (!rows) {
        if (emptyNote)
            emptyNote->setActive(true);
        return;
    }
    bool filled = false;
    for (const HeroBase* unit : heroBaseList) {
        // Null entries make no row; a list of nothing else counts as empty and shows the note.
        if (!unit)
            continue;
        Ref<GameObject> row = world().instantiate(pref_item, rows);
        // Every row uses the same template, so one that fails would fail for the rest too. Rows
        // already made stay.
        if (!row)
            break;
        filled = true;
        if (auto* item = row->get<Pref_TotalItem>())
            item->Setup(*unit, maxima);
    }
    if (emptyNote)
        emptyNote->setActive(!filled);
    // The panel may be shown after this frame's layouts have run: the rows stand in their places from its first
    // picture on, not piled up at the list's middle.
    if (auto* layout = rows->get<LayoutGroup>())
        layout->layoutNow();
}

void Panel_FightTotal::Btn_ClickClose()
{
    // This toggles: called while the panel is hidden, it shows it again with the rows of the last
    // Setup.
    object().setActive(!object().activeSelf());
}

} // namespace zorvak
