/*
 * Runs the older main menu, from loading the player's data to its buttons and name line. onStart
 * loads the record, then the ladder history, then repairs the gold, and leaves the dice button and
 * the host's talk to a deferred call. Buttons that change scene pass through goIfBuilt with a step
 * that sets the play type where one is needed. The player's data lives in GameMan, so the lottery
 * and the dice can change it and have refreshNameLine redraw it here.
 */
#include "game/menu/older/scenes_start_menu.h"

#include "engine/scene/world.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/startup/start_menu.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/core/state/record_backup.h"
#include "game/core/state/startup_notices.h"
#include "game/menu/lottery/cai_piao.h"
#include "game/menu/older/older_menu_rules.h"
#include "game/menu/scene_gate.h"
#include "game/units/common/common.h"
#include "platform/json_record.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

#include <fmt/format.h>

namespace zorvak {

namespace {
// Compared with a strict greater-than, so the dice can first appear after the fourth match.
constexpr int kDiceAdLadderMatches = 3;

void toggle(const Ref<GameObject>& object)
{
    if (object)
        object->setActive(!object->activeSelf());
}
} // namespace

const std::vector<Scenes_StartMenu::ChatLine>& Scenes_StartMenu::chatLines()
{
    static const std::vector<ChatLine> lines = {
        {2, "朋友,来玩两把吧"},         {6, "美女荷官在线发牌"},       {10, "点我点我"},       {14, "越玩越上瘾的"},
        {18, "不要998,只要9块8"},       {22, "朋友,你还在吗?"},        {26, "不要在外面看了"}, {30, "过来点个灯牌"},
        {34, "送粉丝灯牌,教包赢秘籍;"}, {38, "老板不在, 老板娘随便卖"}};
    return lines;
}

void Scenes_StartMenu::onCreate()
{
    startTime = static_cast<float>(world().time().realTime);
    instance_ = Ref<Scenes_StartMenu>(this);
    world().setTimeScale(1);
}

void Scenes_StartMenu::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

void Scenes_StartMenu::onStart()
{
    // A failure skips the steps after it, silently; the menu stays usable.
    try {
        // The order matters: the repair works on the record that loadRecord puts in play, and does
        // nothing if there is none.
        loadRecord();
        loadLadderHistory();
        repairGold();
    } catch (const std::exception& failure) {
        PRed(fmt::format("1Menu start: {}", failure.what()));
    }
    // After the first frame, when the ad service and the host figure are in place.
    invoke(0, [this] {
        ShowAdBtn();
        CaiPiaoTalkInit();
    });
}

void Scenes_StartMenu::loadRecord()
{
    P2(fmt::format("Constant.appType:{}", appTypeName(Constant::appType())));
    const std::string text = preferences().getString(Constant::PlayerRecordKey);
    P2(fmt::format("PlayInfo{}", text));
    GameMan& game = GameMan::Instance();
    auto record = std::make_shared<PlayerData>();
    if (text.empty()) {
        P2("没有用户");
        *record = newOlderMenuRecord();
    } else {
        P2("222");
        // The status must be checked before the record is used, as a failed read may have filled
        // only part of it.
        if (const JsonStatus status = readRecord(text, *record); !status.ok()) {
            // The text is kept aside before anything can overwrite it; play goes on with the record in memory.
            if (!keepUnreadableOrHold(Constant::PlayerRecordKey, text, status.error()))
                addStartupNotice(startup_notice::kRecordNotKept);
            // A record already in memory wins over a new one. Returning here leaves out the save
            // below, so the unreadable text is not overwritten by this method.
            if (game.playData)
                return Pub_ShowPlayerName();
            *record = newOlderMenuRecord();
        } else {
            // Only a stored record that was read needs this; a new one starts from fixed values.
            holdStoredRecordToRanges(*record, text);
        }
    }
    // Absent sub-records were given empty ones when the text was read; the save writes them in at once.
    P2("playData:" + writeRecord(*record));
    // Asks the stored text and not the record, which no longer shows what was absent. For a first
    // visit the text is empty and nothing is logged.
    for (const std::string& line : missingSubRecordLines(text))
        P2(line);
    // Must come before UpdatePlayer and Init, which work through GameMan and would otherwise meet
    // the previous record.
    game.playData = record;
    game.UpdatePlayer();
    // The tables that follow the record's progress are made for the record now in play.
    game.Init();
    P2(fmt::format("天梯次数: {}", record->ladderCount));
    Pub_ShowPlayerName();
}

void Scenes_StartMenu::loadLadderHistory()
{
    GameMan& game = GameMan::Instance();
    // Read afresh: an unreadable text is kept aside and the history in memory starts empty.
    game.ladderHis.reset();
    const std::string text = preferences().getString(Constant::PlayerLadderHisKey);
    P2(fmt::format("dataJson: {}", text));
    if (text.empty())
        P2("创建数据");
    const LadderHis& history = game.EnsureLadderHis();
    P2(fmt::format("列表计数: {}", history.list.size()));
    // Saved at once, so a history that had to start empty is stored too; the next line reads the
    // key back for the log.
    game.SaveLadderHis();
    P2(fmt::format(" json {}", preferences().getString(Constant::PlayerLadderHisKey)));
}

void Scenes_StartMenu::repairGold()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    // Tested before the repair, because the repair sets this flag.
    if (!game.playData->isCheck1)
        P2("开始检查!!");
    if (repairImplausibleGold(*game.playData)) {
        // Runs only when the gold was reset, so the stored record and the name line both take the
        // new amount.
        game.UpdatePlayer();
        Pub_ShowPlayerName();
    }
}

