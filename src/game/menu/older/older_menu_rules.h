#pragma once

// The rules of the older menu that touch the player record: the record a first visit makes, the one-time repair of
// implausible gold, the tournament's gate, and the talent prize that grants the first talent a player lacks.

#include "game/core/records/player_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

namespace older_menu {
inline constexpr const char* kNewName = "玩家";
inline constexpr int kNewScore = 1000;
inline constexpr int kNewGold = 50;
/// Gold above this was never earned in play; the repair gives ten gold per finished match instead.
inline constexpr int kPlausibleGold = 1'000'000;
inline constexpr int kGoldPerMatch = 10;
/// Matches a player must have finished before the tournament opens, unless the name marks a tester.
inline constexpr int kTournamentMatches = 2;
inline constexpr std::string_view kTesterMark = "测试";
inline constexpr std::string_view kTournamentLocked = "挑战3场天梯即可开锦标赛";
inline constexpr int kAllTalentsGold = 100;
inline constexpr std::string_view kAllTalentsText = "已收集全部天赋, 转为奖励金币100";
inline constexpr std::string_view kTalentGrantFailed = "添加进化信息时发生错误，请稍后重试";
} // namespace older_menu

/// A record for a player the older menu meets with nothing stored.
PlayerData newOlderMenuRecord();

/// The gold repair, once per record: marks the record checked and, when its gold is implausible, resets it. True
/// when the gold was reset (the caller saves); a record already checked is left alone.
bool repairImplausibleGold(PlayerData& record);

/// The console lines of the record repair for a stored record text: one per sub-record the text lacks, in the order
/// the repair looks at them. Reading the text has already given each missing one an empty value.
std::vector<std::string> missingSubRecordLines(std::string_view storedText);

/// Whether the tournament entry is open to the player.
bool tournamentOpen(const PlayerData& record);

/// Grants the first talent, in a shuffled order of the tournament's prize list, of a hero the player lacks it for,
/// or 100 gold when the player has them all; answers the text to show. Does not save.
std::string grantMenuTalent(PlayerData& record);

} // namespace zorvak
