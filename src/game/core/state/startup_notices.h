#pragma once

// Messages for the player about what went wrong before a screen could say it, such as a record that could not be
// read: the login scene shows them in its toast. Each damaged file has been kept aside before its notice is added.

#include <string>
#include <vector>

namespace zorvak {

namespace startup_notice {
inline constexpr const char* kRecordUnreadable = "⚠️ 存档无法读取，已另存备份并开始新的存档";
inline constexpr const char* kHistoryUnreadable = "⚠️ 天梯记录无法读取，已另存备份";
inline constexpr const char* kAccountUnreadable = "⚠️ 本地帐号存档无法读取，已另存备份";
} // namespace startup_notice

void addStartupNotice(std::string text);
/// The notices not yet shown, oldest first; taking them empties the list.
std::vector<std::string> takeStartupNotices();

} // namespace zorvak
