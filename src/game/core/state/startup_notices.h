#pragma once

// Messages for the player about what went wrong where no screen could say it at once, such as a record that could
// not be read or a disk on which nothing can be saved. A notice stays pending until a toast has shown it for its
// whole time: the toast of the screen that is open takes it at once, and a screen that closes before then leaves it
// to the next screen with a toast. Each damaged file has been kept aside (or the notice says that it could not be)
// before its notice is added.

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

namespace startup_notice {
inline constexpr const char* kRecordUnreadable = "⚠️ 存档无法读取，已另存备份并开始新的存档";
inline constexpr const char* kRecordNotKept =
    "⚠️ 存档无法读取，也无法另存备份：这次游戏的进度不会保存，以免盖掉旧存档";
inline constexpr const char* kRecordRepaired =
    "⚠️ 存档里有超出范围的数值，已修正，原存档另存备份";
inline constexpr const char* kHistoryUnreadable = "⚠️ 天梯记录无法读取，已另存备份";
inline constexpr const char* kHistoryNotKept =
    "⚠️ 天梯记录无法读取，也无法另存备份：这次游戏不会保存天梯记录";
inline constexpr const char* kAccountUnreadable = "⚠️ 本地帐号存档无法读取，已另存备份";
inline constexpr const char* kProgressWiped = "已抹掉全部进度，开始新的存档";
} // namespace startup_notice

/// Queues a notice (once while it is pending) and shows it in the current toast when there is one.
void addStartupNotice(std::string text);
/// The oldest notice not yet seen in full, or empty.
std::string nextStartupNotice();
/// A toast showed this text for its whole time: if it is a pending notice, the player has seen it.
void startupNoticeSeen(std::string_view text);
/// The notices not yet seen, oldest first; taking them empties the list.
std::vector<std::string> takeStartupNotices();

} // namespace zorvak
