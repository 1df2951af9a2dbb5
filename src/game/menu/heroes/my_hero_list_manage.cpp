/*
 * Runs the hero list, its detail panel and the feeding, which reach each other through the
 * manager's static instance. A tap on a hero row hands the model to the manager, which looks up
 * the record and fills the detail. A tap on a food row feeds the hero the manager holds as
 * current, then takes one from the stack and updates the player. Feeding sets isEatFood, which
 * tells the closing detail that the rows behind it need rebuilding.
 */
#include "game/menu/heroes/my_hero_list_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/ui/figure_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_setters.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/menu/heroes/hero_preview.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/units/common/common.h"
#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr std::string_view kOlderCampaignList = "2ZhanYiList";
constexpr float kSpeedShown = 100;
// Experience goes to the slider in whole percent.
constexpr int kFullBar = 100;

PlayerData& playerRecord()
{
    return GameMan::Instance().record();
}

} // namespace

void MyHeroItem::Setup(std::shared_ptr<HeroModel> model, HeroData& record)
{
    heroModel = std::move(model);
    hd = &record;
    setPicture(image_heroIcon, heroModel->IconPath);
    // This label carries the level; the name goes to text_nickName.
    setText(text_heroName, fmt::format("Lv {}", record.Lv));
    setText(text_nickName, heroModel->Nickname);
}

void MyHeroItem::Btn_ItemClick()
{
    if (MyHeroListManage* list = MyHeroListManage::instance())
        list->Pub_ShowHero(heroModel);
    // The tab bar stays away while the detail is open; Panel_MyHeroShow::Btn_ClickClose brings it
    // back.
    showTabBar(false);
}

void MyFoodItem::Setup(std::size_t index)
{
    // An index rather than a pointer, so it still works if the vector moves its elements. Eating
    // lowers a count and erases nothing, which keeps the other rows' indices right.
    foodIndex = index;
    // at() throws past the end, so callers pass only an index they have just checked against the
    // list.
    const PlayerItem& food = playerRecord().foodList.at(index);
    itemInfo = HeroDataManage::GetPlayerItemInfo(food);
    // A food the table does not know still shows a plate, with a question mark.
    setPicture(image_heroIcon, itemInfo.iconImagePath.empty() ? "Icon/Item/item未知" : itemInfo.iconImagePath);
    setText(text_heroName, fmt::format("{} X {}", food.itemName, food.itemCount));
}

void MyFoodItem::Btn_ItemClick()
{
    std::vector<PlayerItem>& foods = playerRecord().foodList;
    if (foodIndex >= foods.size())
        return;
    PlayerItem& food = foods[foodIndex];
    // A row whose stack emptied is on its way out; a second tap in the same frame eats nothing.
    if (food.itemCount <= 0)
        return;
    // Feeding comes first and the count drops next, so the one UpdatePlayer call below follows
    // both changes.
    if (MyHeroListManage* list = MyHeroListManage::instance())
        list->Pub_EatFood(itemInfo);
    food.itemCount -= 1;
    GameMan::Instance().UpdatePlayer();
    // The last portion removes the row and may bring up the notice; otherwise Setup writes the row
    // again, say from X 3 to X 2.
    if (food.itemCount <= 0) {
        object().destroy();
        if (MyHeroListManage* list = MyHeroListManage::instance())
            list->showFoodNotice();
    } else
        Setup(foodIndex);
}

void Panel_MyHeroShow::onCreate()
{
    list_StateValue = {skeleton::motion::kAttack, skeleton::motion::kSkill, skeleton::motion::kRun,
                       skeleton::motion::kIdle};
}

