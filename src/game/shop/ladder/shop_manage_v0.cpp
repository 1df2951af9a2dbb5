/*
 * Runs the rounds of the ladder shop on top of `CardShop`. Both the scene start and the fight
 * button during reinforcement enter a round through `AwakeInit`, which takes the round number from
 * `curSmallStageIndex`, so the index has to be raised before the call. The two refresh hooks keep
 * the refresh price in step with `refreshCount`.
 */
#include "game/shop/ladder/shop_manage_v0.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card.h"
#include "game/shop/ladder/cancas_up_bar.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"

#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr int kUpgradeHelpUpToMatches = 10;
constexpr int kCheapRefreshes = 3;

void show(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

std::string_view playTypeName(PlayType type)
{
    switch (type) {
    case PlayType::战役模式:
        return "战役模式";
    case PlayType::对战模式:
        return "对战模式";
    case PlayType::天梯加赛模式:
        return "天梯加赛模式";
    case PlayType::锦标赛模式:
        return "锦标赛模式";
    case PlayType::天梯回溯:
        return "天梯回溯";
    case PlayType::图鉴:
        return "图鉴";
    case PlayType::测试模式:
        return "测试模式";
    }
    return "";
}

} // namespace

void ShopManageV0::onCreate()
{
    // Registered before the base class sets itself up and released after it has shut down, so
    // `instance()` answers during both.
    instance_ = Ref<ShopManageV0>(this);
    CardShop::onCreate();
}

void ShopManageV0::onDestroy()
{
    CardShop::onDestroy();
    if (instance_.get() == this)
        instance_ = {};
}

void ShopManageV0::onStart()
{
    AwakeInit();
    GameMan& game = GameMan::Instance();
    // The tenth match still shows the button; the eleventh hides it.
    if (game.playData && game.playData->ladderCount > kUpgradeHelpUpToMatches)
        show(Btn_Show升级, false);
}

void ShopManageV0::AwakeInit()
{
    GameMan& game = GameMan::Instance();
    refreshCount = 0;
    StageNO = game.curSmallStageIndex + 1;
    show(Canvas_商店, false);
    show(Canvas_英雄选择, false);
    // Round 1 opens a new match: it takes the cost off the score and drops the heroes of both
    // sides left from the match before.
    if (StageNO == 1) {
        if (game.playData) {
            game.playData->score -= kRoundCost;
            game.UpdatePlayer();
        }
        game.InitNewFight();
        game.dictPlayerTotal_HeroName_HeroBase.clear();
        game.dictOppoTotal_HeroName_HeroBase.clear();
        // The winner of the previous match's last fight says nothing about this match.
        game.lastFightRoundWinPos.clear();
        RongHeRecMan::Init();
    }
    // Has to follow the round 1 reset, because the bar places its marker by the last winner.
    if (Cancas_UpBar* bar = Cancas_UpBar::instance())
        bar->Refresh();
    P(fmt::format("StageNO {}", StageNO));
    if (offersHero(StageNO))
        InitHeroChoose();
    else
        InitShopCanvas();
}

void ShopManageV0::afterDraw()
{
    // Counts 0 to 2 set the price to 1; from 3 on, the price stays as it was.
    if (refreshCount <= kCheapRefreshes - 1) {
        refreshPrice = 1;
        showRefreshPrice();
    }
}

void ShopManageV0::afterPaidRefresh()
{
    refreshPrice = refreshCount < kCheapRefreshes ? 1 : 2;
    showRefreshPrice();
}

void ShopManageV0::Btn_GoFight()
{
    // Comes before every branch, so the line-up is also written back when the next round starts in
    // place.
    handOverLineUp();
    GameMan& game = GameMan::Instance();
    P("游戏模式:" + std::string(playTypeName(game.playType)));
    P(fmt::format("isNeedShopTo10:  {}", game.isNeedShopTo10));
    P(fmt::format("StageNO:  {}", StageNO));
    if (!game.isNeedShopTo10) {
        loadScene(kFightScene);
        return;
    }
    if (StageNO < kLastRound) {
        // In round 4 the index goes from 3 to 4, and `AwakeInit` turns that into round 5.
        ++game.curSmallStageIndex;
        AwakeInit();
        return;
    }
    // Without the tower data the climb cannot start: the shop stays as it is, and the button may be pressed again.
    if (!game.InitTowerFight()) {
        ShowHint("连接服务器失败,请稍后再试");
        return;
    }
    loadScene(kTowerScene);
}

void ShopManageV0::Pub_Btn_ShowCardUpTip()
{
    show(Panel_升级与说明, true);
}

void ShopManageV0::Btn_BigMap()
{
    loadScene(kBigMapScene);
}

} // namespace zorvak
