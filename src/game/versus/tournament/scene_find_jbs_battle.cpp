/*
 * Runs the entry to a tournament: it sells or rewards tickets, spends one on a search and fills
 * JBSManager with the players found. Creating the scene resets the tournament and locks the start
 * button. Btn_Find takes a ticket and starts the GetData routine, which either ends in
 * searchFailed and gives the ticket back, or stores the field, unlocks the start and lists the
 * players. Btn_Start then loads the shop scene, while the field stays in JBSManager for later
 * scenes.
 */
#include "game/versus/tournament/scene_find_jbs_battle.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/core/game_settings.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/http_helper.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/units/common/common.h"
#include "game/versus/protocol/event_log_requests.h"
#include "game/versus/protocol/game_server_client.h"
#include "game/versus/tournament/jbs_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr std::string_view kBackgroundFolder = "UI/findbattle_bg/";
constexpr std::string_view kFlagFolder = "UI/旗帜/";
constexpr int kDrawMax = 9999;

/// The tournament maps by a draw of 1 to 100: the map the rounds are fought on and the one the server is asked for.
struct FieldMap {
    // Exclusive upper limit of the draws that choose this map.
    int below;
    std::string_view name;
    std::string_view serverMap;
};
// The limits must rise, and the last must lie above the highest draw, because the search loop in
// GetData has no other end. Draws 1 to 19 give the first map, 20 to 39 the second and 40 to 100
// the third.
constexpr FieldMap kFieldMaps[] = {
    {.below = 20, .name = "石头广场", .serverMap = "战场-石头广场"},
    {.below = 40, .name = "密林", .serverMap = "战场-密林"},
    {.below = 101, .name = "新地图", .serverMap = "新地图"},
};

GameServerClient client()
{
    // A clientSource, when set, supplies the client in place of the default one.
    return Scene_FindJBSBattle::clientSource ? Scene_FindJBSBattle::clientSource() : GameServerClient();
}

void show(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

// Can return null, so callers check before reading or changing the player.
PlayerData* record()
{
    GameMan& game = GameMan::Instance();
    return game.playData.get();
}

} // namespace

// --- A row

void FindPlayerItem::Setup(const JBSPlayerData& playerData)
{
    BGrandom();
    if (text_userName)
        text_userName->text = playerData.ladder.UserName;
    if (text_showText)
        text_showText->text = fmt::format("天梯: {}", playerData.ladder.Score);
}

void FindPlayerItem::BGrandom()
{
    // The remainder keeps the picture number between 0 and kFlags - 1.
    if (bg)
        bg->picture = fmt::format("{}{}", kFlagFolder, Common::Rand(1, kDrawMax) % kFlags);
}

// --- The ad button

void JBSFindBattleAD::Btn_ShowAD()
{
    P("Btn_ShowAD");
    Scene_FindJBSBattle* entry = Scene_FindJBSBattle::instance();
    const auto hint = [entry](std::string_view text) {
        if (entry)
            entry->Pub_ShowHint(text);
    };
    if (!TKSDK::instance().isReadyAD()) {
        hint("广告还没准备好");
        return;
    }
    std::string reason;
    // The limit is asked only once an ad is ready, and a refusal shows the reason it filled in.
    // Without a limit manager the ad goes ahead.
    if (AdLimitManager* limits = AdLimitManager::Instance(); limits && !limits->TryWatchAd(AdType::JBSAd, reason)) {
        hint(reason);
        return;
    }
    // From here on, onFrame hands the reward poll a true flag.
    isClickAD = true;
    TKSDK::instance().ShowAD(std::string(kReward));
    ServerLog(*this, "点击广告-锦标赛门票");
}

void JBSFindBattleAD::onFrame()
{
    adRewardPoll.stepOnceStarted(world().time().deltaTime, isClickAD);
}

// --- The entry

std::string Scene_FindJBSBattle::GetShortName(std::string_view name)
{
    return JBSManager::GetShortName(name);
}

