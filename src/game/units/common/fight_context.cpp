/*
 * Holds the one process-wide fight context and gives callers a silent FightShow while none is set.
 */
#include "game/units/common/fight_context.h"

#include "game/units/common/fight_show.h"

namespace zorvak {

FightContext& fightContext()
{
    static FightContext context;
    return context;
}

FightShow& fightShow()
{
    static FightShow nothing;
    FightShow* show = fightContext().show;
    return show ? *show : nothing;
}

} // namespace zorvak
