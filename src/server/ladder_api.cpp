#include "server/ladder_api.h"

#include "platform/log.h"
#include "platform/random.h"
#include "server/json_text.h"
#include "server/lineup.h"
#include "server/lineup_generator.h"
#include "server/request_query.h"
#include "server/tower_tiers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>
#include <span>
#include <stdexcept>

namespace zorvak::server {
namespace {

constexpr std::string_view endpoint = "/API/LadderAPI.ashx";
constexpr std::string_view jsonType = "application/json; charset=utf-8";
constexpr std::string_view textType = "text/plain; charset=utf-8";

constexpr int nearCandidates = 8;
// How much farther from the player's score than the nearest record an opponent may be.
constexpr long long scoreWindow = 100;
constexpr int fieldSize = 7;
constexpr int fieldCandidates = 64;
constexpr int climbChoices = 2;
constexpr int climbCandidates = 8;
constexpr int mastersInGroup = 10;
constexpr int longestQuestionRange = 100;
constexpr std::size_t shortNameUnits = 3;
constexpr std::string_view byeName = "轮空";

// Bounds on stored texts, in the UTF-16 units in which the game counts.
constexpr std::size_t longestUserName = 32;
constexpr std::size_t longestMapName = 32;
constexpr std::size_t longestQuestion = 500;
constexpr std::size_t longestMessage = 200;
constexpr std::size_t longestCode = 64;
constexpr std::size_t longestLogText = 1000;

constexpr int lostFirstFloorRoundCount = 11;
constexpr int climbedRoundCount = 15;

/// Thrown by the readers of values with the status and reason of the answer.
struct Refusal {
    int status;
    std::string reason;
};

/// One request on its way through an action.
struct Request {
    const RequestQuery& query;
    ServerStore& store;
    const std::vector<std::string>& redeemCodes;
    /// The request's own choices, drawn from the server's source.
    Random& random;

    std::int32_t tieBreak() const { return static_cast<std::int32_t>(random.bits() & 0x7fffffff); }

    const std::string& value(std::string_view key) const
    {
        const std::string* found = query.find(key);
        if (!found)
            throw Refusal{400, fmt::format("missing {}", key)};
        return *found;
    }

    int number(std::string_view key, int lowest = std::numeric_limits<int>::min(),
               int highest = std::numeric_limits<int>::max()) const
    {
        const std::string& given = value(key);
        int parsed = 0;
        auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), parsed);
        if (error != std::errc() || end != given.data() + given.size() || given.empty())
            throw Refusal{400, fmt::format("{} is no whole number", key)};
        if (parsed < lowest || parsed > highest)
            throw Refusal{400, fmt::format("{} is out of range", key)};
        return parsed;
    }

    const std::string& text(std::string_view key, std::size_t longest, bool mayBeEmpty = true) const
    {
        const std::string& given = value(key);
        if (utf16Length(given) > longest)
            throw Refusal{400, fmt::format("{} is too long", key)};
        if (!mayBeEmpty && given.find_first_not_of(" \t\r\n") == std::string::npos)
            throw Refusal{400, fmt::format("{} is empty", key)};
        return given;
    }

    /// A player's name as stored: a name longer than names are shown is cut short, since the game limits few of
    /// the ways a name is made and the line-up is worth more than the end of its name.
    std::string userName() const
    {
        const std::string& given = value("username");
        if (given.find_first_not_of(" \t\r\n") == std::string::npos)
            throw Refusal{400, "username is empty"};
        return std::string(utf8Prefix(given, longestUserName));
    }

    std::string lineup(LineupKind kind, LineupCheck& check) const
    {
        const std::string& given = value("datajson");
        check = checkLineup(given, kind);
        if (!check.problem.empty())
            throw Refusal{400, check.problem};
        return given;
    }
};

Answer jsonAnswer(std::string document)
{
    return {.status = 200, .contentType = std::string(jsonType), .body = std::move(document)};
}

Answer textAnswer(std::string body)
{
    return {.status = 200, .contentType = std::string(textType), .body = std::move(body)};
}

std::string ladderJson(const LadderRecord& record)
{
    return JsonObjectText()
        .add("ID", record.id)
        .add("UserName", record.userName)
        .add("Score", record.score)
        .add("Json", record.json)
        .add("CreateTime", record.createTime)
        .add("PlayPos", record.playPos)
        .add("MapName", record.mapName)
        .text();
}

