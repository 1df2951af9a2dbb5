/*
 * Drives the matchmaking screen as a small state machine: search, searching, start. A press
 * launches a coroutine that waits, fetches a stored ladder record, checks it, and only then fills
 * the shared game state and the opponent panel. The match then begins through a guarded start that
 * both the button and a timer reach. Beside this, the tower-master board is fetched once by a
 * second coroutine, cached, and rebuilt from the cache on later presses. Panels, labels and
 * callbacks are optional bindings and are tested before use.
 */
#include "game/versus/ladder/find_battle_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/view/panel_start_info.h"
#include "game/versus/fight/versus_sides.h"
#include "game/versus/ladder/match_making.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/protocol/event_log_requests.h"
#include "game/versus/protocol/game_server_client.h"
#include "game/versus/tower/tower_state.h"

#include <fmt/format.h>

#include <array>

namespace zorvak {

namespace {

constexpr int kDrawRange = 10000;
constexpr int kBackgrounds = 9;
constexpr int kFlags = 7;
// Counted from 1, so the line-up sits at index kFloorOfMaster - 1.
constexpr int kFloorOfMaster = 5;

} // namespace

std::string_view towerTierTitle(int place)
{
    constexpr std::array<std::string_view, 9> kTitles{"青铜塔(500~1000)",  "白银塔(1000~1200)", "黄金塔(1200~1400)",
                                                      "铂金塔(1400~1600)", "钻石塔(1600~1800)", "王者塔(1800~2000)",
                                                      "传奇塔(2000~3000)", "冠绝塔(3000~4000)", "神塔(4000+)"};
    // Places count from 1 and are checked before the cast, since place 0 would otherwise turn into
    // a huge index.
    if (place < 1 || place > static_cast<int>(kTitles.size()))
        return {};
    return kTitles[static_cast<std::size_t>(place - 1)];
}

const std::vector<std::string>& searchTips()
{
    static const std::vector<std::string> kTips{
        "获胜:活到最终回合战胜对手,或者直接将对手血条打空",
        "三张同等级的同名卡可以合成一张更高级的",
        "融合技能基本都挺强",
        "卡牌也是有进阶的,有空可以去金币商店逛逛",
        "商店长按可以锁牌",
        "首次改名有奖励哦",
        "用户中心可查看历史战绩",
        "注意更新日志,常常有福利兑换码",
        "2个刺客(蒙面,忍者)都有隐蔽值,只有靠近他们才能发现并攻击",
        "坚持战斗到最后,半途跑路要扣分",
        "金发男子拥有\"不会被远程子弹打倒\"的天赋",
    };
    return kTips;
}

void FindBattleManage::onCreate()
{
    instance_ = this;
}

void FindBattleManage::onDestroy()
{
    // Another screen may have registered itself since, and its reference must stay.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void FindBattleManage::onStart()
{
    // The remainder picks one of nine pictures, 0 to 8: a draw of 9 gives 0 and a draw of 17 gives
    // 8.
    if (bg)
        bg->picture = fmt::format("UI/findbattle_bg/{}", rng().range(1, kDrawRange) % kBackgrounds);
    if (p2bg)
        p2bg->picture = fmt::format("UI/旗帜/{}", rng().range(1, kDrawRange) % kFlags);
    // These recent results are drawn, not fetched. Wins and losses add up to ten, so 3 wins show
    // as "3-7".
    const int wins = Common::Rand(2, 7);
    setText(text_p2Info, fmt::format("最近战绩: {}-{}", wins, 10 - wins));
    if (p1Info)
        p1Info->setActive(false);
    if (p2Info)
        p2Info->setActive(false);
    setCaption(kSearch);
}

void FindBattleManage::setText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

void FindBattleManage::setCaption(std::string_view caption)
{
    // The caption also decides whether the button can be pressed, so a stage change must go
    // together with its caption.
    setText(text_startBtn, std::string(caption));
    // The button is off only while the search runs.
    if (btn_find)
        if (auto* button = btn_find->get<Selectable>())
            button->setInteractable(caption != kSearching);
}

std::string FindBattleManage::RandomText() const
{
    const auto& tips = searchTips();
    // The remainder keeps the index inside the list whatever its length: with eleven tips, a draw
    // of 25 picks index 3, the fourth tip.
    return tips[static_cast<std::size_t>(rng().range(0, kDrawRange) % static_cast<int>(tips.size()))];
}

void FindBattleManage::Btn_Find()
{
    if (stage_ == Stage::Start) {
        Btn_Start();
        return;
    }
    if (stage_ != Stage::Search)
        return;
    // The stage changes before the coroutine starts, so another press during the search is ignored
    // even if it gets past the disabled button.
    stage_ = Stage::Searching;
    const PlayerData& record = GameMan::Instance().record();
    if (p1Info)
        p1Info->setActive(true);
    setText(text_p1UserName, record.name);
    setText(text_p1Info, "天梯:" + std::to_string(record.score));
    setCaption(kSearching);
    if (p2Info)
        p2Info->setActive(false);
    // The score is passed by value, so the search uses the one held at the press.
    startRoutine(search(record.score));
    if (showHint)
        showHint(RandomText(), kTipSeconds);
    GameMan::Instance().Init_MapScenes();
    if (moveFindButton)
        moveFindButton(true);
}

void FindBattleManage::failSearch()
{
    P("the search found no usable opponent");
    // Going back to Search, with the caption that enables the button again, is what makes a retry
    // possible.
    stage_ = Stage::Search;
    setCaption(kSearch);
    if (moveFindButton)
        moveFindButton(false);
    if (showHint)
        showHint(kNotFound, kTipSeconds);
}

Routine FindBattleManage::search(int score)
{
    co_await wait(static_cast<float>(Common::Rand(2, 4)));
    std::optional<FoundLadder> found = GameServerClient().findLadder(score);
    if (!found) {
        failSearch();
        co_return;
    }
    Ladder& record = found->ladder;
    std::optional<std::vector<SamllStagePlayerData>> rounds = ladderRounds(record);
    // Both checks come before any shared state is written, so a failed search leaves the game as
    // it was. Nine rounds are refused, ten are accepted.
    if (!rounds || static_cast<int>(rounds->size()) < kMatchRounds) {
        failSearch();
        co_return;
    }
    GameMan& game = GameMan::Instance();
    const PlayerData& player = game.record();
    // An opponent carrying the player's own name, perhaps the player's own stored match, is
    // renamed in the record, so everything copied from it below has the new name.
    if (record.UserName == player.name)
        record.UserName = Common::GetRandomName();
    game.curPlayerPos = playerSideFor(found->playPos, Common::百分比概率(50));
    const MapRolls rolls{.anyPlayer = Common::百分比概率(kNewMapChance),
                         .beginner = Common::百分比概率(kBeginnerNewMapChance)};
    // The map is settled in the record before the record is copied to BattleOppoData::ladder, so
    // that copy carries the map chosen for this match.
    record.MapName = matchMapName(record.MapName, player.ladderCount, rolls);
    BattleOppoData::ladder = record;
    // The rounds are copied rather than moved because the side check below still reads the first
    // one.
    stagePlayerData = StagePlayerData{.playName = record.UserName, .score = record.Score, .stageData = *rounds};
    isFindOpponent = true;
    if (p2Info)
        p2Info->setActive(true);
    game.play2Name = stagePlayerData.playName == player.name ? Common::GetRandomName() : stagePlayerData.playName;
    setText(text_p2UserName, game.play2Name);
    if (slideOpponentIn)
        slideOpponentIn();
    // The first hero's x is compared with the recorded side. A mismatch is only logged and the
    // match goes on; an empty first round skips the check.
    const auto& first = rounds->front().curHeroList;
    if (!first.empty() && sideMismatch(record.PlayPos, first.front().pos_x))
        GameServerClient().addLog(sideFaultLog(player.name, record.ID));
    // The stage is set before the wait, so a press during the countdown can start the match at
    // once.
    stage_ = Stage::Start;
    setCaption(kStart);
    if (moveFindButton)
        moveFindButton(false);
    co_await wait(kAutoStartSeconds);
    // If the button was faster, started_ is already set and this call does nothing.
    StartMatch();
}

void FindBattleManage::Btn_Start()
{
    if (!isFindOpponent)
        return;
    StartMatch();
}

void FindBattleManage::StartMatch()
{
    if (started_)
        return;
    // Set before any other work, so the start log is sent and the battle data initialised only
    // once.
    started_ = true;
    SendLog();
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::对战模式;
    game.InitBattleData(stagePlayerData);
    if (!findSceneRecipe(kShopScene)) {
        if (showHint)
            showHint("商店还没有开放", kTipSeconds);
        return;
    }
    world().loadScene(kShopScene);
}

void FindBattleManage::SendLog()
{
    const PlayerData& record = GameMan::Instance().record();
    const LadderRequest request = ladderStartLog(record.name, record.score, record.gold, record.ladderCount);
    P("url:" + request.target());
    GameServerClient().addLog(request);
}

void FindBattleManage::Btn_Quit()
{
    world().loadScene(kMenuScene);
}

void FindBattleManage::TestTower()
{
    std::optional<TowerData> answer = GameServerClient::testHost().getTowerData(kTestTowerScore);
    if (!answer) {
        if (showHint)
            showHint(kNoTowerData, kTipSeconds);
        return;
    }
    // The tower state is filled before the scene is loaded, and only after an answer has arrived.
    TowerState::towerData = std::move(*answer);
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::天梯加赛模式;
    game.curTowerStageIndex = 0;
    world().loadScene(kTowerScene);
}

// --- Tower-master board

void FindBattleManage::Btn_ShowTowerMaster()
{
    if (panel_塔主Info)
        panel_塔主Info->setActive(true);
    // A cached list is redrawn without a request. Otherwise boardAsked_ lets one request run at a
    // time, however often the button is pressed.
    if (tmgList_) {
        buildBoard();
        return;
    }
    if (boardAsked_)
        return;
    boardAsked_ = true;
    startRoutine(board());
}

Routine FindBattleManage::board()
{
    PendingAnswer<std::vector<TowerMasterGroup>> answer = GameServerClient().getTowerMaster();
    // Polling once per frame keeps the game running while the request is pending.
    while (!answer.done())
        co_await nextFrame();
    // Cleared for success and failure alike: after a failure tmgList_ is empty, so the next press
    // asks again.
    boardAsked_ = false;
    tmgList_ = answer.answer();
    if (!tmgList_) {
        // A failure text means that the request itself failed; without one, the answer came but
        // could not be read.
        if (const std::string error = answer.failure(); !error.empty()) {
            P("Error: " + error);
            P("Request failed: " + error);
        } else {
            P("JSON parsing error: the answer is no list of tower tiers");
            P("Parsing error: the answer is no list of tower tiers");
        }
        if (showHint)
            showHint("塔主榜暂时无法获取", kTipSeconds);
        co_return;
    }
    P("Tower data loaded successfully");
    buildBoard();
}

std::pair<std::vector<std::string>, std::function<void()>> FindBattleManage::masterRow(const X3Tower& master)
{
    std::vector<std::string> icons;
    std::function<void()> show;
    const std::optional<std::vector<SamllTowerPlayerData>> floors = towerFloors(master);
    // A record of fewer than five floors has no master's line-up to show.
    if (!floors || floors->size() < static_cast<std::size_t>(kFloorOfMaster))
        return {icons, show};
    // The press handler owns copies of the floors and the name, because it may run long after the
    // master passed in here is gone.
    show = [this, lineup = *floors, name = master.UserName] { Pub_ShowMasterInfo(lineup, name); };
    for (const StageHero& hero : (*floors)[kFloorOfMaster - 1].curHeroList) {
        if (icons.size() == kBoardIcons)
            break;
        // Heroes without a known model are skipped and do not use up an icon: with seven heroes
        // and the second unknown, the icons are those of heroes 1, 3, 4, 5 and 6.
        if (const auto model = GameMan::Instance().heroModel_dic.find(hero.heroName))
            icons.push_back(model->IconPath);
    }
    return {icons, show};
}

void FindBattleManage::buildBoard()
{
    // Old rows go first, or each reopening of the board would add the tiers again.
    if (itemList_塔主)
        Common::DeleteAllChildren(*itemList_塔主);
    if (!addBoardRow || !tmgList_)
        return;
    int place = 0;
    for (const TowerMasterGroup& group : *tmgList_) {
        // Empty tiers are counted too, so the titles stay aligned: the third group is always
        // "黄金塔(1200~1400)", even when the second has no master.
        ++place;
        const std::string_view title = towerTierTitle(place);
        if (group.list.empty()) {
            addBoardRow(title, "", {}, {}, {});
            continue;
        }
        const auto [icons, show] = masterRow(group.list.front());
        // The group is captured by value, so the history press does not depend on the cached list
        // staying in place.
        addBoardRow(title, group.list.front().UserName, icons, show, [this, group] { Pub_ShowTowerMasterHis(group); });
    }
}

void FindBattleManage::Pub_ShowTowerMasterHis(const TowerMasterGroup& group)
{
    if (panel_历史塔主Info)
        panel_历史塔主Info->setActive(true);
    if (itemList_历史塔主)
        Common::DeleteAllChildren(*itemList_历史塔主);
    if (!addHistoryRow)
        return;
    constexpr std::size_t kDateLength = 10;
    for (const X3Tower& master : group.list) {
        const auto [icons, show] = masterRow(master);
        // Only the first ten characters of the creation time are shown; a shorter text is shown
        // whole.
        addHistoryRow(master.UserName, std::string_view(master.CreateTime).substr(0, kDateLength), icons, show);
    }
}

void FindBattleManage::Pub_ShowMasterInfo(const std::vector<SamllTowerPlayerData>& floors, std::string_view userName)
{
    // The floor count is tested again because this public method can be called without going
    // through masterRow.
    if (floors.size() < static_cast<std::size_t>(kFloorOfMaster) || !panel_阵容Info)
        return;
    panel_阵容Info->object().setActive(true);
    panel_阵容Info->Setup(floors[kFloorOfMaster - 1].curHeroList, userName);
}

} // namespace zorvak
