/*
 * Builds the rows of the hero and squad collection and opens the details over them. A refresh
 * empties the list, collects the entries from the game state and sets up one row for each; a
 * tapped row hands its model and record back to the collection, which picks the hero or the squad
 * detail. The collection also registers as card host for its play mode, so a tapped recipe card
 * comes back here and opens the skill detail. Details and the recipe table hide the tab bar while
 * they are open.
 */
#include "game/menu/heroes/tu_jian_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/figure_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/services/tag_manager.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_toast.h"
#include "game/menu/hero_portrait.h"
#include "game/menu/heroes/hero_collection.h"
#include "game/menu/heroes/panel_tu_jian_group_show.h"
#include "game/menu/heroes/panel_tu_jian_hero_show.h"
#include "game/menu/heroes/tu_jian_skill_item.h"
#include "game/shop/common/panel_tujian_skill_show.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"

#include <string>
#include <utility>

namespace zorvak {
namespace {

constexpr Color kUnknownFigure{0, 0, 0, 1};
constexpr Color kFullShardBar{0.54509807f, 0.8901961f, 0.3764706f, 1};
constexpr std::string_view kOlderCampaignList = "2ZhanYiList";

// The badge is asked for and marked as viewed under this one key, so both sides must build it
// here.
std::string newTag(const HeroModel& model)
{
    return "Info_" + model.HeroName;
}

bool badgeUnseen(const HeroModel& model)
{
    const TagManager* tags = TagManager::Instance();
    return tags && tags->IsShowTag(TagType::HeroNew, newTag(model));
}

} // namespace

void showTabBar(bool shown)
{
    // A hidden object cannot be found by name, so the bar that was hidden is kept for showing it again.
    static Ref<GameObject> hiddenBar;
    // A bar found in the scene wins over the kept one. When two details hide it in a row, the
    // second call no longer finds it by name and goes on with the kept reference.
    GameObject* bar = world().find("Canvas_Over");
    if (!bar)
        bar = hiddenBar.get();
    if (!bar)
        return;
    bar->setActive(shown);
    hiddenBar = shown ? Ref<GameObject>() : Ref<GameObject>(*bar);
}

void TuJianHeroItem::Setup(std::shared_ptr<HeroModel> model, HeroData* record, bool owned)
{
    isHave = owned;
    heroModel = std::move(model);
    hd = record;
    showFigure();
    setText(text_heroName, heroModel->Nickname);
    if (hd)
        setText(text_lv, std::to_string(hd->Lv));
    else {
        setText(text_heroName, "???");
        setText(text_lv, "0");
    }
    setShown(image_bg2, false);
    Set碎片Bar();
    Set职业Icon();
    if (isHave) {
        if (badgeUnseen(*heroModel)) {
            setShown(objNew, true);
            isNew = true;
        }
        return;
    }
    // A row that is not owned swaps backgrounds: the normal one turns fully transparent and the
    // second one is shown.
    if (Image* bg = image_bg.get())
        bg->color = bg->color.withAlpha(0);
    setShown(image_bg2, true);
    // A hero at level 0 gets the badge from 10 shards on; with 9 it gets none. This asks the
    // record, while the badge of an owned hero asks the tag.
    if (hd && hd->碎片Count >= 10 && hd->Lv == 0) {
        setShown(objNew, true);
        isNew = true;
    }
}

void TuJianHeroItem::showFigure()
{
    GameObject* holder = skelUI父节点.get();
    if (!holder)
        return;
    Ref<GameObject> figure = placePortrait(*holder, heroModel->SkelUIPath);
    // Only a model without a portrait path falls back to the squad figure. That callback is told
    // whether the squad is known, whereas an unknown hero's portrait is blackened below.
    if (!figure && heroModel->SkelUIPath.empty() && showSquadFigure)
        showSquadFigure(*holder, *heroModel, hd != nullptr);
    if (figure && !hd)
        if (FigureGraphic* shown = figure->getInChildren<FigureGraphic>(true))
            shown->color = kUnknownFigure;
}

void TuJianHeroItem::Set碎片Bar()
{
    const ShardBar bar = shardBar(hd);
    setText(text_exp, bar.text);
    Image* fill = image_exp.get();
    if (!fill)
        return;
    // The fill is drawn as the part of a full bar, so that a short one keeps its rounded ends.
    fill->setFillAmount(bar.width / kShardBarWidth);
    // The bar keeps its own transparency and takes only the colour.
    if (bar.full)
        fill->color = kFullShardBar.withAlpha(fill->color.a);
}

void TuJianHeroItem::Set职业Icon()
{
    // The row's icon starts hidden, so that a squad, which has no career, shows none.
    if (const auto icon = careerIcon(heroModel->HeroCareer, false)) {
        setPicture(image_heroCareer, *icon);
        setShown(image_heroCareer.get() ? &image_heroCareer->object() : nullptr, true);
    }
}

// A row without a record does not open.
void TuJianHeroItem::Btn_ItemClick()
{
    if (!hd)
        return;
    // The detail reads the row's model and record; a rebuild of the rows destroys this one, so keep them first.
    const std::shared_ptr<HeroModel> model = heroModel;
    HeroData* record = hd;
    if (isNew) {
        if (TagManager* tags = TagManager::Instance())
            tags->MarkAsViewed(TagType::HeroNew, newTag(*model));
        if (TuJianManage* collection = TuJianManage::instance())
            collection->Pub_RefAllHero();
    }
    if (TuJianManage* collection = TuJianManage::instance())
        collection->Pub_ShowHero(model, record);
}

// The binding holds a reference of its own and looks the toast up at each message, so a message
// that arrives after the toast is gone is dropped. Without a toast the earlier binding stays.
void TuJianManage::takeMessages()
{
    PanelToast* own = toast.get();
    if (!own)
        return;
    Ref<PanelToast> shown = toast;
    bindToast(*own, [shown](std::string_view text) {
        if (PanelToast* live = shown.get())
            live->Setup(text);
    });
}

void TuJianManage::onCreate()
{
    instance_ = this;
    takeMessages();
    Constant::isFightStart = false;
    ShowIndexPanel();
    takeMode();
    // The rebuild writes the count string, so it has to run before the label is set.
    Pub_RefAllHero();
    setText(text_英雄数量, 英雄数量str);
    setShown(panel_heroShow, false);
    setShown(panel_groupShow, false);
    setShown(panel_融合表, false);
    builtAtCreation_ = true;
}

void TuJianManage::onEnable()
{
    // The first showing has just been built by the creation.
    takeMessages();
    // The flag is used up by the first showing, and each later one rebuilds. Messages are taken
    // before this check, so that happens on both paths.
    if (std::exchange(builtAtCreation_, false))
        return;
    // The hub keeps the tab's panel between showings; levels may have changed in a fight since.
    instance_ = this;
    takeMode();
    Pub_RefAllHero();
    // Both tabs share the count label, so the hero count is written only while the hero panel is
    // the active one.
    if (panel_hero && panel_hero->activeSelf())
        setText(text_英雄数量, 英雄数量str);
}

// The mode set in the game and the one registered for the cards must be the same, or the cards
// would look for another host.
void TuJianManage::takeMode()
{
    GameMan::Instance().playType = PlayType::图鉴;
    CardHost::add(PlayType::图鉴, this);
}

void TuJianManage::onDestroy()
{
    CardHost::remove(this);
    if (instance_.get() == this)
        instance_ = nullptr;
}

Ref<GameObject> TuJianManage::addRow(GameObject& list)
{
    return world().instantiate(pref_heroItem, &list);
}

// Destroys the present rows, including one whose click led here, so a caller inside a row must not
// touch its members afterwards.
void TuJianManage::Pub_RefAllHero()
{
    GameObject* list = panel_hero_itemList.get();
    if (list)
        Common::DeleteAllChildren(*list);
    GameMan& game = GameMan::Instance();
    HeroCollection collection = collectHeroes(game);
    // The bonus and the count are brought up to date before the list is checked, so they are right
    // even when the screen has no list.
    fightContext().heroGloAdd = collection.bonus;
    setText(text_全局加成, collectionBonusLine(collection.bonus));
    英雄数量str = collectionCountLine(game.list_英雄图鉴heroModel.size(), collection.ownedCount);
    if (!list)
        return;
    for (CollectionEntry& entry : collection.rows) {
        Ref<GameObject> row = addRow(*list);
        // The rows share one template, so a failure to create one ends the list.
        if (!row)
            return;
        if (auto* item = row->get<TuJianHeroItem>())
            item->Setup(entry.model, entry.hd, entry.isHave);
    }
}

// Fills the same list object as ShowAllSkill, so whichever runs last decides what the squad page
// holds. Unlike the hero rebuild it leaves the global bonus alone.
void TuJianManage::ShowAllGroup()
{
    GameObject* list = panel_group_itemList.get();
    if (list)
        Common::DeleteAllChildren(*list);
    GameMan& game = GameMan::Instance();
    SquadCollection collection = collectSquads(game);
    兵团数量str = collectionCountLine(game.footmanModel_dic.size(), collection.ownedCount);
    if (!list)
        return;
    for (CollectionEntry& entry : collection.rows) {
        Ref<GameObject> row = addRow(*list);
        if (!row)
            return;
        if (auto* item = row->get<TuJianHeroItem>())
            item->Setup(entry.model, entry.hd, entry.isHave);
    }
}

void TuJianManage::Pub_ShowHero(const std::shared_ptr<HeroModel>& heroModel, HeroData* hd)
{
    if (!heroModel || !hd)
        return;
    // The owned heroes' records exist already; this makes the record of a listed hero that lacks one.
    HeroDataManage::FindHeroData(*heroModel);
    // Squad rows carry a record only when an older record lists the squad; the rows of a new record cannot open.
    if (heroModel->isGroup) {
        // Squad detail and skill sheet share one panel, so each has to hide the other before it
        // shows.
        setShown(panel_skillSheet, false);
        setShown(panel_groupShow, true);
        if (Panel_TuJianGroupShow* detail = groupShow.get())
            detail->Setup(heroModel, *hd);
    } else {
        setShown(panel_heroShow, true);
        if (Panel_TuJianHeroShow* detail = heroShow.get())
            detail->Setup(heroModel, *hd);
    }
    showTabBar(false);
}

// The counterpart of the squad branch in Pub_ShowHero: the squad's own sheets are hidden on the
// shared panel before the skill sheet appears.
void TuJianManage::Pub_SkillHero(const SkillCardModel& skillModel)
{
    if (Panel_TuJianSkillShow* detail = skillShow.get())
        detail->Setup(skillModel);
    if (Panel_TuJianGroupShow* squad = groupShow.get()) {
        setShown(squad->panel_HeroInfo, false);
        setShown(squad->panel_SkillInfo, false);
    }
    setShown(panel_skillSheet, true);
    setShown(panel_groupShow, true);
    showTabBar(false);
}

// Hides both tabs' parts first, then shows the chosen page and the button that leads to the other
// one. Tabs count from 0 here, while panelIndex counts pages from 1 and is not changed. Another
// index leaves everything hidden.
void TuJianManage::Btn_ShowTab(int tabIndex)
{
    for (const Ref<GameObject>* shown : {&btn_英雄, &btn_小队, &tab英雄, &tab小队, &panel_hero, &panel_group})
        setShown(*shown, false);
    if (tabIndex == 0) {
        setShown(tab英雄, true);
        setShown(btn_小队, true);
        setShown(panel_hero, true);
        setText(text_英雄数量, 英雄数量str);
    } else if (tabIndex == 1) {
        setShown(tab小队, true);
        setShown(btn_英雄, true);
        setShown(panel_group, true);
        // This string is written by ShowAllGroup and stays empty until that has run.
        setText(text_英雄数量, 兵团数量str);
    }
}

void TuJianManage::ShowIndexPanel()
{
    setShown(panel_hero, panelIndex == kHeroPage);
    setShown(panel_group, panelIndex == kSquadPage);
}

void TuJianManage::Btn_XiaYiYe()
{
    // Stops at the last page: from page 2, min(3, 2) stays 2. The way back is limited likewise,
    // max(0, 1) giving 1.
    panelIndex = std::min(panelIndex + 1, maxIndex);
    ShowIndexPanel();
}

void TuJianManage::Btn_ShangYiYe()
{
    panelIndex = std::max(panelIndex - 1, minIndex);
    ShowIndexPanel();
}

void TuJianManage::Btn_Back()
{
    world().loadScene(kOlderCampaignList);
}

void TuJianManage::Btn_ShowRongHeTable()
{
    setShown(panel_融合表, true);
    if (Ma_Panel_RongHeBiao* table = rongHeBiao.get())
        table->ShowList();
    showTabBar(false);
}

void TuJianManage::ShowAllSkill()
{
    GameObject* list = panel_group_itemList.get();
    if (!list)
        return;
    Common::DeleteAllChildren(*list);
    for (const auto& card : GameMan::Instance().cardModel_dic.records()) {
        Ref<GameObject> row = world().instantiate(pref_groupItem, list);
        if (!row)
            return;
        if (auto* item = row->get<TuJianSkillItem>())
            item->Setup(card);
    }
}

void TuJianManage::ShowTip(std::string_view text)
{
    if (topHint)
        topHint(text);
    else
        showToast(text);
}

} // namespace zorvak