void Scenes_StartMenu::goIfBuilt(std::string_view scene, const std::function<void()>& prepare)
{
    loadSceneIfBuilt(
        scene, [this](std::string_view hint) { Pub_ShowHint(hint); }, prepare);
}

void Scenes_StartMenu::GoScene_Battle()
{
    P2("GoScene_Battle");
    goIfBuilt("2FindBattle", [] { GameMan::Instance().playType = PlayType::对战模式; });
}

void Scenes_StartMenu::GoScene_Scuffle()
{
    // The gate is checked before the scene is asked for, so a locked player keeps the current play
    // type.
    if (!tournamentOpen(GameMan::Instance().record())) {
        ShowHint(older_menu::kTournamentLocked);
        return;
    }
    goIfBuilt("2FindBattle JBS", [] { GameMan::Instance().playType = PlayType::锦标赛模式; });
}

void Scenes_StartMenu::GoScene_QA()
{
    goIfBuilt("2QandAList");
}

void Scenes_StartMenu::GoScene_Shop()
{
    goIfBuilt("2CoinShop");
}

void Scenes_StartMenu::GoScene_TuJian()
{
    goIfBuilt("2TuJian");
}

void Scenes_StartMenu::Btn_GoScene_ZhanYi()
{
    // The campaign list is "2ZhanYiList", as every other way into it names it.
    goIfBuilt("2ZhanYiList", [] {
        GameMan& game = GameMan::Instance();
        game.InitwaitChooseHeros();
        game.playType = PlayType::战役模式;
    });
}

void Scenes_StartMenu::Btn_ShowUserPanel()
{
    if (!panel_userManage)
        return;
    // Only opening fills the panel; closing returns early, so initUserPanel runs afresh at each
    // opening and finds the panel already active.
    if (panel_userManage->activeSelf()) {
        panel_userManage->setActive(false);
        return;
    }
    panel_userManage->setActive(true);
    if (initUserPanel)
        initUserPanel();
}

void Scenes_StartMenu::Btn_Setting()
{
    setShown(panel_setting, true);
    setShown(btnList, false);
}

void Scenes_StartMenu::CloseSettingPanel()
{
    setShown(panel_setting, false);
    // The destinations stay away while a bet of the lottery runs: leaving would lose the stake unseen.
    const CaiPiao* lottery = CaiPiao::instance();
    // Without a lottery in the scene nothing can hold the list, so it comes back. During a bet it
    // stays hidden, and the lottery shows it again itself after a loss or a cash-out.
    if (!lottery || !lottery->holdsButtonList())
        setShown(btnList, true);
}

