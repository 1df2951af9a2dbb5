/*
 * Answers the game's requests for opponents from the records in the store. For a ladder match or a
 * tower floor, the store proposes candidates near the player's score, closest thins them, and the
 * request's random source decides among the rest; only the chosen ids are then read in full and
 * written as JSON. The tournament collects its players in a TournamentField instead, which must be
 * filled before its answer is asked for. The tournament and tower handlers hold one snapshot from
 * their first read to their last. Code behind a nothingStored call relies on that call not
 * returning.
 */
#include "server/opponent_actions.h"

#include "server/json_text.h"
#include "server/lineup_generator.h"
#include "server/tower_tiers.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <span>

namespace zorvak::server {
namespace {

constexpr int nearCandidates = 8;
// How much farther from the player's score than the nearest record an opponent may be.
constexpr long long scoreWindow = 100;
constexpr int fieldSize = 7;
// Far more than the seven places, because candidates drop out when their short names clash or read
// as the bye.
constexpr int fieldCandidates = 64;
constexpr int climbChoices = 2;
// More than the two choices shown, so that the shuffle can vary the pair when several climbs lie
// close together.
constexpr int climbCandidates = 8;
constexpr int mastersInGroup = 10;
constexpr std::size_t shortNameUnits = 3;
constexpr std::string_view byeName = "轮空";

// The line-up goes in through addJson because it is stored as JSON text already; add is for plain
// values.
std::string ladderJson(const LadderRecord& record)
{
    return JsonObjectText()
        .add("ID", record.id)
        .add("UserName", record.userName)
        .add("Score", record.score)
        .addJson("Json", record.jsonText)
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
        .addJson("Json", record.jsonText)
        .add("RoundCount", record.roundCount)
        .add("CreateTime", record.createTime)
        .add("IsTowerMaster", record.isMaster ? 1 : 0)
        .add("TowerMessage", record.message)
        .text();
}

LadderRecord storedLadder(ServerStore& store, int id)
{
    std::optional<LadderRecord> record = store.ladder(id);
    if (!record)
        nothingStored();
    // Moving out of the local optional spares a copy of the whole line-up text, which returning
    // *record would make.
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
    // Widened before the subtraction, since the difference of two int scores can overflow an int.
    auto distance = [score](const Candidate& c) { return std::abs(static_cast<long long>(c.score) - score); };
    std::size_t kept = 0;
    // Stops at the first candidate that is too far, so it depends on the nearest-first order. With
    // distances 10, 60, 110 and 111 and atLeast 1, the limit is 10 + 100, and the first three
    // stay. The size test comes first, which keeps front() from being called on an empty list.
    while (kept < candidates.size() &&
           (kept < atLeast || distance(candidates[kept]) <= distance(candidates.front()) + scoreWindow))
        ++kept;
    candidates.resize(kept);
    return candidates;
}

/// The tournament's other players: line-ups near the score, of the requested map first. Their names differ in the
/// first characters, which is all that the tournament's map captions show, and none reads as the bye.
class TournamentField {
public:
    // Keeps references only, so the store and the random source must outlive the field.
    TournamentField(ServerStore& store, Random& random) : store_(store), random_(random) {}

    /// Takes players from candidates that come nearest first, in random order among the nearest.
    void takeFrom(std::vector<Candidate> candidates)
    {
        // Only the first 14 candidates are mixed; the others keep their order and get a place only
        // if those 14 leave some free.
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
        // Must come before the loop, which takes the index modulo the number of candidates.
        if (candidates.empty())
            nothingStored();
        // Seeded from the request's random source, so that a seeded run also repeats the made-up
        // names.
        LineupGenerator names(random_.bits());
        // The index moves on even when a name is refused. Ids are not compared here: with three
        // candidates, index 3 comes back to the first one, so a line-up can appear twice, but
        // under different names.
        for (std::size_t index = 0; !full(); ++index) {
            std::string name = names.playerName();
            if (isFreshName(name))
                take(candidates[index % candidates.size()].id, name);
        }
    }

    bool full() const { return static_cast<int>(field_.size()) >= fieldSize; }

    // Reads the full records only now, for the players taken, and puts the name each was taken
    // under over the stored one; without that, topped-up players would show their stored names.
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
    bool isFreshName(std::string_view name) const
    {
        // The bye is refused anywhere in the name, not just at its start. A name shorter than
        // three units is compared whole.
        return name.find(byeName) == std::string::npos && !shortNames_.contains(utf16Prefix(name, shortNameUnits));
    }