std::string climbJson(const ClimbRecord& record)
{
    return JsonObjectText()
        .add("ID", record.id)
        .add("UserName", record.userName)
        .add("Score", record.score)
        .add("Json", record.json)
        .add("RoundCount", record.roundCount)
        .add("CreateTime", record.createTime)
        .add("IsTowerMaster", record.isMaster ? 1 : 0)
        .add("TowerMessage", record.message)
        .text();
}

[[noreturn]] void nothingStored()
{
    throw Refusal{503, "no line-ups stored"};
}

LadderRecord storedLadder(ServerStore& store, int id)
{
    std::optional<LadderRecord> record = store.ladder(id);
    if (!record)
        nothingStored();
    return std::move(*record);
}

ClimbRecord storedClimb(ServerStore& store, int id)
{
    std::optional<ClimbRecord> record = store.climb(id);
    if (!record)
        nothingStored();
    return std::move(*record);
}

/// The first candidates, which come nearest first, that are not much farther from the score than the nearest one;
/// never fewer than `atLeast` while there are enough.
std::vector<Candidate> closest(std::vector<Candidate> candidates, int score, std::size_t atLeast)
{
    auto distance = [score](const Candidate& c) { return std::abs(static_cast<long long>(c.score) - score); };
    std::size_t kept = 0;
    while (kept < candidates.size() &&
           (kept < atLeast || distance(candidates[kept]) <= distance(candidates.front()) + scoreWindow))
        ++kept;
    candidates.resize(kept);
    return candidates;
}

Answer getLadderData(const Request& request)
{
    int score = request.number("score");
    std::vector<Candidate> candidates =
        closest(request.store.nearLadders(score, nearCandidates, request.tieBreak()), score, 1);
    if (candidates.empty())
        nothingStored();
    return jsonAnswer(ladderJson(storedLadder(request.store, request.random.pick(candidates).id)));
}

/// The tournament's other players: line-ups near the score, of the requested map first. Their names differ in the
/// first characters, which is all that the tournament's map captions show, and none reads as the bye.
class TournamentField {
public:
    TournamentField(ServerStore& store, Random& random) : store_(store), random_(random) {}

    /// Takes players from candidates that come nearest first, in random order among the nearest.
    void takeFrom(std::vector<Candidate> candidates)
    {
        std::size_t mixed = std::min(candidates.size(), 2 * static_cast<std::size_t>(fieldSize));
        std::span<Candidate> nearest(candidates.data(), mixed);
        random_.shuffle(nearest);
        for (Candidate& candidate : candidates)
            if (!full() && !ids_.contains(candidate.id) && isFreshName(candidate.userName))
                take(candidate.id, candidate.userName);
    }

    /// Fills the places left with line-ups already taken or passed over, under made-up names.
    void topUp(const std::vector<Candidate>& candidates)
    {
        if (candidates.empty())
            nothingStored();
        LineupGenerator names(random_.bits());
        for (std::size_t index = 0; !full(); ++index) {
            std::string name = names.playerName();
            if (isFreshName(name))
                take(candidates[index % candidates.size()].id, name);
        }
    }

    bool full() const { return static_cast<int>(field_.size()) >= fieldSize; }

    std::string answer() const
    {
        std::vector<std::string> list;
        for (auto& [id, name] : field_) {
            LadderRecord record = storedLadder(store_, id);
            record.userName = name;
            list.push_back(ladderJson(record));
        }
        return jsonList(list);
    }

private:
    bool isFreshName(const std::string& name) const
    {
        return name.find(byeName) == std::string::npos && !shortNames_.contains(utf16Prefix(name, shortNameUnits));
    }

    void take(int id, const std::string& name)
    {
        ids_.insert(id);
        shortNames_.insert(utf16Prefix(name, shortNameUnits));
        field_.emplace_back(id, name);
    }

    ServerStore& store_;
    Random& random_;
    std::set<int> ids_;
    std::set<std::u16string> shortNames_;
    std::vector<std::pair<int, std::string>> field_;
};

