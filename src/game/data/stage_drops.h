#pragma once

// The drops of a won campaign stage: entries of an item, a count and a percent chance, each rolled on its own by the
// win panel. Stages 1 to 18 have fixed lists, later stages follow their map index. Some chapter stages pay a bonus of
// upgrade scrolls the first time their list is built; the badge "DropStage" + stage number (kind `StageNew`) remembers
// that it was paid.

#include "game/data/boss_drop_item.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The badges of first-win bonuses, as the badge store keeps them.
class DropBadges {
public:
    virtual ~DropBadges() = default;
    virtual bool isUnseen(std::string_view badgeId) const = 0;
    virtual void markSeen(std::string_view badgeId) = 0;
};

/// The badge of a stage's first-win bonus.
std::string dropBadgeId(int stageNo);

/// The drop list of a stage just won; a due bonus is paid in it and its badge marked, so call it once per win.
std::vector<BossDropItem> winStageDrops(int stageNo, DropBadges& badges);

/// The same list for showing only: the badges are read, never marked.
std::vector<BossDropItem> previewStageDrops(int stageNo, const DropBadges& badges);

} // namespace zorvak
