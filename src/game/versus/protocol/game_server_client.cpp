/*
 * Turns each game action into a request, passes its target to one link, and decodes the reply.
 * Blocking calls go through fetch; the tower-master board and the logs start a call and return at
 * once with a handle; the ladder result is sent without looking at a reply. A missing reply
 * travels as an empty optional into the record and id readers, so there a network failure and
 * unreadable content look alike to the caller.
 */
#include "game/versus/protocol/game_server_client.h"

#include "game/core/records/ladder_history.h"
#include "platform/log.h"
#include "platform/machine.h"
#include "platform/settings.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr int kNicknameDrawMask = 0b111;
/// What the server answers when it has counted a result.
constexpr std::string_view kCounted = "ok";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // A non-blank character exists here, so the backward search cannot fail. For " a b " the
    // positions are 1 and 3, which makes 3 characters. The result points into the caller's text
    // and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::shared_ptr<ServerLink> linkFromSetting(const char* key)
{
    return std::make_shared<HttpServerLink>(settings().text(key));
}

LadderRequest ladderWin(bool storedLineupWon, int ladderId)
{
    return LadderRequest("UpdateLadderWin", {{"win", storedLineupWon}, {"id", ladderId}});
}

bool isPlaceholderName(std::string_view name)
{
    constexpr std::string_view kPlaceholder = "player";
    // ASCII only, whatever the locale.
    const auto sameLetter = [](char given, char wanted) {
        const bool upper = given >= 'A' && given <= 'Z';
        return (upper ? static_cast<char>(given - 'A' + 'a') : given) == wanted;
    };
    // Ranges of different length are never equal, so "PLAYER" matches and "player1" does not.
    const bool isPlayer = std::ranges::equal(name, kPlaceholder, sameLetter);
    return isPlayer || name == "玩家";
}

bool offersEveryFloor(const TowerData& tower)
{
    const std::vector<X3Tower>* floors[] = {&tower.list11, &tower.list12, &tower.list13, &tower.list14};
    // One short floor refuses the whole set: sizes 2, 2, 1, 3 fail, while 2, 2, 2, 3 pass.
    return std::ranges::all_of(floors, [](const auto* list) { return list->size() >= kTowerFloorChoices; });
}

} // namespace

GameServerClient::GameServerClient() : link_(std::make_shared<HttpServerLink>(gameServerAddress())) {}

// The link must not be null, as requests go through it unchecked. Copies of the client share it.
GameServerClient::GameServerClient(std::shared_ptr<ServerLink> link) : link_(std::move(link)) {}

GameServerClient GameServerClient::testHost()
{
    return GameServerClient(linkFromSetting(setting_key::kTestServerAddress));
}

std::optional<std::string> GameServerClient::fetch(const LadderRequest& request)
{
    return link_->fetch(request.target());
}

std::optional<Ladder> GameServerClient::getLadderData(int score)
{
    const LadderRequest request("GetLadderData", {{"score", score}});
    return readAnswer<Ladder>(request.action(), fetch(request));
}

namespace {

/// Reads only the side of a ladder record; the default survives when the key is absent.
struct PlayPosProbe {
    // Differs from both "左" and "右" and from an empty side, so finding it after the read means the
    // key was absent.
    static constexpr std::string_view kAbsent = "(no side key)";
    std::string PlayPos{kAbsent};

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(PlayPosProbe, PlayPos)}; }
};

} // namespace

std::optional<FoundLadder> GameServerClient::findLadder(int score)
{
    const LadderRequest request("GetLadderData", {{"score", score}});
    const std::optional<std::string> text = fetch(request);
    std::optional<Ladder> ladder = readAnswer<Ladder>(request.action(), text);
    if (!ladder)
        return std::nullopt;
    FoundLadder found{.ladder = std::move(*ladder)};
    PlayPosProbe probe;
    // The text is present here, since a missing answer gives no record. It is parsed a second time
    // because the record alone cannot show whether the key was there; a side stored empty still
    // sets playPos, to an empty string.
    if (readWire(*text, probe) && probe.PlayPos != PlayPosProbe::kAbsent)
        found.playPos = found.ladder.PlayPos;
    return found;
}

