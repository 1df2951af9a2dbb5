/*
 * Turns a watched ad into a dice throw and its gold. Btn_ShowAD checks readiness and the watch
 * limit, shows the ad and sets isClickAD, which lets onFrame drive the reward poll. The reward
 * bound in onCreate then reaches MenuADPanel, which throws, pays, saves and refreshes the name
 * line.
 */
#include "game/menu/lottery/menu_ad.h"

#include "engine/scene/world.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/startup/start_menu.h"
#include "game/core/state/game_man.h"
#include "game/menu/older/scenes_start_menu.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

constexpr std::string_view kClickEvent = "点击广告-彩色骰子";
constexpr std::string_view kLuckyLine =
    "\r\n<color=#c44dff>投掷到幸运数字</color>\r\n<color=orange>金币+188 (缺什么自己买哈)</color>";

} // namespace

void MenuADPanel::onCreate()
{
    instance_ = Ref<MenuADPanel>(this);
}

void MenuADPanel::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

void MenuADPanel::Pub_ShowPanel()
{
    object().setActive(true);
    setShown(obj_投掷前, true);
    setShown(obj_投掷后, false);
}

void MenuADPanel::Pub_ADReward()
{
    object().setActive(true);
    setShown(obj_投掷前, false);
    setShown(obj_投掷后, true);
    setShown(btn_彩色筛子, false);
    // The end passed is 89, one past kHighest, so that the lucky 88 can come up.
    const int thrown = rng().range(kLowest, kHighest + 1);
    lastThrow_ = thrown;
    if (text_投掷结果)
        text_投掷结果(fmt::format("<color=#ffad33>{0}</color>  <color=orange>(金币+{0})</color>", thrown));
    GameMan& game = GameMan::Instance();
    PlayerData& record = game.record();
    if (thrown == kLucky) {
        if (text_奖励)
            text_奖励(kLuckyLine);
        // The lucky gold comes on top of the throw added below, so an 88 pays 188 + 88 = 276.
        record.gold += kLuckyGold;
    } else if (text_奖励) {
        text_奖励("");
    }
    record.gold += thrown;
    game.UpdatePlayer();
    refreshNameLine();
}

void MenuAD::onCreate()
{
    // The reward of this ad reaches the dice while the menu lives.
    TKSDK::instance().bindReward(ad_reward::k菜单彩色骰子, *this, [] {
        if (MenuADPanel* panel = MenuADPanel::instance())
            panel->Pub_ADReward();
    });
}

void MenuAD::Btn_ShowAD()
{
    P2("Btn_ShowAD");
    TKSDK& ads = TKSDK::instance();
    // Asked before the limiter, because TryWatchAd counts the watch it allows; an ad that is not
    // ready must not use one up.
    if (!ads.isReadyAD()) {
        StartMenu::Pub_ShowHint("广告还没准备好");
        return;
    }
    std::string reason;
    AdLimitManager* limits = AdLimitManager::Instance();
    if (!limits || !limits->TryWatchAd(AdType::MenuAD, reason)) {
        // The limiter's own reason is shown when it refuses; without a limiter there is none, so a
        // fixed text stands in.
        StartMenu::Pub_ShowHint(limits ? reason : "未配置该广告类型");
        return;
    }
    isClickAD = true;
    ads.ShowAD(std::string(ad_reward::k菜单彩色骰子));
    ServerLog(*this, kClickEvent);
}

void MenuAD::onFrame()
{
    adRewardPoll.stepOnceStarted(world().time().deltaTime, isClickAD);
}

} // namespace zorvak
