#pragma once

// The unlock notice the hub shows when it opens: a hero newly obtained or a free skill newly unlocked. Only the
// first waiting entry of each kind is announced, and the free skill's notice replaces the hero's in the one pop-up;
// both queues are emptied. Before them come the two tutorial notices of the hero tab, each shown once per record.

#include <optional>
#include <string>

namespace zorvak {

struct UnlockNotice {
    /// "功能" (a tutorial, code "英雄"), "解锁英雄" or "解锁自由技能".
    std::string type;
    std::string code;
    std::string title;
    std::string content;
};

/// The notice to show, if any; the queues are empty afterwards.
std::optional<UnlockNotice> takeUnlockNotice();

/// The tutorial notice due at this campaign progress, if any; each due one is marked seen in the badge store, and
/// the later replaces the earlier. None without a badge store.
std::optional<UnlockNotice> takeTutorialNotice(int progress);

/// Whether a notice's see-details button leads to the hero collection; the free skill's has no such button.
bool noticeLeadsToHeroes(const UnlockNotice& notice);

} // namespace zorvak
