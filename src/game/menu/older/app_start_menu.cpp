/*
 * Drives the buttons, hints and start-up of the phone build's menu. On creation it registers
 * itself, takes over an older stored record if there is one, and queues the host's chat lines. The
 * destination buttons go through go, which hands the scene gate a hint callback and, where needed,
 * a step that sets the play type.
 */
#include "game/menu/older/app_start_menu.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget_setters.h"
#include "game/core/startup/start_menu.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/menu/older/older_menu_rules.h"
#include "game/menu/scene_gate.h"
#include "game/units/common/common.h"
#include "platform/json_record.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

#include <fmt/format.h>

namespace zorvak {

const std::vector<App_StartMenu::ChatLine>& App_StartMenu::chatLines()
{
    // Built once and kept for the whole run; the views point at string literals, so they stay
    // valid as well.
    static const std::vector<ChatLine> lines = {
        {2, "朋友,来玩两把吧"},         {6, "美女荷官在线发牌"},        {10, "点我点我"},       {14, "越玩越上瘾的"},
        {18, "不要998,只要4.98"},       {22, "朋友,你还在吗?"},         {26, "不要在外面看了"}, {30, "过来点个灯牌"},
        {34, "送粉丝灯牌,教包赢秘籍;"}, {38, "老板不在, 赢了我们55开"}, {44, "真的不玩吗?"},    {50, "不玩拉倒!"},
    };
    return lines;
}

void App_StartMenu::onCreate()
{
    instance_ = Ref<App_StartMenu>(this);
    // Time runs at normal speed from here, whatever scale was set before.
    world().setTimeScale(1);
    P2(fmt::format("APP模式!!!! ====>{}", appTypeName(Constant::appType())));
    LoadCurUser();
    CaiPiaoInit();
}

void App_StartMenu::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

void App_StartMenu::LoadCurUser()
{
    if (Constant::appType() != AppType::Android)
        return;
    const std::string key(kRecordKey);
    const std::string text = preferences().getString(key);
    GameMan& game = GameMan::Instance();
    auto older = std::make_shared<PlayerData>();
    // The phone build's record moves over once, and an empty or unreadable older key leaves the live record alone:
    // reading the key on every entry would put the player back to the phone record, or to a new one, each time.
    if (!text.empty() && readRecord(text, *older).ok()) {
        game.playData = older;
        preferences().deleteKey(key);
    } else if (!game.playData) {
        // Reached when there is no usable older text and nothing in memory yet, so playData is set
        // for the lines below.
        game.playData = std::make_shared<PlayerData>(newOlderMenuRecord());
    }
    const std::shared_ptr<PlayerData> record = game.playData;
    game.UpdatePlayer();
    if (curUserName)
        curUserName(record->name);
}

void App_StartMenu::CaiPiaoInit()
{
    if (!Hero_鬼面具)
        return;
    for (const ChatLine& line : chatLines())
        Common::FightShowChat(*Hero_鬼面具, line.text, line.delay);
}

void App_StartMenu::go(std::string_view scene, const std::function<void()>& prepare)
{
    loadSceneIfBuilt(
        scene, [this](std::string_view hint) { Pub_ShowHint(hint); }, prepare);
}

void App_StartMenu::GoScene_Battle()
{
    go("2FindBattle", [] { GameMan::Instance().playType = PlayType::对战模式; });
}

void App_StartMenu::GoScene_QA()
{
    go("2QandAList");
}

void App_StartMenu::GoScene_Shop()
{
    go("2CoinShop");
}

void App_StartMenu::GoScene_TuJian()
{
    go("2TuJian");
}

void App_StartMenu::GoScene_ZhanYi()
{
    go("2ZhanYiList", [] {
        GameMan& game = GameMan::Instance();
        // The campaign needs its hero choice prepared as well as the play type, so both are done
        // in the one step given to the gate.
        game.InitwaitChooseHeros();
        game.playType = PlayType::战役模式;
    });
}

void App_StartMenu::Btn_ShowUserPanel()
{
    if (panel_user)
        panel_user->setActive(!panel_user->activeSelf());
}

void App_StartMenu::Btn_Setting()
{
    // The settings and the button list trade places; CloseSettingPanel undoes exactly these two
    // calls.
    setShown(panel_setting, true);
    setShown(btnList, false);
}

void App_StartMenu::CloseSettingPanel()
{
    setShown(panel_setting, false);
    setShown(btnList, true);
}

void App_StartMenu::Btn_ShowVerInfo()
{
    if (panel_VerInfo)
        panel_VerInfo->setActive(!panel_VerInfo->activeSelf());
}

void App_StartMenu::ToggleSound()
{
    P2("ToggleSound");
}

void App_StartMenu::Btn_ExitGame()
{
    StartMenu::quitApplication();
}

void App_StartMenu::ShowHint(std::string_view text)
{
    // Logged first, so a hint leaves a trace even when no sink is bound.
    P2(fmt::format("hint: {}", text));
    if (showTopHint)
        showTopHint(text);
}

} // namespace zorvak