void Scenes_StartMenu::Btn_ShowVerInfo()
{
    toggle(panel_VerInfo);
}

void Scenes_StartMenu::Btn_ShowVerList()
{
    setShown(panel_VerList, true);
}

void Scenes_StartMenu::Btn_HideVerList()
{
    setShown(panel_VerList, false);
}

void Scenes_StartMenu::Btn_ExitGame()
{
    StartMenu::quitApplication();
}

void Scenes_StartMenu::ShowHint(std::string_view text)
{
    if (showTopHint)
        showTopHint(text);
}

void Scenes_StartMenu::Pub_ShowHint(std::string_view text)
{
    // The hint also goes to the text_test sink, which ShowHint alone leaves untouched.
    if (text_test)
        text_test(text);
    ShowHint(text);
}

void Scenes_StartMenu::Pub_ShowPlayerName()
{
    // Uses playData directly, so with no record loaded the labels simply keep their text. A new
    // record shows as "玩家 - 1000" with 50 gold.
    const std::shared_ptr<PlayerData>& record = GameMan::Instance().playData;
    if (!record)
        return;
    if (curUserName)
        curUserName(fmt::format("{} - {}", record->name, record->score));
    if (curGlod)
        curGlod(fmt::format("{}", record->gold));
}

void Scenes_StartMenu::CallRandomFight()
{
    StartMenu::CallRandomFight();
}

void Scenes_StartMenu::CaiPiaoTalkInit()
{
    if (!Hero_鬼面具)
        return;
    for (const ChatLine& line : chatLines())
        Common::FightShowChat(*Hero_鬼面具, line.text, line.delay);
}

void Scenes_StartMenu::ShowAdBtn()
{
    if (!obj_彩色骰子)
        return;
    // Both conditions come before the limiter, so a player with too few matches or without a ready
    // ad uses up no watch.
    bool shown = GameMan::Instance().record().ladderCount > kDiceAdLadderMatches && TKSDK::instance().isReadyAD();
    if (shown) {
        // Allowing a watch counts it, as the limiter always does; the refusal is not shown here.
        std::string reason;
        AdLimitManager* limits = AdLimitManager::Instance();
        // A missing limiter hides the button just as a refusal does.
        shown = limits && limits->TryWatchAd(AdType::MenuAD, reason);
    }
    obj_彩色骰子->setActive(shown);
}

std::string Scenes_StartMenu::AddEvolution()
{
    GameMan& game = GameMan::Instance();
    std::string result;
    try {
        // Changes the record in memory; the save after the catch covers a talent and the
        // substitute gold alike.
        result = grantMenuTalent(game.record());
    } catch (const std::exception& failure) {
        PRed(fmt::format("添加进化信息时发生错误: {}", failure.what()));
        // The caller gets a text to show instead of an exception.
        result = std::string(older_menu::kTalentGrantFailed);
    }
    game.UpdatePlayer();
    return result;
}

void Scenes_StartMenu::LoadCurUser()
{
    // The qualifier picks the free function; the bare name would call this method again without
    // end. An empty answer leaves the name label as it is.
    if (zorvak::LoadCurUser().empty())
        return;
    P2(fmt::format("hasBaiMao:{}", GameMan::Instance().record().hasHeros.hasBaiMao));
    if (curUserName)
        curUserName(GameMan::Instance().record().name);
}

void refreshNameLine()
{
    // The newer title menu is preferred, and this one is tried only when that is absent. With
    // neither alive the call does nothing, so gold may be changed from any scene.
    if (StartMenu* title = StartMenu::instance())
        title->Pub_ShowPlayerName();
    else if (Scenes_StartMenu* menu = Scenes_StartMenu::instance())
        menu->Pub_ShowPlayerName();
}

} // namespace zorvak
