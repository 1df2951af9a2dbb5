#pragma once

// The unlock notice the hub shows when it opens: a hero newly obtained or a free skill newly unlocked. Only the
// first waiting entry of each kind is announced, and the free skill's notice replaces the hero's in the one pop-up;
// both queues are emptied.

#include <optional>
#include <string>

namespace zorvak {

struct UnlockNotice {
    /// "解锁英雄" or "解锁自由技能".
    std::string type;
    std::string code;
    std::string title;
    std::string content;
};

/// The notice to show, if any; the queues are empty afterwards.
std::optional<UnlockNotice> takeUnlockNotice();

} // namespace zorvak