// Adds up frame time and starts the next motion, looped, once three seconds have passed. The index
// only grows and the remainder wraps it: with four motions, index 4 plays the first again.
void Panel_MyHeroShow::onFrame()
{
    timer_ += world().time().deltaTime;
    if (timer_ < kStateSeconds)
        return;
    timer_ = 0;
    FigureGraphic* model = heroObj.get();
    // The empty check also guards the remainder against a division by zero. Without a figure
    // nothing plays, but the turn still passes.
    if (model && model->hasFigure() && !list_StateValue.empty())
        model->player().state().setAnimation(0, list_StateValue[stateValueIndex_ % list_StateValue.size()], true);
    ++stateValueIndex_;
}

// The figure is set only here. Feeding calls Pub_UpdateHeroInfo alone, so the model keeps its
// motion while the numbers change.
void Panel_MyHeroShow::Setup(const HeroModel& heroModel, const HeroData& heroData)
{
    if (showModel)
        showModel(heroModel);
    Pub_UpdateHeroInfo(heroModel, heroData);
    setText(text_英雄介绍, heroModel.HeroDescription);
}

void Panel_MyHeroShow::Pub_UpdateHeroInfo(const HeroModel& heroModel, const HeroData& heroData)
{
    // Whole percent, cut down: 45 of 120 gives 4500 / 120 = 37, and 1 of 200 gives 0, which hides
    // the fill. A MaxExp of 0 counts as an empty bar, not a division by zero.
    const int filled = heroData.MaxExp == 0 ? 0 : heroData.CurExp * kFullBar / heroData.MaxExp;
    if (Slider* bar = slider_exp.get()) {
        bar->setValue(static_cast<float>(filled));
        // An empty bar shows no fill: a fill cannot be drawn narrower than its rounded ends.
        if (RectTransform* fill = bar->fillRect.get())
            fill->object().setActive(filled > 0);
    }
    setText(text_exp, fmt::format("{}/{}", heroData.CurExp, heroData.MaxExp));
    setText(text_英雄昵称, fmt::format("{} Lv: {}", heroModel.Nickname, heroData.Lv));
    // A new preview unit each time: levels set twice on one unit would pile up its hit points.
    const HeroPreviewStats stats = previewHero(heroModel, heroData.Lv).value_or(HeroPreviewStats{});
    setText(text_生命, fmt::format("生命:{}({})", stats.HpMax, stats.LvHpAdd));
    setText(text_攻击力, fmt::format("攻击:{}({})", stats.damage, stats.LvDamageAdd));
    // The minus is part of the text, so an LvAttackCDAdd of 0.1 reads as (-0.1).
    setText(text_攻击CD, fmt::format("攻速:{}(-{})", plainText(stats.attackCD), plainText(stats.LvAttackCDAdd)));
    setText(text_移动速度, fmt::format("移速:{}", plainText(stats.moveSpeed * kSpeedShown)));
    setText(text_吸血, fmt::format("吸血:{}%", stats.SuckBlood_baseDamage));
    setText(text_物免, fmt::format("物免:{}%", plainText(stats.srcPhyResist)));
    setText(text_魔免, fmt::format("魔免:{}%", plainText(stats.magResist)));
    setText(text_技能cd缩减, fmt::format("技能间隔减免:{}%", stats.skillCDreducePer));
}

void Panel_MyHeroShow::Btn_ClickClose()
{
    object().setActive(false);
    setShown(panel_FoodList, false);
    MyHeroListManage* list = MyHeroListManage::instance();
    // The rows still show the levels from before the feeding; ShowMyHeros builds them anew and
    // clears the flag.
    if (list && list->isEatFood)
        list->ShowMyHeros();
    showTabBar(true);
}

void MyHeroListManage::onCreate()
{
    instance_ = this;
    GameMan::Instance().InitwaitChooseHeros();
    Constant::isFightStart = false;
    ShowIndexPanel();
    ShowMyHeros();
    setShown(panel_heroShow, false);
    setShown(panel_FoodList, false);
}

