/*
 * Turns a stage number into waves by finding its map and rule, drawing one shuffled monster list
 * for the whole stage, and then building the waves in turn. Each wave picks its points, writes its
 * monsters as text and parses that text into the finished data. Since all waves read the same list
 * from its front, a monster met in one wave tends to return in the next at a new place. The level
 * bonuses run parallel to that list, index by index, so the two must keep the same length and
 * order.
 */
#include "game/data/wave_generator.h"

#include "game/data/map_catalogue.h"
#include "game/data/monster_line.h"
#include "platform/log.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvak {

namespace {

constexpr std::string_view squadMark = "FM";
constexpr std::string_view bossMark = "Boss";
constexpr int squadSize = 4;
constexpr int drawListFloor = 10;
constexpr int drawListAppends = 5;
constexpr int earlyBossLevel = 4;
constexpr int generalEntriesPerWave = 5;
constexpr float pointSpacing = 0.5f;
// Draws for one point before a crowded rectangle takes a point that stands too close.
constexpr int drawsPerPoint = 1000;

// The enemy's strip of the field; the first six stages use a shorter one.
constexpr glm::vec2 stripMin = {-4.0f, -8.0f};
constexpr glm::vec2 stripMax = {-1.0f, 6.0f};
constexpr glm::vec2 earlyStripMin = {-4.0f, -5.0f};
constexpr glm::vec2 earlyStripMax = {-1.0f, 5.0f};

/// The generators: stages 1 to 3 on the first map, 4 to 6 on the second, and the general one.
enum class Family { FirstMap, SecondMap, General };

/// The picks of the waves from `firstWave` to `lastWave`.
struct PickRow {
    int firstWave;
    int lastWave;
    WavePicks picks;
};

/// How the stages from `firstStage` to `lastStage` are built; `upgradePoints` are level bonuses spread at random.
struct StageRule {
    // The rows must cover every stage that has a map, without gaps, because ruleOf takes a match
    // for granted.
    int firstStage;
    int lastStage;
    Family family;
    int waveCount;
    int upgradePoints;
    std::vector<PickRow> picks;
};

constexpr WavePicks heroOnly = {.hero = 1};
constexpr WavePicks heroAndSkill = {.hero = 1, .skill = 1};
constexpr WavePicks heroSkillAndUpgrade = {.hero = 1, .skill = 1, .skillUp = 1};

// clang-format off
const std::array<StageRule, 7> stageRules = {{
    {.firstStage = 1, .lastStage = 1, .family = Family::FirstMap, .waveCount = 3, .upgradePoints = 0, .picks = {{1, 3, heroOnly}}},
    {.firstStage = 2, .lastStage = 2, .family = Family::FirstMap, .waveCount = 3, .upgradePoints = 1, .picks = {{1, 3, heroOnly}}},
    {.firstStage = 3, .lastStage = 3, .family = Family::FirstMap, .waveCount = 5, .upgradePoints = 0, .picks = {{1, 5, heroOnly}}},
    {.firstStage = 4, .lastStage = 4, .family = Family::SecondMap, .waveCount = 5, .upgradePoints = 1, .picks = {{1, 1, heroOnly}, {2, 5, heroAndSkill}}},
    {.firstStage = 5, .lastStage = 5, .family = Family::SecondMap, .waveCount = 5, .upgradePoints = 2, .picks = {{1, 1, heroOnly}, {2, 5, heroAndSkill}}},
    {.firstStage = 6, .lastStage = 6, .family = Family::SecondMap, .waveCount = 7, .upgradePoints = 0, .picks = {{1, 1, heroOnly}, {2, 5, heroAndSkill}, {6, 7, {.skill = 1}}}},
    {.firstStage = 7, .lastStage = 42, .family = Family::General, .waveCount = 7, .upgradePoints = 0, .picks = {{1, 2, heroAndSkill}, {3, 5, heroSkillAndUpgrade}, {6, 7, {.skill = 1, .skillUp = 1}}}},
}};
// clang-format on

const StageRule& ruleOf(int stageNo)
{
    // The result is used without a test for a miss, so the stage must lie in 1 to 42.
    // generateStage calls this only after the map lookup has succeeded.
    auto rule = std::ranges::find_if(
        stageRules, [stageNo](const StageRule& row) { return stageNo >= row.firstStage && stageNo <= row.lastStage; });
    return *rule;
}

WavePicks picksOf(const StageRule& rule, int wave)
{
    auto row = std::ranges::find_if(
        rule.picks, [wave](const PickRow& picks) { return wave >= picks.firstWave && wave <= picks.lastWave; });
    // A wave that no row covers offers no picks at all.
    return row == rule.picks.end() ? WavePicks{} : row->picks;
}

std::vector<关卡怪物Info> drawList(const MapInfo& map)
{
    // This is a copy, so the shuffle leaves the shared map record in its own order.
    auto shuffled = map.杂兵Ids;
    rng().shuffle(shuffled);
    auto list = shuffled;
    // Short pools are repeated in the same shuffled order until the list has more than ten entries
    // or five copies were added. A pool of 3 grows to 6, 9 and 12; a pool of 1 stops at 6, which
    // is still enough for the six ordinary places of stage 6, the most that a stage reads.
    for (int appended = 0; appended < drawListAppends && static_cast<int>(list.size()) <= drawListFloor; ++appended)
        list.insert(list.end(), shuffled.begin(), shuffled.end());
    return list;
}

bool isSquad(std::string_view id)
{
    return id.find(squadMark) != std::string_view::npos;
}

/// The ordinary entries of one wave: one unit at its first point and, from wave 2 on, one more that enters late; a
/// squad is two squads, the second entering late, in every wave.
std::string entryLines(std::string_view id, int level, std::string_view skills, glm::vec2 early, glm::vec2 late,
                       int wave, bool squadsAllowed)
{
    // A squad puts four units at each of the two points, the second four entering at time 5. Where
    // squads are not allowed, an id with the mark is written as a single unit like the others.
    if (squadsAllowed && isSquad(id)) {
        return squadLines(id, squadSize, level, 0, skills, early.x, early.y) +
               squadLines(id, squadSize, level, lateEntryTime, skills, late.x, late.y);
    }
    std::string lines = monsterLine(id, level, 0, skills, early.x, early.y);
    if (wave >= 2)
        lines += monsterLine(id, level, lateEntryTime, skills, late.x, late.y);
    return lines;
}

std::string bossLine(const 关卡怪物Info& boss, int level, glm::vec2 place)
{
    return monsterLine(boss.Id, level, 0, boss.skillFormatStr, place.x, place.y, bossMark);
}

// What stays the same over all waves of one stage. The rule and the map are held by reference, so
// both must outlive the build.
struct StageBuild {
    int stageNo;
    const StageRule& rule;
    const MapInfo& map;
    std::vector<关卡怪物Info> draws;
    std::vector<int> points;

