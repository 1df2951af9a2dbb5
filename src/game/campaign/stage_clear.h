#pragma once

// What a won stage pays before its result opens: on the third stage of a chapter, hero shards (five of the
// chapter boss at the first clear, one of a random owned hero at every later one), then the campaign progress, which
// never goes down. The caller saves the record.

#include "game/data/boss_drop_item.h"
#include "game/data/stage_monster_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

struct PlayerData;
class Random;
class TagManager;

inline constexpr int kFirstClearShards = 5;
inline constexpr int kRepeatClearShards = 1;

/// The badge that marks the first clear of a chapter's boss stage.
std::string firstStageBossTag(int stageNo);

/// The last boss of the wave whose name begins with "Hero"; empty when there is none.
std::string chapterBossOf(const StageMonsterData& wave);

/// Pays the won stage into the record and answers the shard rows the result shows. A first clear whose last wave
/// holds no hero boss grants nothing and leaves the badge unseen, so that a later clear may still pay it. `tags`
/// may be null: every clear is then a first one.
std::vector<BossDropItem> payStageClear(PlayerData& record, TagManager* tags, const StageMonsterData& lastWave,
                                        int stageNo, Random& random);

/// Adds shards to the hero's record, making a level-0 record (and an unlock notice) for a hero the player never had.
void addHeroShards(PlayerData& record, std::string_view heroCode, int count);

} // namespace zorvak