Answer getJbsData(const Request& request)
{
    const std::string& map = request.value("map");
    if (!isLadderMap(map))
        throw Refusal{400, "unknown map"};
    int score = request.number("score");
    std::vector<Candidate> near = request.store.nearLadders(score, fieldCandidates, request.tieBreak());
    auto onMap = std::stable_partition(near.begin(), near.end(), [&](auto& c) { return c.mapName == map; });
    TournamentField field(request.store, request.random);
    field.takeFrom({near.begin(), onMap});
    field.takeFrom({onMap, near.end()});
    if (!field.full())
        field.topUp(near);
    return jsonAnswer(field.answer());
}

const TowerTier& tierOf(int score)
{
    auto holds = [score](const TowerTier& tier) { return score >= tier.lowestScore && score < tier.highestScore; };
    auto found = std::find_if(towerTiers.begin(), towerTiers.end(), holds);
    return found == towerTiers.end() ? towerTiers.back() : *found;
}

/// The current master of the score's tier, or the master nearest to the score when that tier has none yet.
ClimbRecord masterFor(ServerStore& store, int score)
{
    const TowerTier& tier = tierOf(score);
    std::vector<ClimbRecord> current = store.masters(tier.lowestScore, tier.highestScore, 1);
    if (!current.empty())
        return std::move(current.front());
    std::optional<ClimbRecord> nearest = store.nearestMaster(score);
    if (!nearest)
        nothingStored();
    return std::move(*nearest);
}

Answer getTowerData(const Request& request)
{
    int score = request.number("score");
    JsonObjectText data;
    for (int floor = 1; floor < towerFloors; ++floor) {
        std::vector<Candidate> candidates =
            closest(request.store.nearClimbs(score, floor, climbCandidates, request.tieBreak()), score, climbChoices);
        if (static_cast<int>(candidates.size()) < climbChoices)
            nothingStored();
        request.random.shuffle(candidates);
        std::vector<std::string> list;
        list.reserve(climbChoices);
        for (int choice = 0; choice < climbChoices; ++choice)
            list.push_back(climbJson(storedClimb(request.store, candidates[choice].id)));
        data.addJson(fmt::format("list1{}", floor), jsonList(list));
    }
    data.addJson("TowerMaster", climbJson(masterFor(request.store, score)));
    return jsonAnswer(data.text());
}

Answer getTowerMaster(const Request& request)
{
    std::vector<std::string> groups;
    for (const TowerTier& tier : towerTiers) {
        std::vector<std::string> list;
        for (const ClimbRecord& master : request.store.masters(tier.lowestScore, tier.highestScore, mastersInGroup))
            list.push_back(climbJson(master));
        groups.push_back(JsonObjectText().add("Name", tier.name).addJson("list", jsonList(list)).text());
    }
    return jsonAnswer(jsonList(groups));
}

Answer getQandAList(const Request& request)
{
    int first = request.number("startIndex", 1);
    int last = request.number("endIndex", first);
    if (last - first >= longestQuestionRange)
        throw Refusal{400, "range is too long"};
    std::vector<std::string> list;
    for (const Question& question : request.store.questions(first, last)) {
        JsonObjectText entry;
        entry.add("ID", question.id)
            .add("Questions", question.text)
            .add("QuestionsUp", question.upvotes)
            .add("QCreateTime", question.createTime)
            .add("Answers", question.answer);
        if (question.answerUpvotes)
            entry.add("AnswersUp", *question.answerUpvotes);
        else
            entry.addNull("AnswersUp");
        if (question.answerTime)
            entry.add("ACreateTime", *question.answerTime);
        else
            entry.addNull("ACreateTime");
        list.push_back(entry.text());
    }
    return jsonAnswer(jsonList(list));
}

Answer addQandA(const Request& request)
{
    const std::string& question = request.text("Q", longestQuestion, false);
    return textAnswer(std::to_string(request.store.addQuestion(question)));
}

Answer addData(const Request& request)
{
    LineupCheck check;
    LadderUpload upload{.userName = request.userName(),
                        .score = request.number("score"),
                        .playPos = request.value("playpos"),
                        .mapName = request.text("mapname", longestMapName),
                        .json = request.lineup(LineupKind::Ladder, check)};
    if (!isMapSide(upload.playPos))
        throw Refusal{400, "playpos is neither 左 nor 右"};
    upload.playable = check.playable && isLadderMap(upload.mapName);
    return textAnswer(std::to_string(request.store.addLadder(upload)));
}

