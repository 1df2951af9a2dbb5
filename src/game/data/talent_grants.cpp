#include "game/data/talent_grants.h"

#include <array>

namespace zorvak {

namespace {

struct GrantRow {
    std::string_view hero;
    int index;
};

// clang-format off
constexpr std::array<GrantRow, 8> tournamentRows = {{
    {"黄毛", 1}, {"羽毛印第安", 1}, {"骷髅王", 1}, {"大法师", 1}, {"角斗士", 1}, {"猛犸", 1}, {"白牛", 2}, {"羽毛印第安", 2},
}};
constexpr std::array<GrantRow, 4> ladderRows = {{{"白牛", 1}, {"白毛", 1}, {"木乃伊", 1}, {"美杜莎", 1}}};
// clang-format on

template <std::size_t N>
std::vector<EvolutionInfo> listOf(const std::array<GrantRow, N>& rows)
{
    std::vector<EvolutionInfo> list;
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