std::optional<std::vector<Ladder>> GameServerClient::getJBSData(std::string_view map, int score,
                                                                std::string* answerText)
{
    const LadderRequest request("GetJBSData", {{"map", map}, {"score", score}});
    const std::optional<std::string> text = fetch(request);
    // Filled before parsing, so the caller gets the raw text even when it cannot be read as a
    // list.
    if (answerText)
        *answerText = text.value_or("");
    return readAnswer<std::vector<Ladder>>(request.action(), text);
}

std::optional<TowerData> GameServerClient::getTowerData(int score)
{
    const LadderRequest request("GetTowerData", {{"score", score}});
    return readTowerData(fetch(request));
}

PendingAnswer<std::vector<TowerMasterGroup>> GameServerClient::getTowerMaster()
{
    const LadderRequest request("GetTowerMaster");
    return {request.action(), link_->start(request.target())};
}

std::optional<std::vector<QandA>> GameServerClient::getQandAList(int startIndex, int endIndex)
{
    const LadderRequest request("GetQandAList", {{"startIndex", startIndex}, {"endIndex", endIndex}});
    return readAnswer<std::vector<QandA>>(request.action(), fetch(request));
}

bool GameServerClient::addQandA(std::string_view question)
{
    const std::string_view text = trimmed(question);
    if (text.empty())
        return false;
    const LadderRequest request("AddQandA", {{"Q", text}});
    const std::optional<std::string> answer = fetch(request);
    // An empty answer under a good status is a question taken by a server that tells no id.
    if (answer && answer->empty())
        return true;
    // Only the presence of an id counts. Empty text would fail this check, so it has to be
    // accepted before it.
    return readIdAnswer(request.action(), answer).has_value();
}

std::optional<int> GameServerClient::addData(const LadderLineupUpload& upload)
{
    const LadderRequest request("AddData", {{"username", upload.userName},
                                            {"score", upload.score},
                                            {"playpos", upload.playPos},
                                            {"mapname", upload.mapName},
                                            {"datajson", writeRecord(upload.rounds)}});
    return readIdAnswer(request.action(), fetch(request));
}

std::optional<int> GameServerClient::addTowerData(const TowerClimbUpload& upload)
{
    const LadderRequest request("AddTowerData", {{"score", upload.score},
                                                 {"username", upload.userName},
                                                 {"roundcount", upload.roundCount},
                                                 {"istowermaster", upload.isTowerMaster},
                                                 {"message", upload.message},
                                                 {"datajson", writeRecord(upload.floors)}});
    return readIdAnswer(request.action(), fetch(request));
}

bool GameServerClient::updateLadderWin(bool storedLineupWon, int ladderId)
{
    // A missing answer compares unequal and gives false. The match is exact: "OK", or "ok" with a
    // line break, does not count.
    return fetch(ladderWin(storedLineupWon, ladderId)) == kCounted;
}

void GameServerClient::reportLadderResult(int matchResult, int ladderId)
{
    // Draws and other values stop here, as the flag sent below can only tell lost from won.
    if (matchResult != match_result::kLost && matchResult != match_result::kWon)
        return;
    link_->send(ladderWin(matchResult == match_result::kLost, ladderId).target());
}

std::optional<bool> GameServerClient::checkRedeemCode(std::string_view code)
{
    const LadderRequest request("CheckRedeemCode", {{"code", trimmed(code)}});
    const std::optional<std::string> answer = fetch(request);
    if (!answer)
        return std::nullopt;
    // The answer is not trimmed, so "1" with a line break counts as a refusal.
    return *answer == "1";
}

HttpCall GameServerClient::addLog(const LadderRequest& logRequest)
{
    return link_->start(logRequest.target());
}

std::optional<TowerData> readTowerData(const std::optional<std::string>& answer)
{
    auto tower = readAnswer<TowerData>("GetTowerData", answer);
    // Only a parsed record is measured; without one, the empty result passes straight to the final
    // return.
    if (tower && !offersEveryFloor(*tower)) {
        logWarning("game server: tower data without two climbs on every floor");
        return std::nullopt;
    }
    return tower;
}

bool uploadsUnderNickname(std::string_view playerName, int draw)
{
    // Of the draws 0 to 9999 the multiples of 8 hit, 1250 values or one in eight: 16 & 7 is 0, but
    // 20 & 7 is 4.
    return isPlaceholderName(playerName) || (draw & kNicknameDrawMask) == 0;
}

} // namespace zorvak
