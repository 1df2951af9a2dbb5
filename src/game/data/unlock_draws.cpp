/*
 * Draws one unlockable at random from a table that ties each name to its flag in the player's
 * record. The hero and the squad draw share drawFrom and differ only in the table they pass. The
 * record is changed in place, so repeated draws give different names until the table is used up.
 */
#include "game/data/unlock_draws.h"

#include "platform/log.h"
#include "platform/random.h"

#include <array>
#include <span>
#include <vector>

namespace zorvak {

namespace {

struct UnlockRow {
    std::string_view name;
    // A pointer to member lets one loop read and set a different flag for each row.
    bool PlayerHasHeros::*owned;
};

constexpr std::array<UnlockRow, 7> heroRows = {{
    {.name = "月骑", .owned = &PlayerHasHeros::hasYueWei},
    {.name = "白牛", .owned = &PlayerHasHeros::hasBaiNiu},
    {.name = "猛犸", .owned = &PlayerHasHeros::hasMengMa},
    {.name = "骷髅王", .owned = &PlayerHasHeros::hasKuLouWang},
    {.name = "木乃伊", .owned = &PlayerHasHeros::hasMuNaiYi},
    {.name = "白忍者", .owned = &PlayerHasHeros::hasBaiRenZhe},
    {.name = "美杜莎", .owned = &PlayerHasHeros::hasMeiDuSha},
}};

constexpr std::array<UnlockRow, 5> groupRows = {{
    {.name = "FM红恶魔", .owned = &PlayerHasHeros::hasFM_HongEMo},
    {.name = "FM小法师", .owned = &PlayerHasHeros::hasFM_FaShi},
    {.name = "FM冰棘兽", .owned = &PlayerHasHeros::hasFM_BaiNiu},
    {.name = "FM骷髅", .owned = &PlayerHasHeros::hasFM_KuLou},
    {.name = "FM白虎", .owned = &PlayerHasHeros::hasFM_BaiHu},
}};

std::string drawFrom(std::span<const UnlockRow> rows, PlayerHasHeros& owned, std::string_view allOwnedLine)
{
    std::vector<const UnlockRow*> open;
    for (const auto& row : rows) {
        if (!(owned.*row.owned))
            open.push_back(&row);
    }
    // The random pick needs a list with something in it, so this case leaves first, with the
    // record unchanged.
    if (open.empty()) {
        logInfo("{}", allOwnedLine);
        return std::string(nothingLeft);
    }
    const UnlockRow* drawn = rng().pick(open);
    // The flag set here is what keeps the name out of the next draw.
    owned.*drawn->owned = true;
    return std::string(drawn->name);
}

} // namespace

std::string drawNewHero(PlayerHasHeros& owned)
{
    return drawFrom(heroRows, owned, "所有英雄已拥有！");
}

std::string drawNewGroup(PlayerHasHeros& owned)
{
    return drawFrom(groupRows, owned, "所有英雄已拥有！");
}

} // namespace zorvak