void Scene_FindJBSBattle::onCreate()
{
    instance_ = Ref<Scene_FindJBSBattle>(this);
    // The ticket ad pays here while the entry is open.
    TKSDK::instance().bindReward(JBSFindBattleAD::kReward, *this, [this] { Pub_ADReward(); });
    // The menu sets the mode before it comes here; a direct load gets it too, since the shop's cards ask for it.
    GameMan::Instance().playType = PlayType::锦标赛模式;
    JBSManager& tournament = JBSManager::Instance();
    // Instance returns an existing state unchanged, so this call is what clears the field and
    // round number left by an earlier tournament.
    tournament.InitJBS();
    tournament.curMapName = "密林";
    UpdatePlayInfo();
    show(btn1, true);
    show(btn2, false);
    // Stays locked until GetData has stored a field.
    setStartPressable(false);
    BGrandom();
    SendLog();
    P(fmt::format(" jBSManager.playerDataList - : {}", tournament.playerDataList.size()));
}

void Scene_FindJBSBattle::onDestroy()
{
    // A newer entry may already hold the slot, and destroying this one must not clear it.
    if (instance_.get() == this)
        instance_ = {};
}

void Scene_FindJBSBattle::UpdatePlayInfo()
{
    const PlayerData* player = record();
    if (Text_JBSTicket)
        Text_JBSTicket->text = std::to_string(player ? player->JBSTicketCount : 0);
    if (Text_gold)
        Text_gold->text = std::to_string(player ? player->gold : 0);
}

void Scene_FindJBSBattle::BGrandom()
{
    if (bg)
        bg->picture = fmt::format("{}{}", kBackgroundFolder, Common::Rand(1, kDrawMax) % kBackgrounds);
}

void Scene_FindJBSBattle::SendLog()
{
    const PlayerData* player = record();
    const std::string address = gameServerAddress();
    // Without a player or a server address no log is sent.
    if (!player || address.empty())
        return;
    const LadderRequest log = tournamentLog(player->name, player->score, player->gold, player->ladderCount);
    HttpHelper::SetCoroutineStarter(this);
    // Both callbacks are empty: the entry carries on whether or not the log arrives.
    HttpHelper::SendAsyncRequest(
        address + log.target(), [](const std::string&) {}, [](const std::string&) {});
}

void Scene_FindJBSBattle::Pub_ShowHint(std::string_view text)
{
    P("Pub_ShowHint   " + std::string(text));
    Panel_HintText::Show(Panel_HintText::kMenuTopHint, text);
}

void Scene_FindJBSBattle::Pub_ADReward()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    ++game.playData->JBSTicketCount;
    // Called after the count has changed, and before the labels are drawn again from the same
    // record.
    game.UpdatePlayer();
    UpdatePlayInfo();
}

void Scene_FindJBSBattle::Btn_BuyTicket()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData || game.playData->gold <= kTicketPrice)
        return;
    ++game.playData->JBSTicketCount;
    game.playData->gold -= kTicketPrice;
    game.UpdatePlayer();
    UpdatePlayInfo();
}

void Scene_FindJBSBattle::Btn_Find()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData || game.playData->JBSTicketCount == 0) {
        Pub_ShowHint("锦标赛门票不足");
        show(panel_门票, true);
        return;
    }
    // The ticket is taken before the search starts; searchFailed is the one place that returns it.
    --game.playData->JBSTicketCount;
    game.UpdatePlayer();
    UpdatePlayInfo();
    show(btn1, false);
    show(btn2, true);
    startRoutine(GetData(game.playData->score));
}

void Scene_FindJBSBattle::searchFailed()
{
    // Undoes what Btn_Find did: the ticket goes back and btn1 replaces btn2, so the player can
    // search again.
    GameMan& game = GameMan::Instance();
    if (game.playData) {
        ++game.playData->JBSTicketCount;
        game.UpdatePlayer();
    }
    UpdatePlayInfo();
    show(btn2, false);
    show(btn1, true);
    Pub_ShowHint("连接服务器失败,门票已退回");
}