    // Expects a name that isFreshName has accepted. The short name is noted together with the
    // place, so that the next check sees it.
    void take(int id, std::string_view name)
    {
        ids_.insert(id);
        shortNames_.insert(utf16Prefix(name, shortNameUnits));
        field_.emplace_back(id, std::string(name));
    }

    ServerStore& store_;
    Random& random_;
    std::set<int> ids_;
    std::set<std::u16string> shortNames_;
    std::vector<std::pair<int, std::string>> field_;
};

const TowerTier& tierOf(int score)
{
    // The upper bound is exclusive: a score equal to highestScore is outside that tier.
    auto holds = [score](const TowerTier& tier) { return score >= tier.lowestScore && score < tier.highestScore; };
    auto found = std::find_if(towerTiers.begin(), towerTiers.end(), holds);
    // A score that no tier holds, whether too high or too low, gets the last tier of the table.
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

} // namespace

Answer getLadderData(const Request& request)
{
    int score = request.number("score");
    std::vector<Candidate> candidates =
        closest(request.store.nearLadders(score, nearCandidates, request.tieBreak()), score, 1);
    if (candidates.empty())
        nothingStored();
    return jsonAnswer(ladderJson(storedLadder(request.store, request.random.pick(candidates).id)));
}

Answer getJbsData(const Request& request)
{
    // Opened before the search, so that the ids found there and the records read for the answer
    // come from one state of the store.
    ServerStore::Snapshot snapshot(request.store);
    const std::string& map = request.value("map");
    if (!isLadderMap(map))
        throw Refusal{400, "unknown map"};
    int score = request.number("score");
    std::vector<Candidate> near = request.store.nearLadders(score, fieldCandidates, request.tieBreak());
    // Must be the stable variant: both halves have to stay nearest first for takeFrom.
    auto onMap = std::stable_partition(near.begin(), near.end(), [&](auto& c) { return c.mapName == map; });
    TournamentField field(request.store, request.random);
    // Each call gets its own copy of a half, so near stays whole for topUp, which then starts with
    // the line-ups of the requested map. Other maps are reached only for places still free.
    field.takeFrom({near.begin(), onMap});
    field.takeFrom({onMap, near.end()});
    if (!field.full())
        field.topUp(near);
    return jsonAnswer(field.answer());
}

Answer getTowerData(const Request& request)
{
    ServerStore::Snapshot snapshot(request.store);
    int score = request.number("score");
    JsonObjectText data;
    // Stops before the last floor, where the opponent is the tower master added below.
    for (int floor = 1; floor < towerFloors; ++floor) {
        std::vector<Candidate> candidates =
            closest(request.store.nearClimbs(score, floor, climbCandidates, request.tieBreak()), score, climbChoices);
        if (static_cast<int>(candidates.size()) < climbChoices)
            nothingStored();
        // Shuffling and then taking the first two gives a random pair without drawing the same
        // candidate twice.
        request.random.shuffle(candidates);
        std::vector<std::string> list;
        list.reserve(climbChoices);
        for (int choice = 0; choice < climbChoices; ++choice)
            list.push_back(climbJson(storedClimb(request.store, candidates[choice].id)));
        // The floor number follows the "1" of the key: floor 1 becomes "list11", floor 2 "list12".
        data.addJson(fmt::format("list1{}", floor), jsonList(list));
    }
    data.addJson("TowerMaster", climbJson(masterFor(request.store, score)));
    return jsonAnswer(data.text());
}

Answer getTowerMaster(const Request& request)
{
    ServerStore::Snapshot snapshot(request.store);
    std::vector<std::string> groups;
    // A tier without masters still gets its group, with an empty list, so the groups match the
    // tiers in number and order.
    for (const TowerTier& tier : towerTiers) {
        std::vector<std::string> list;
        for (const ClimbRecord& master : request.store.masters(tier.lowestScore, tier.highestScore, mastersInGroup))
            list.push_back(climbJson(master));
        groups.push_back(JsonObjectText().add("Name", tier.name).addJson("list", jsonList(list)).text());
    }
    return jsonAnswer(jsonList(groups));
}

} // namespace zorvak::server
