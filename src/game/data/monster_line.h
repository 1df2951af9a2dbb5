#pragma once

// Monster lines: the text form of a wave. Each monster is one record
//
//     /敌人:Mons_003=4|时间:0|技能:野蛮冲撞=1|x:-2.5|y:3|Boss
//
// (name and level, entry time in whole seconds, skill text, position, boss mark), and a wave's text is its records
// one after another. The wave builders write records and read the whole text back into a `StageMonsterData`.
//
// Two families of tables read their texts differently, and both readings stand:
// - map waves (the generated campaign): "Boss" anywhere marks the boss; every "技能:" field is one skill, "name=level";
// - campaign tables (the fixed forest stages, the older chapters): only "Boss|" marks the boss; only the first
//   "技能:" field is read, and it holds skills joined by ",", as in "技能:嘲讽=2,火焰冲击=1".
// Numbers are written and read the same way on every machine; the reader also takes exponents ("1E-05"). The skill
// "随机" stands for an ordinary card drawn when the text is read. A record that cannot be read fails the whole text.

#include "game/data/stage_monster_data.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

enum class LineDialect { Map, Campaign };

/// The most soldiers a squad of monster lines can have.
inline constexpr int maxSquadSoldiers = 6;

/// One record.
std::string monsterLine(std::string_view name, int level, int time, std::string_view skillText, float x, float y,
                        std::string_view bossMark = "");

/// The records of a squad of `count` soldiers (at most six) around a leader at (x, y); soldiers never carry a mark.
std::string squadLines(std::string_view name, int count, int level, int time, std::string_view skillText, float x,
                       float y);

/// One record whose level is given as a text such as "等级=3" (every "等级=" is dropped); nothing when what is left
/// is not a whole number.
std::optional<std::string> monsterLineWithLevelText(std::string_view name, std::string_view levelText, int time,
                                                    std::string_view skillText, float x, float y,
                                                    std::string_view bossMark = "");

/// A squad whose level is given as a text such as "LV=2" or "等级=2" (every "LV=", then every "等级=" is dropped);
/// nothing when what is left is not a whole number and there is a soldier to write.
std::optional<std::string> squadLinesWithLevelText(std::string_view name, int count, std::string_view levelText,
                                                   int time, std::string_view skillText, float x, float y);

/// The six places of a squad: the leader's spot first; a leader at the origin stands at (−2, 0).
std::array<glm::vec3, maxSquadSoldiers> soldierPositions(glm::vec3 leader);

/// A coordinate as records write it: at most seven significant digits, "6" and "-2.5".
std::string coordinateText(float value);

/// The outcome of reading a wave: the wave, or why the text could not be read.
struct WaveReading {
    std::optional<StageMonsterData> wave;
    std::string error;

    explicit operator bool() const { return wave.has_value(); }
};

/// Reads a wave's text with the given picks; `stageName` only names the wave in the log.
WaveReading readWave(std::string_view text, LineDialect dialect, WavePicks picks, std::string_view stageName = "");

/// Writes a monster to the console log, one line a field and one a skill, for looking into a wave.
void logMonster(const MonsterInfo& monster);

} // namespace zorvak