Routine Scene_FindJBSBattle::GetData(int score)
{
    JBSManager& tournament = JBSManager::Instance();
    const int draw = Common::Rand(1, 100);
    const FieldMap* map = &kFieldMaps[0];
    // A draw of 20 is not below 20, so it moves on to the second map.
    while (draw >= map->below)
        ++map;
    tournament.curMapName = std::string(map->name);
    std::string answerText;
    const std::optional<std::vector<Ladder>> answer = client().getJBSData(map->serverMap, score, &answerText);
    // Logged before the check, so the text of a failed answer can be seen as well.
    P("jsonStr" + answerText);
    if (!answer) {
        searchFailed();
        co_return;
    }
    tournament.playerDataList.clear();
    std::vector<std::string> namesTaken;
    // One place is kept for the player, whose record is meData and is not in playerDataList.
    const auto wanted = static_cast<std::size_t>(playerCountMax - 1);
    for (const Ladder& entry : *answer) {
        if (tournament.playerDataList.size() >= wanted)
            break;
        auto player = std::make_shared<JBSPlayerData>();
        player->ladder = entry;
        std::optional<std::vector<SamllStagePlayerData>> rounds = ladderRounds(entry);
        // An unreadable line-up makes the whole answer unreadable: no smaller field, the ticket comes back.
        if (!rounds) {
            P(fmt::format("the line-up of {} cannot be read; the search failed", entry.UserName));
            tournament.playerDataList.clear();
            searchFailed();
            co_return;
        }
        player->roundDatas = std::move(*rounds);
        // A name already in the field is replaced before the short name is cut, so both names
        // belong together. MapJudge reports winners by short name.
        if (std::find(namesTaken.begin(), namesTaken.end(), player->ladder.UserName) != namesTaken.end())
            player->ladder.UserName = Common::GetRandomName();
        namesTaken.push_back(player->ladder.UserName);
        player->shortName = JBSManager::GetShortName(player->ladder.UserName);
        P("name:" + player->ladder.UserName + "  short:" + player->shortName);
        tournament.playerDataList.push_back(std::move(player));
    }
    P(fmt::format("Count :{} ", tournament.playerDataList.size()));
    // The routine pauses here with the players already stored; the start stays locked until the
    // wait is over.
    co_await wait(static_cast<float>(Common::Rand(1, 2)));
    P("匹配成功!!!");
    isFindOpponent = true;
    if (text_startBtn)
        text_startBtn->text = "开始战斗";
    setStartPressable(true);
    showField();
}

void Scene_FindJBSBattle::showField()
{
    JBSManager& tournament = JBSManager::Instance();
    // A copy of the list that shares its records: shuffling it and adding the player leaves
    // playerDataList as it was.
    std::vector<std::shared_ptr<JBSPlayerData>> field = tournament.playerDataList;
    field.push_back(tournament.meData);
    Common::Shuffle(field);
    const auto fill = [this, &field](const Ref<GameObject>& column, std::size_t first) {
        if (!column)
            return;
        // Old rows go first, so filling a column again does not double its list.
        Common::DeleteAllChildren(*column);
        // The first column takes rows from 0 and the second from kColumnRows. A small field just
        // leaves rows out, and players beyond both columns are not listed.
        for (std::size_t k = first; k < field.size() && k < first + kColumnRows; ++k) {
            Ref<GameObject> row = world().instantiate(pref_item, nullptr);
            if (!row)
                continue;
            Common::SetParent保持缩放(*row, column.get());
            if (FindPlayerItem* item = row->get<FindPlayerItem>(); item && field[k])
                item->Setup(*field[k]);
        }
    };
    fill(itemList1, 0);
    fill(itemList2, kColumnRows);
    show(emptyNote, false);
}

void Scene_FindJBSBattle::loadScene(std::string_view name)
{
    // A sceneLoadHook, when set, receives the scene name and the world loads nothing.
    if (sceneLoadHook)
        sceneLoadHook(name);
    else
        world().loadScene(name);
}

void Scene_FindJBSBattle::setStartPressable(bool pressable)
{
    if (btn_start)
        if (auto* button = btn_start->get<Selectable>())
            button->setInteractable(pressable);
}

void Scene_FindJBSBattle::Btn_Start()
{
    // Checked here too, since setStartPressable does nothing when btn_start has no Selectable.
    if (isFindOpponent)
        loadScene(kShopScene);
}

void Scene_FindJBSBattle::Btn_Quit()
{
    // Leaving needs no finished search, and this step does not return a spent ticket.
    loadScene(kMenuScene);
}

void Scene_FindJBSBattle::Btn_Show介绍()
{
    show(panel_介绍, true);
}

} // namespace zorvak