Answer addTowerData(const Request& request)
{
    LineupCheck check;
    ClimbUpload upload{.userName = request.userName(),
                       .score = request.number("score"),
                       .roundCount = request.number("roundcount", lostFirstFloorRoundCount, climbedRoundCount),
                       .isMaster = request.number("istowermaster", 0, 1) == 1,
                       .message = request.text("message", longestMessage),
                       .json = request.lineup(LineupKind::Tower, check)};
    // A climb that ends on a lost floor holds the floors up to that one; a finished climb holds all five.
    upload.floors = check.rounds;
    if (upload.roundCount - 10 != upload.floors)
        throw Refusal{400, "roundcount does not match the floors of datajson"};
    if (upload.isMaster && upload.roundCount != climbedRoundCount)
        throw Refusal{400, "a master climbed all floors"};
    upload.playable = check.playable;
    return textAnswer(std::to_string(request.store.addClimb(upload)));
}

Answer updateLadderWin(const Request& request)
{
    bool storedLineupWon = request.number("win", 0, 1) == 1;
    if (!request.store.countLadderResult(request.number("id"), storedLineupWon))
        throw Refusal{404, "no such record"};
    return textAnswer("ok");
}

Answer checkRedeemCode(const Request& request)
{
    const std::string& code = request.text("code", longestCode);
    bool valid = std::find(request.redeemCodes.begin(), request.redeemCodes.end(), code) != request.redeemCodes.end();
    return textAnswer(valid ? "1" : "0");
}

Answer addLog(const Request& request)
{
    const std::string& playName = request.text("playname", longestLogText);
    const std::string& eventName = request.text("eventname", longestLogText);
    request.store.addLog(playName, eventName);
    return textAnswer("ok");
}

struct Action {
    std::string_view name;
    Answer (*answer)(const Request&);
};

constexpr std::array actions = {
    Action{.name = "GetLadderData", .answer = getLadderData},
    Action{.name = "GetJBSData", .answer = getJbsData},
    Action{.name = "GetTowerData", .answer = getTowerData},
    Action{.name = "GetTowerMaster", .answer = getTowerMaster},
    Action{.name = "GetQandAList", .answer = getQandAList},
    Action{.name = "AddQandA", .answer = addQandA},
    Action{.name = "AddData", .answer = addData},
    Action{.name = "AddTowerData", .answer = addTowerData},
    Action{.name = "UpdateLadderWin", .answer = updateLadderWin},
    Action{.name = "CheckRedeemCode", .answer = checkRedeemCode},
    Action{.name = "Addlog", .answer = addLog},
};

Answer refusal(int status, std::string reason)
{
    return {.status = status, .contentType = std::string(textType), .body = std::move(reason)};
}

} // namespace

LadderApi::LadderApi(ServerStore& store, std::vector<std::string> redeemCodes, std::uint64_t seed)
    : store_(store), redeemCodes_(std::move(redeemCodes)), random_(seed)
{
}

Answer LadderApi::answer(std::string_view target)
{
    std::size_t mark = target.find('?');
    if (target.substr(0, mark) != endpoint)
        return refusal(404, "unknown path");
    auto [query, problem] = RequestQuery::parse(mark == std::string_view::npos ? "" : target.substr(mark + 1));
    if (!query)
        return refusal(400, problem);
    const std::string* name = query->find("a");
    if (!name)
        return refusal(400, "missing a");
    auto action = std::find_if(actions.begin(), actions.end(), [&](const Action& a) { return a.name == *name; });
    if (action == actions.end())
        return refusal(400, "unknown action");
    try {
        Random random = random_.fork();
        return action->answer(Request{.query = *query, .store = store_, .redeemCodes = redeemCodes_, .random = random});
    } catch (const Refusal& refused) {
        logInfo("server: {} refused with {}: {}", *name, refused.status, refused.reason);
        return refusal(refused.status, refused.reason);
    } catch (const std::exception& fault) {
        logError("server: {} failed: {}", *name, fault.what());
        return refusal(503, "the server cannot answer now");
    }
}

} // namespace zorvak::server
