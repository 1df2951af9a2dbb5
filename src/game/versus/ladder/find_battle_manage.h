#pragma once

// The matchmaking screen "2FindBattle": the player asks for an opponent, the screen fetches one stored ladder
// line-up near the player's score, decides the player's half and the map, shows the opponent, and starts the match
// on a press of the start button or by itself five seconds later: the match state is reset and the first shop round
// opens. A search that finds nothing usable (no answer, rubbish, fewer than ten rounds) says so and offers the search
// again. The same screen holds the tower-master board, fetched beside the game.

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/records/lineup.h"
#include "game/versus/protocol/pending_answer.h"
#include "game/versus/protocol/server_records.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Label;
class Panel_StartInfo;

/// The title of a tier of the tower-master board by its place, 1 to 9; empty beyond.
std::string_view towerTierTitle(int place);

/// The eleven search tips, in their order.
const std::vector<std::string>& searchTips();

class FindBattleManage final : public MonoBase {
public:
    static constexpr std::string_view kSceneName = "2FindBattle";
    static constexpr std::string_view kShopScene = "3Shop";
    static constexpr std::string_view kMenuScene = "1Menu";
    static constexpr std::string_view kTowerScene = "3TowerShop";
    static constexpr std::string_view kNoTowerData = "连接服务器失败,请稍后再试";
    static constexpr std::string_view kSearching = "寻找对手...";
    static constexpr std::string_view kStart = "开始战斗";
    static constexpr std::string_view kSearch = "寻找对手";
    static constexpr std::string_view kNotFound = "没有找到合适的对手, 请稍后再试";
    static constexpr int kMatchRounds = 10;
    static constexpr float kAutoStartSeconds = 5;
    static constexpr float kTipSeconds = 6;

    static FindBattleManage* instance() { return instance_.get(); }

    // --- Scene bindings
    Ref<GameObject> p1Info;
    Ref<Label> text_p1UserName;
    Ref<Label> text_p1Info;
    Ref<GameObject> p2Info;
    Ref<Label> text_p2UserName;
    Ref<Label> text_p2Info;
    Ref<Label> text_startBtn;
    Ref<GameObject> btn_find;
    Ref<Image> p2bg;
    Ref<Image> bg;
    Ref<GameObject> panel_塔主Info;
    Ref<GameObject> itemList_塔主;
    Ref<Panel_StartInfo> panel_阵容Info;
    /// A tip as the top hint, for `seconds`.
    std::function<void(std::string_view text, float seconds)> showHint;
    /// The button sinks while the search runs and comes back when it fails.
    std::function<void(bool searching)> moveFindButton;
    /// The opponent's panel slides in from the right.
    std::function<void()> slideOpponentIn;
    /// One row of the tower-master board: its title, the master's name, the icons of the master's heroes (at most
    /// five), and the press that shows the line-up (none for a tier without a full climb).
    std::function<void(std::string_view title, std::string_view master, const std::vector<std::string>& icons,
                       std::function<void()> showLineup, std::function<void()> showHistory)>
        addBoardRow;
    /// The earlier masters of a tier: its panel, the parent of its rows, and one row (name, date, icons, line-up).
    Ref<GameObject> panel_历史塔主Info;
    Ref<GameObject> itemList_历史塔主;
    std::function<void(std::string_view master, std::string_view date, const std::vector<std::string>& icons,
                       std::function<void()> showLineup)>
        addHistoryRow;
    static constexpr std::size_t kBoardIcons = 5;

    StagePlayerData stagePlayerData;
    bool isFindOpponent = false;

    /// The one button: a search first, then the start of the match.
    void Btn_Find();
    void Btn_Start();
    void Btn_Quit();
    /// The developer's way into the tower: the test host's climb for a fixed score, then the tower shop. No button
    /// of the game leads here. Without an answer nothing changes but a hint.
    void TestTower();
    void Btn_ShowTowerMaster();
    void Pub_ShowMasterInfo(const std::vector<SamllTowerPlayerData>& floors, std::string_view userName);
    /// Every master of a tier, the current one first.
    void Pub_ShowTowerMasterHis(const TowerMasterGroup& group);
    std::string RandomText() const;

    std::string_view typeName() const override { return "FindBattleManage"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    enum class Stage { Search, Searching, Start };

    Routine search(int score);
    Routine board();
    void failSearch();
    void StartMatch();
    void SendLog();
    void buildBoard();
    /// What a row shows of one master: the icons of the fifth floor's heroes and the press that shows that line-up.
    std::pair<std::vector<std::string>, std::function<void()>> masterRow(const X3Tower& master);
    void setCaption(std::string_view caption);
    void setText(const Ref<Label>& label, std::string text);

    static inline Ref<FindBattleManage> instance_;

    Stage stage_ = Stage::Search;
    bool started_ = false;
    std::optional<std::vector<TowerMasterGroup>> tmgList_;
    bool boardAsked_ = false;
};

} // namespace zorvak
