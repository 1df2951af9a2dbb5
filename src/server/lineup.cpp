/*
 * Checks uploaded line-ups and writes the server's own. A check runs in stages: parse the text,
 * bound the list, look for missing keys, read the records, then test their values; the first
 * problem found ends it. Only a text that passes them all is judged playable or not, so a line-up
 * can be valid and still be no opponent.
 */
#include "server/lineup.h"

#include "platform/json_record.h"
#include "server/roster.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>

namespace zorvak::server {
namespace {

constexpr std::size_t maxHeroesInRound = 10;
constexpr std::size_t maxCardsOfHero = 10;
constexpr std::size_t maxNameBytes = 64;
constexpr int lowestCardLevel = -1;
constexpr int highestCardLevel = 3;
constexpr float farthestPosition = 1000.0f;

constexpr std::array<std::string_view, 4> towerMaps = {"石头广场", "海岛", "密林", "巨神遗迹"};
constexpr std::array<std::string_view, 5> ladderMaps = {"战场-石头广场", "战场-密林", "战场-海岛", "战场-巨神遗迹",
                                                        "新地图"};

// Tells `missingKey` at compile time whether a type is a vector, whose items it must step through.
template <class Type>
struct IsList : std::false_type {
};
template <class Item>
struct IsList<std::vector<Item>> : std::true_type {
};

/// The first key of a record, at any depth, that the text lacks or leaves null; empty when all are there. The game
/// would read such a line-up with defaults, but an honest client always writes every key.
template <class Type>
std::string missingKey(const JsonValue& json)
{
    if constexpr (IsList<Type>::value) {
        const auto* items = json.as<JsonArray>();
        for (std::size_t index = 0; items != nullptr && index < items->size(); ++index)
            if (std::string missing = missingKey<typename Type::value_type>((*items)[index]); !missing.empty())
                return missing;
        return {};
    } else if constexpr (JsonRecord<Type>) {
        const auto* object = json.as<JsonObject>();
        // A value that is no object is not reported as a missing key; its type is left to
        // `readRecord`. The list branch treats a value that is no array the same way.
        if (object == nullptr)
            return {};
        std::string missing;
        const auto check = [&](const auto& field) {
            using Member = std::remove_cvref_t<decltype(std::declval<Type&>().*field.member)>;
            const JsonValue* value = object->find(field.name);
            if (value == nullptr || value->isNull())
                missing = field.name;
            else
                missing = missingKey<Member>(*value);
            return missing.empty();
        };
        // The && ends the fold at the first field that lacks something. Without that, a later
        // complete field would overwrite `missing` with an empty text and hide the gap.
        std::apply([&](const auto&... fields) { (check(fields) && ...); }, Type::fields());
        return missing;
    } else {
        return {};
    }
}

// Counts bytes, not characters: a Chinese character usually takes three bytes in UTF-8, so 21 of
// them (63 bytes) fit and 22 do not.
bool isShortText(const std::string& text)
{
    return text.size() <= maxNameBytes;
}

bool isPosition(float value)
{
    return std::isfinite(value) && std::abs(value) <= farthestPosition;
}

/// Why a well-formed hero is still no line-up's hero, or nothing.
std::optional<std::string> heroProblem(const StageHero& hero)
{
    if (!isShortText(hero.heroName))
        return "\"heroName\" is no short text";
    if (!isPosition(hero.pos_x) || !isPosition(hero.pos_y))
        return "a position is out of range";
    if (hero.skillList.size() > maxCardsOfHero)
        return fmt::format("\"skillList\" is no list of at most {}", maxCardsOfHero);
    for (const stageHeroSkill& card : hero.skillList) {
        if (!isShortText(card.CardName))
            return "\"CardName\" is no short text";
        if (card.CardLv < lowestCardLevel || card.CardLv > highestCardLevel)
            return "\"CardLv\" is out of range";
    }
    return std::nullopt;
}

// An empty hero list is no problem here; it only keeps the line-up from being playable, through
// `allFightable`.
std::optional<std::string> heroesProblem(const std::vector<StageHero>& heroes)
{
    if (heroes.size() > maxHeroesInRound)
        return fmt::format("\"curHeroList\" is no list of at most {}", maxHeroesInRound);
    for (const StageHero& hero : heroes)
        if (auto problem = heroProblem(hero))
            return problem;
    return std::nullopt;
}

// `roundProblem` and `canFight` are overloaded for the two kinds of round, so that `checkRounds`
// can be written once for both. A new kind of round needs both overloads.
std::optional<std::string> roundProblem(const SamllStagePlayerData& round)
{
    return heroesProblem(round.curHeroList);
}

std::optional<std::string> roundProblem(const SamllTowerPlayerData& floor)
{
    if (!isShortText(floor.mapName) || !isShortText(floor.playerPos))
        return "a floor's map or side is no short text";
    return heroesProblem(floor.curHeroList);
}

bool allFightable(const std::vector<StageHero>& heroes)
{
    auto isFightable = [](const StageHero& hero) { return isFightableHero(hero.heroName); };
    // `all_of` is true for an empty list, so a round without heroes has to be ruled out
    // separately.
    return !heroes.empty() && std::all_of(heroes.begin(), heroes.end(), isFightable);
}

bool canFight(const SamllStagePlayerData& round)
{
    return allFightable(round.curHeroList);
}

// A floor may leave its map or side empty and still be fought, but a name that is given must be a
// known one.
bool canFight(const SamllTowerPlayerData& floor)
{
    return allFightable(floor.curHeroList) && (floor.mapName.empty() || isTowerMap(floor.mapName)) &&
           (floor.playerPos.empty() || isMapSide(floor.playerPos));
}

// `complete` decides whether the number of rounds is enough for an opponent. A ladder text of
// seven sound rounds gives `rounds` 7 and no problem, but `playable` false, since the ladder asks
// for exactly ten; a tower text of three floors is complete.
template <class Round>
LineupCheck checkRounds(std::string_view text, std::size_t longest, bool complete(std::size_t))
{
    const JsonParseResult parsed = parseJson(text);
    if (!parsed.ok())
        return {.problem = "datajson is no JSON"};
    const auto* list = parsed.value.as<JsonArray>();
    // The length is bounded before the items are walked, so an overlong list is turned down
    // without a look at its rounds.
    if (list == nullptr || list->empty() || list->size() > longest)
        return {.problem = fmt::format("datajson is no line-up: no list of 1 to {} rounds", longest)};
    // Must work on the parsed JSON: in the finished records a default value could not be told from
    // one that the client wrote.
    if (std::string missing = missingKey<std::vector<Round>>(parsed.value); !missing.empty())
        return {.problem = fmt::format("datajson is no line-up: missing \"{}\"", missing)};
    std::vector<Round> rounds;
    // Reads from `text` again rather than from `parsed`, which served only the checks on structure
    // above.
    if (const JsonStatus status = readRecord(text, rounds); !status)
        return {.problem = "datajson is no line-up: " + status.error()};
    for (const Round& round : rounds)
        if (auto problem = roundProblem(round))
            return {.problem = "datajson is no line-up: " + *problem};
    const bool fightable = std::all_of(rounds.begin(), rounds.end(), [](const Round& r) { return canFight(r); });
    return {.rounds = static_cast<int>(rounds.size()), .playable = complete(rounds.size()) && fightable};
}

} // namespace

LineupCheck checkLineup(std::string_view text, LineupKind kind)
{
    if (kind == LineupKind::Ladder)
        return checkRounds<SamllStagePlayerData>(text, ladderRounds,
                                                 [](std::size_t rounds) { return rounds == ladderRounds; });
    return checkRounds<SamllTowerPlayerData>(text, towerFloors, [](std::size_t) { return true; });
}

std::string writeLineup(const std::vector<SamllStagePlayerData>& rounds)
{
    return writeRecord(rounds);
}

std::string writeLineup(const std::vector<SamllTowerPlayerData>& floors)
{
    return writeRecord(floors);
}

// The span views a constant that lasts as long as the program, so callers may keep it.
std::span<const std::string_view> towerMapNames()
{
    return towerMaps;
}

std::span<const std::string_view> ladderMapNames()
{
    return ladderMaps;
}

bool isTowerMap(std::string_view name)
{
    return std::find(towerMaps.begin(), towerMaps.end(), name) != towerMaps.end();
}

// The two sets of names are not interchangeable: "海岛" is a tower map only, and the ladder knows it
// as "战场-海岛".
bool isLadderMap(std::string_view name)
{
    return std::find(ladderMaps.begin(), ladderMaps.end(), name) != ladderMaps.end();
}

// Accepts just these two texts; an empty side is refused here, so `canFight` tests for it first.
bool isMapSide(std::string_view side)
{
    return side == "左" || side == "右";
}

} // namespace zorvak::server
