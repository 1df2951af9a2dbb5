#pragma once

// The game's side of every action of the game server, one call each: it builds the request exactly as the server
// reads it and reads the answer into the server's records. Fetches whose answer a screen needs at once block;
// `getTowerMaster` and the event logs run beside the game; the ladder result goes out fire-and-forget. Requests keep
// the HTTP client's time-outs, and a failed, slow or unreadable answer gives nothing (or false), never an error.
//
// The address is `gameServerAddress()` (see game_settings.h), the test host for the developer's test call of the tower
// data, or whatever link the caller hands over.

#include "game/core/game_settings.h"
#include "game/core/records/lineup.h"
#include "game/versus/protocol/ladder_request.h"
#include "game/versus/protocol/pending_answer.h"
#include "game/versus/protocol/server_link.h"
#include "game/versus/protocol/server_records.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The other players of a tournament, and the opponents the tower offers on each of floors 1 to 4.
inline constexpr std::size_t kTournamentOpponents = 7;
inline constexpr std::size_t kTowerFloorChoices = 2;

/// The score that the developer's test call of the tower data asks for.
inline constexpr int kTestTowerScore = 1150;

/// What `AddData` sends at the Go button of round 10: the player's ten rounds, round 1 first.
struct LadderLineupUpload {
    std::string userName;
    int score = 0;
    /// "左" or "右".
    std::string playPos;
    std::string mapName;
    std::vector<SamllStagePlayerData> rounds;
};

/// What `AddTowerData` sends when a climb ends: the floors fought, floor 1 first.
struct TowerClimbUpload {
    int score = 0;
    std::string userName;
    /// 10 + the floor the climb ended on, 11 to 15.
    int roundCount = 0;
    bool isTowerMaster = false;
    std::string message;
    std::vector<SamllTowerPlayerData> floors;
};

/// A found opponent record, and its side as stored: nothing when the record carries no `PlayPos` at all.
struct FoundLadder {
    Ladder ladder;
    std::optional<std::string> playPos;
};

class GameServerClient {
public:
    /// The server that every request goes to (`gameServerAddress`).
    GameServerClient();
    explicit GameServerClient(std::shared_ptr<ServerLink> link);

    /// The developer's test host, named by "server.testAddress".
    static GameServerClient testHost();

    /// `GetLadderData`: an opponent's line-up near the score.
    std::optional<Ladder> getLadderData(int score);
    /// The same, telling a record without the key `PlayPos` (older records) from one whose side is empty.
    std::optional<FoundLadder> findLadder(int score);

    /// `GetJBSData`: the tournament's other players, of "战场-石头广场", "战场-密林" or "新地图" first. A smaller field
    /// (even an empty one) is an answer: the tournament is then fought by fewer players. `answerText`, when given,
    /// receives the answer as it came, for the search's console line; it is empty when nothing came.
    std::optional<std::vector<Ladder>> getJBSData(std::string_view map, int score, std::string* answerText = nullptr);

    /// `GetTowerData`: the opponents of one climb. Fewer than two climbs for a floor is no answer, since the tower
    /// shop offers two.
    std::optional<TowerData> getTowerData(int score);

    /// `GetTowerMaster`, beside the game: the nine tiers of the tower-master board.
    PendingAnswer<std::vector<TowerMasterGroup>> getTowerMaster();

    /// `GetQandAList`: questions `startIndex` to `endIndex`, counting from 1 for the newest.
    std::optional<std::vector<QandA>> getQandAList(int startIndex = 1, int endIndex = 10);

    /// `AddQandA` with the question trimmed; a blank question is not sent. True when the server took it: it answered
    /// with the new question's id or with nothing at all.
    bool addQandA(std::string_view question);

    /// `AddData`: the new record's id.
    std::optional<int> addData(const LadderLineupUpload& upload);

    /// `AddTowerData`: the new record's id.
    std::optional<int> addTowerData(const TowerClimbUpload& upload);

    /// `UpdateLadderWin`, waiting: true when the server answered that it counted it. `storedLineupWon` is the
    /// opponent's view: true when the stored line-up beat the player.
    bool updateLadderWin(bool storedLineupWon, int ladderId);

    /// The end of a ladder match against `ladderId`, sent and forgotten: a loss (`match_result::kLost`) sends
    /// `win=1`, a win `win=0`, and a draw sends nothing.
    void reportLadderResult(int matchResult, int ladderId);

    /// `CheckRedeemCode` with the code trimmed: true only for the answer "1", nothing when no answer came.
    std::optional<bool> checkRedeemCode(std::string_view code);

    /// An `Addlog` request (see event_log_requests.h), beside the game. Its answer is only worth a log line.
    HttpCall addLog(const LadderRequest& logRequest);

private:
    std::optional<std::string> fetch(const LadderRequest& request);

    std::shared_ptr<ServerLink> link_;
};

/// A `GetTowerData` answer under the same limits as `getTowerData`: two climbs on every floor, or nothing.
std::optional<TowerData> readTowerData(const std::optional<std::string>& answer);

/// Whether an upload goes under a random nickname instead of the player's name: always for "player" in any case and
/// for "玩家", and when `draw` (0 to 9999) has its three lowest bits clear.
bool uploadsUnderNickname(std::string_view playerName, int draw);

} // namespace zorvak
