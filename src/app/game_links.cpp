#include "app/game_links.h"

#include "game/core/state/game_man.h"
#include "game/units/roster/roster_links.h"

namespace zorvak {

void linkGameState()
{
    rosterLinks().heroRecord = [](std::string_view heroCode) -> const HeroData* {
        const auto& record = GameMan::Instance().playData;
        if (!record)
            return nullptr;
        for (const HeroData& hero : record->heroDataList)
            if (hero.HeroCode == heroCode)
                return &hero;
        return nullptr;
    };
}

} // namespace zorvak