void MyHeroListManage::onDestroy()
{
    // Clears only its own registration: if another list has registered since, that one must stay
    // reachable.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void MyHeroListManage::ShowMyHeros()
{
    // The rows built below read the current records, so no refresh is owed any more.
    isEatFood = false;
    GameObject* list = panel_hero_itemList.get();
    if (!list)
        return;
    Common::DeleteAllChildren(*list);
    for (const auto& hero : GameMan::Instance().Pub_GetMyHeros()) {
        Ref<GameObject> row = world().instantiate(pref_heroItem, list);
        if (!row)
            return;
        if (auto* item = row->get<MyHeroItem>())
            item->Setup(hero, HeroDataManage::FindHeroData(hero->HeroName));
    }
}

// Rebuilds the rows only if a hero has been fed since they were last built.
void MyHeroListManage::Pub_ShowHeros()
{
    if (isEatFood)
        ShowMyHeros();
}

void MyHeroListManage::Pub_ShowHero(const std::shared_ptr<HeroModel>& heroModel)
{
    if (!heroModel)
        return;
    curHeroModel = heroModel;
    // Points at the record itself, not at a copy, so that Pub_EatFood adds the experience where
    // FindHeroData finds it again.
    curHeroData = &HeroDataManage::FindHeroData(heroModel->HeroName);
    setShown(panel_heroShow, true);
    if (Panel_MyHeroShow* detail = heroShow.get())
        detail->Setup(*curHeroModel, *curHeroData);
}

void MyHeroListManage::Btn_ShowFoodList()
{
    setShown(panel_FoodList, true);
    GameMan::Instance().UpdatePlayer();
    GameObject* list = foodItemList.get();
    if (!list)
        return;
    Common::DeleteAllChildren(*list);
    const std::vector<PlayerItem>& foods = playerRecord().foodList;
    bool any = false;
    // The row gets the index in the record, not its place on screen: counts of 2, 0 and 5 make two
    // rows, with indices 0 and 2.
    for (std::size_t i = 0; i < foods.size(); ++i) {
        if (foods[i].itemCount <= 0)
            continue;
        any = true;
        Ref<GameObject> row = world().instantiate(pref_MyHeros_FoodItem, list);
        if (!row)
            return;
        if (auto* item = row->get<MyFoodItem>())
            item->Setup(i);
    }
    setShown(text_noFood, !any);
}

void MyHeroListManage::showFoodNotice()
{
    const std::vector<PlayerItem>& foods = playerRecord().foodList;
    // Looks at the counts, because an emptied stack stays in the list with 0 and the list itself
    // need not be empty.
    const bool any = std::any_of(foods.begin(), foods.end(), [](const PlayerItem& food) { return food.itemCount > 0; });
    setShown(text_noFood, !any);
}

void MyHeroListManage::Pub_EatFood(const PlayerItemInfo& itemInfo)
{
    if (!curHeroData || !curHeroModel)
        return;
    // Set before the experience is added, and kept until the rows are next built.
    isEatFood = true;
    HeroDataManage::AddExp(*curHeroData, itemInfo.foodExp);
    if (Panel_MyHeroShow* detail = heroShow.get())
        detail->Pub_UpdateHeroInfo(*curHeroModel, *curHeroData);
}

void MyHeroListManage::Btn_Back()
{
    world().loadScene(kOlderCampaignList);
}

void MyHeroListManage::ShowIndexPanel()
{
    setText(text_Title, "英 雄");
    setShown(panel_hero_itemList, true);
}

void MyHeroListManage::Btn_XiaYiYe()
{
    // With both limits at 1 the page stays put: min(1 + 1, 1) is 1.
    panelIndex = std::min(panelIndex + 1, maxIndex);
    ShowIndexPanel();
}

void MyHeroListManage::Btn_ShangYiYe()
{
    panelIndex = std::max(panelIndex - 1, minIndex);
    ShowIndexPanel();
}

void MyHeroListManage::ShowTip(std::string_view text)
{
    // Calling an empty std::function throws, so a hint without a bound target is dropped.
    if (topHint)
        topHint(text);
}

} // namespace zorvak
