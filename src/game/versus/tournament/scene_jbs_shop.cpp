/*
 * Opens each visit by moving the shared round counter in JBSManager on, then shows either the hero
 * offer or the card shop. The fight button hands the line-up over before it loads the map scene,
 * which reads the same counter.
 */
#include "game/versus/tournament/scene_jbs_shop.h"

#include "engine/scene/game_object.h"
#include "game/core/state/game_man.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"
#include "game/versus/tournament/jbs_manager.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

void show(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

} // namespace

void Scene_JBSShop::onCreate()
{
    instance_ = Ref<Scene_JBSShop>(this);
    CardShop::onCreate();
}

void Scene_JBSShop::onDestroy()
{
    CardShop::onDestroy();
    if (instance_.get() == this)
        instance_ = {};
}

void Scene_JBSShop::onStart()
{
    AwakeInit();
}

void Scene_JBSShop::AwakeInit()
{
    refreshCount = 0;
    JBSManager& tournament = JBSManager::Instance();
    // Each call starts another round, so it must run once per visit: a counter at 0 becomes 1,
    // which also triggers the reset of the run below.
    StageNO = ++tournament.curRoundNo;
    if (Text_RoundNo)
        Text_RoundNo(fmt::format("第{}回合", StageNO));
    show(Canvas_商店, false);
    show(Canvas_英雄选择, false);
    if (StageNO == 1) {
        GameMan::Instance().InitNewFight();
        RongHeRecMan::Init();
    }
    P(fmt::format("StageNO {}", StageNO));
    if (offersHero(StageNO))
        InitHeroChoose();
    else
        InitShopCanvas();
}

void Scene_JBSShop::InitShopCanvas()
{
    P("InitShopCanvas");
    HeroBoxInit();
    SellBoxInit();
    show(Canvas_商店, true);
    // Round 10 still sells; from round 11 on the method returns before the talent, coin and card
    // steps, so none of them run for a closed shop.
    const bool closed = JBSManager::Instance().curRoundNo > kLastShopRound;
    show(shopClosedNote, closed);
    if (closed) {
        show(Panel_Shop, false);
        ShowHint("10轮之后, 商店关闭;");
        return;
    }
    show(Panel_Shop, true);
    UpdateCoinTalent();
    UpdateShopCoin(kBaseIncome);
    RefreshCards();
}

void Scene_JBSShop::Btn_GoFight()
{
    handOverLineUp();
    loadScene(kFightScene);
}

std::string Scene_JBSShop::deleteCoinText(float coins, bool fromHeroPanel) const
{
    return fromHeroPanel ? fmt::format("{:.1f}", coins) : CardShop::deleteCoinText(coins, fromHeroPanel);
}

} // namespace zorvak
