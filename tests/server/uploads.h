/*
 * Builds the query values of ladder and tower uploads for tests. A HeroShape describes one hero,
 * heroJson turns it into JSON, and the two line-up functions repeat it over rounds or floors and
 * return the result as text for the datajson value. Values are left unencoded here, because
 * ladderTarget percent-encodes them when it builds the request.
 */
#pragma once

#include "server/wire_client.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zorvak::testing {

/// Line-ups as the game's fight scenes record them, with keys in the order the game writes them.
struct HeroShape {
    std::string name = "Hero_001";
    int cardLevel = 1;
    int cards = 1;
    double x = -6.5;
    double y = 1.5;
};

// ordered_json keeps keys in insertion order, where plain json would sort them, so the order
// written below is the order sent.
inline nlohmann::ordered_json heroJson(const HeroShape& hero)
{
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    // Only the first card has the first name: cards = 3 gives one of it and two of the other, all
    // at the same level.
    for (int card = 0; card < hero.cards; ++card)
        cards.push_back(
            {{"CardName", card == 0 ? "反击" : "融合_旋风斩传送"}, {"CardLv", hero.cardLevel}, {"isSuper", false}});
    return {{"heroName", hero.name}, {"heroLv", 0},     {"skillList", cards}, {"isBoss", false},
            {"pos_x", hero.x},       {"pos_y", hero.y}, {"HasE1", false},     {"HasE2", false}};
}

/// Ten rounds of 1, 2, 3, 3, 4, 4, 5, 5, 5 and 5 copies of one hero.
inline std::string ladderLineup(const HeroShape& hero = {}, int rounds = 10)
{
    constexpr int heroes[] = {1, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int round = 0; round < rounds; ++round) {
        nlohmann::ordered_json members = nlohmann::ordered_json::array();
        // The table repeats after ten rounds, so rounds = 12 ends with rounds of one and two
        // heroes.
        for (int index = 0; index < heroes[round % 10]; ++index)
            members.push_back(heroJson(hero));
        list.push_back({{"curHeroList", members}});
    }
    return list.dump();
}

inline std::string towerLineup(int floors, const HeroShape& hero = {})
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int floor = 0; floor < floors; ++floor) {
        nlohmann::ordered_json members = nlohmann::ordered_json::array({heroJson(hero)});
        list.push_back({{"mapName", "海岛"}, {"playerPos", "左"}, {"curHeroList", members}});
    }
    return list.dump();
}

inline QueryValues ladderUpload(const std::string& name, int score, const std::string& lineup = ladderLineup())
{
    return {{"username", name},
            {"score", std::to_string(score)},
            {"playpos", "左"},
            {"mapname", "战场-密林"},
            {"datajson", lineup}};
}

// The round count follows from the floors: 3 floors send "13" with a three-entry line-up, and 0
// floors send "10" with an empty array.
inline QueryValues climbUpload(const std::string& name, int score, int floors, bool master)
{
    return {{"score", std::to_string(score)},      {"username", name}, {"roundcount", std::to_string(10 + floors)},
            {"istowermaster", master ? "1" : "0"}, {"message", ""},    {"datajson", towerLineup(floors)}};
}

} // namespace zorvak::testing
