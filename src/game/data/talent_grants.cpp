/*
 * Holds two constant tables of hero and talent index pairs and turns either into a fresh vector
 * through one shared template, so callers may reorder or change what they get without touching the
 * tables.
 */
#include "game/data/talent_grants.h"

#include <array>

namespace zorvak {

namespace {

// A hero with two talents on offer takes two rows, as 羽毛印第安 does with indexes 1 and 2.
struct GrantRow {
    std::string_view hero;
    int index;
};

// clang-format off
constexpr std::array<GrantRow, 8> tournamentRows = {{
    {.hero = "黄毛", .index = 1},
    {.hero = "羽毛印第安", .index = 1},
    {.hero = "骷髅王", .index = 1},
    {.hero = "大法师", .index = 1},
    {.hero = "角斗士", .index = 1},
    {.hero = "猛犸", .index = 1},
    {.hero = "白牛", .index = 2},
    {.hero = "羽毛印第安", .index = 2},
}};

constexpr std::array<GrantRow, 4> ladderRows = {{
    {.hero = "白牛", .index = 1},
    {.hero = "白毛", .index = 1},
    {.hero = "木乃伊", .index = 1},
    {.hero = "美杜莎", .index = 1},
}};
// clang-format on

template <std::size_t N>
std::vector<EvolutionInfo> listOf(const std::array<GrantRow, N>& rows)
{
    // The names are copied into strings of their own, and the list keeps the order of the rows.
    std::vector<EvolutionInfo> list;
    list.reserve(N);
    for (const auto& row : rows)
        list.push_back({.heroNameEnum = std::string(row.hero), .evolutionIndex = row.index});
    return list;
}

} // namespace

std::vector<EvolutionInfo> tournamentEvolutions()
{
    return listOf(tournamentRows);
}

std::vector<EvolutionInfo> ladderEvolutions()
{
    return listOf(ladderRows);
}

} // namespace zorvak
