#include "server/lineup.h"

#include "server/roster.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace zorvak::server {
namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t maxHeroesInRound = 10;
constexpr std::size_t maxCardsOfHero = 10;
constexpr std::size_t maxNameBytes = 64;
constexpr int lowestCardLevel = -1;
constexpr int highestCardLevel = 3;
constexpr double farthestPosition = 1000.0;

constexpr std::array<std::string_view, 4> towerMaps = {"石头广场", "海岛", "密林", "巨神遗迹"};
constexpr std::array<std::string_view, 5> ladderMaps = {"战场-石头广场", "战场-密林", "战场-海岛", "战场-巨神遗迹",
                                                        "新地图"};

/// Thrown by the checks below with the reason that goes back to the uploader.
struct NotALineup {
    std::string reason;
};

const json& member(const json& object, const char* key)
{
    auto found = object.find(key);
    if (found == object.end())
        throw NotALineup{fmt::format("missing \"{}\"", key)};
    return *found;
}

const std::string& text(const json& object, const char* key)
{
    const json& value = member(object, key);
    if (!value.is_string() || value.get_ref<const std::string&>().size() > maxNameBytes)
        throw NotALineup{fmt::format("\"{}\" is no short text", key)};
    return value.get_ref<const std::string&>();
}

bool flag(const json& object, const char* key)
{
    const json& value = member(object, key);
    if (!value.is_boolean())
        throw NotALineup{fmt::format("\"{}\" is no flag", key)};
    return value.get<bool>();
}

int whole(const json& object, const char* key, int lowest, int highest)
{
    const json& value = member(object, key);
    if (!value.is_number_integer() || value.get<long long>() < lowest || value.get<long long>() > highest)
        throw NotALineup{fmt::format("\"{}\" is out of range", key)};
    return value.get<int>();
}

double position(const json& object, const char* key)
{
    const json& value = member(object, key);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || std::abs(value.get<double>()) > farthestPosition)
        throw NotALineup{fmt::format("\"{}\" is no position", key)};
    return value.get<double>();
}

const json& list(const json& object, const char* key, std::size_t longest)
{
    const json& value = member(object, key);
    if (!value.is_array() || value.size() > longest)
        throw NotALineup{fmt::format("\"{}\" is no list of at most {}", key, longest)};
    return value;
}

LineupCard readCard(const json& card)
{
    if (!card.is_object())
        throw NotALineup{"a card is no object"};
    return {.name = text(card, "CardName"),
            .level = whole(card, "CardLv", lowestCardLevel, highestCardLevel),
            .isSuper = flag(card, "isSuper")};
}

LineupHero readHero(const json& hero)
{
    if (!hero.is_object())
        throw NotALineup{"a hero is no object"};
    LineupHero read{.name = text(hero, "heroName"),
                    .level = whole(hero, "heroLv", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                    .isBoss = flag(hero, "isBoss"),
                    .x = position(hero, "pos_x"),
                    .y = position(hero, "pos_y"),
                    .hasFirstEvolution = flag(hero, "HasE1"),
                    .hasSecondEvolution = flag(hero, "HasE2")};
    for (const json& card : list(hero, "skillList", maxCardsOfHero))
        read.cards.push_back(readCard(card));
    return read;
}

LineupRound readRound(const json& round, LineupKind kind)
{
    if (!round.is_object())
        throw NotALineup{"a round is no object"};
    LineupRound read;
    if (kind == LineupKind::Tower) {
        read.mapName = text(round, "mapName");
        read.side = text(round, "playerPos");
    }
    for (const json& hero : list(round, "curHeroList", maxHeroesInRound))
        read.heroes.push_back(readHero(hero));
    return read;
}

bool canFight(const LineupRound& round, LineupKind kind)
{
    auto isFightable = [](const LineupHero& hero) { return isFightableHero(hero.name); };
    if (round.heroes.empty() || !std::all_of(round.heroes.begin(), round.heroes.end(), isFightable))
        return false;
    if (kind == LineupKind::Ladder)
        return true;
    return (round.mapName.empty() || isTowerMap(round.mapName)) && (round.side.empty() || isMapSide(round.side));
}

std::vector<LineupRound> readRounds(const json& document, LineupKind kind)
{
    std::size_t longest = kind == LineupKind::Ladder ? ladderRounds : towerFloors;
    if (!document.is_array() || document.empty() || document.size() > longest)
        throw NotALineup{fmt::format("no list of 1 to {} rounds", longest)};
    std::vector<LineupRound> rounds;
    for (const json& round : document)
        rounds.push_back(readRound(round, kind));
    return rounds;
}

json writeHero(const LineupHero& hero)
{
    json cards = json::array();
    for (const LineupCard& card : hero.cards)
        cards.push_back({{"CardName", card.name}, {"CardLv", card.level}, {"isSuper", card.isSuper}});
    return {{"heroName", hero.name},
            {"heroLv", hero.level},
            {"skillList", std::move(cards)},
            {"isBoss", hero.isBoss},
            {"pos_x", hero.x},
            {"pos_y", hero.y},
            {"HasE1", hero.hasFirstEvolution},
            {"HasE2", hero.hasSecondEvolution}};
}

} // namespace

LineupCheck checkLineup(std::string_view text, LineupKind kind)
{
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        return {.problem = "datajson is no JSON"};
    try {
        std::vector<LineupRound> rounds = readRounds(document, kind);
        bool complete = kind == LineupKind::Tower || rounds.size() == ladderRounds;
        bool fightable = std::all_of(rounds.begin(), rounds.end(), [&](auto& round) { return canFight(round, kind); });
        return {.rounds = static_cast<int>(rounds.size()), .playable = complete && fightable};
    } catch (const NotALineup& fault) {
        return {.problem = "datajson is no line-up: " + fault.reason};
    }
}

std::string writeLineup(std::span<const LineupRound> rounds, LineupKind kind)
{
    json document = json::array();
    for (const LineupRound& round : rounds) {
        json heroes = json::array();
        for (const LineupHero& hero : round.heroes)
            heroes.push_back(writeHero(hero));
        if (kind == LineupKind::Tower)
            document.push_back({{"mapName", round.mapName}, {"playerPos", round.side}, {"curHeroList", heroes}});
        else
            document.push_back({{"curHeroList", heroes}});
    }
    return document.dump();
}

bool isTowerMap(std::string_view name)
{
    return std::find(towerMaps.begin(), towerMaps.end(), name) != towerMaps.end();
}

bool isLadderMap(std::string_view name)
{
    return std::find(ladderMaps.begin(), ladderMaps.end(), name) != ladderMaps.end();
}

bool isMapSide(std::string_view side)
{
    return side == "左" || side == "右";
}

} // namespace zorvak::server