    // A stage whose number divides by stagesPerMap meets the map's 章节Boss, the others its 普通Boss.
    const 关卡怪物Info& boss() const { return stageNo % stagesPerMap == 0 ? map.章节Boss : map.普通Boss; }

    std::string earlyWaveText(int wave, const std::vector<glm::vec2>& early, const std::vector<glm::vec2>& late) const
    {
        std::string text;
        for (int i = 0; i < wave; ++i) {
            auto place = static_cast<std::size_t>(i);
            // Wave n has n entries, so this place is reached only in the last wave, as its last
            // entry. Stage 3 ends with four ordinary entries and the boss at the fifth point.
            if (i + 1 == rule.waveCount) {
                text += bossLine(boss(), earlyBossLevel, early[place]);
                continue;
            }
            const auto& entry = draws[place];
            bool firstMap = rule.family == Family::FirstMap;
            // On the first map the monster's own level is ignored and counting starts at 1, so a
            // place with one bonus point gives level 2. The bonus belongs to the list place and is
            // therefore the same in each wave.
            int level = (firstMap ? 1 : entry.Lv) + points[place];
            // Stage 1 always fields this monster; only the skills still come from the drawn entry.
            std::string_view id = stageNo == 1 ? std::string_view("Mons_001") : std::string_view(entry.Id);
            text += entryLines(id, level, entry.skillFormatStr, early[place], late[place], wave, !firstMap);
        }
        return text;
    }

    std::string generalWaveText(int wave, const std::vector<glm::vec2>& early, const std::vector<glm::vec2>& late) const
    {
        std::string text;
        bool isLast = wave == rule.waveCount;
        for (int i = 0; i < std::min(wave, generalEntriesPerWave); ++i) {
            auto place = static_cast<std::size_t>(i);
            // Here the boss takes the first place, not the last, and the drawn entry of that place
            // sits out. Waves 1 to 5 have one to five entries, wave 6 has five, and wave 7 has the
            // boss and four others.
            if (isLast && i == 0) {
                text += bossLine(boss(), boss().Lv, early[place]);
                continue;
            }
            const auto& entry = draws[place];
            text += entryLines(entry.Id, entry.Lv, entry.skillFormatStr, early[place], late[place], wave, true);
        }
        return text;
    }

    StageMonsterData wave(int number) const
    {
        bool early = rule.family != Family::General;
        glm::vec2 min = early ? earlyStripMin : stripMin;
        glm::vec2 max = early ? earlyStripMax : stripMax;
        // The two sets are drawn apart from each other. Spacing is kept within a set only, so a
        // late unit may stand close to an early one.
        auto first = deployPoints(min, max, number, pointSpacing);
        auto second = deployPoints(min, max, number, pointSpacing);
        logInfo("波次-{}  isBossWave {}", number, number == rule.waveCount);
        std::string text = early ? earlyWaveText(number, first, second) : generalWaveText(number, first, second);
        auto reading = readWave(text, LineDialect::Map, picksOf(rule, number));
        // The text was written just above, so a failed reading means that writer and reader
        // disagree, not that a player's input was bad.
        if (!reading)
            throw std::logic_error(
                fmt::format("stage {} wave {} does not read back: {}", stageNo, number, reading.error));
        logInfo("第{}回合 : {}", number, text);
        reading.wave->isEndStage = number == rule.waveCount;
        return std::move(*reading.wave);
    }
};

} // namespace

MapMonsInfo generateStage(int stageNo)
{
    // This check must come before ruleOf, which cannot report an unknown stage.
    auto map = mapOfStage(stageNo);
    if (!map)
        throw std::out_of_range(fmt::format("stage {} has no map", stageNo));
    const auto& rule = ruleOf(stageNo);
    if (rule.family == Family::FirstMap)
        logInfo("GetStageInfo_123");
    map->waveCount = rule.waveCount;
    auto draws = drawList(*map);
    // One bonus per list entry, so the places of draws also index points. Both sizes are taken
    // before the vectors are moved into the build.
    auto points = distributeUpgradePoints(static_cast<int>(draws.size()), rule.upgradePoints);
    if (rule.family != Family::General)
        logInfo("randomList  {} -  {}", draws.size(), points.size());
    StageBuild build{
        .stageNo = stageNo, .rule = rule, .map = *map, .draws = std::move(draws), .points = std::move(points)};
    MapMonsInfo stage{.mapInfo = map, .stageMonsterDatas = {}};
    for (int wave = 1; wave <= rule.waveCount; ++wave)
        stage.stageMonsterDatas.push_back(build.wave(wave));
    return stage;
}

std::vector<glm::vec2> deployPoints(glm::vec2 min, glm::vec2 max, int count, float minDistance)
{
    std::vector<glm::vec2> points;
    // Squared distances save the root. With a spacing of 0.5 the limit is 0.25: points 0.3 apart
    // on both axes give 0.18 and are too close, 0.4 on both gives 0.32 and passes.
    float spacingSquared = minDistance * minDistance;
    int draws = 0;
    while (static_cast<int>(points.size()) < count) {
        glm::vec2 point = {rng().range(min.x, max.x), rng().range(min.y, max.y)};
        bool clear = std::ranges::all_of(points, [&](glm::vec2 other) {
            glm::vec2 apart = point - other;
            return apart.x * apart.x + apart.y * apart.y >= spacingSquared;
        });
        bool crowded = ++draws >= drawsPerPoint;
        if (crowded)
            logWarning("no room for {} points {} apart; one stands closer", count, minDistance);
        if (clear || crowded) {
            points.push_back(point);
            // Each point has its own allowance of draws, so the loop ends even when the rectangle
            // cannot hold them all. A count of zero or less gives an empty list.
            draws = 0;
        }
    }
    return points;
}

std::vector<int> distributeUpgradePoints(int entries, int points)
{
    if (entries <= 0) {
        logWarning("没有怪物，无法分配升级点数！");
        return {};
    }
    std::vector<int> bonuses(static_cast<std::size_t>(entries), 0);
    // Points are drawn independently and may pile up: two points can give two entries +1 or one
    // entry +2. The index relies on the integer range leaving out its upper end.
    for (int point = 0; point < points; ++point)
        ++bonuses[static_cast<std::size_t>(rng().range(0, entries))];
    return bonuses;
}

} // namespace zorvak
