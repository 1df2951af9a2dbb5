#include "game/data/wave_generator.h"

#include "game/data/map_catalogue.h"
#include "game/data/monster_line.h"
#include "platform/log.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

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

// The enemy's strip of the field; the first six stages use a shorter one.
constexpr glm::vec2 stripMin = {-4.0f, -8.0f};
constexpr glm::vec2 stripMax = {-1.0f, 6.0f};
constexpr glm::vec2 earlyStripMin = {-4.0f, -5.0f};
constexpr glm::vec2 earlyStripMax = {-1.0f, 5.0f};

enum class Family { FirstMap, SecondMap, General };

/// How one stage is built.
struct StagePlan {
    Family family;
    int waveCount;
    int upgradePoints;
};

Family familyOf(int stageNo)
{
    if (stageNo <= 3)
        return Family::FirstMap;
    if (stageNo <= 6)
        return Family::SecondMap;
    return Family::General;
}

StagePlan planOf(int stageNo)
{
    switch (familyOf(stageNo)) {
    case Family::FirstMap:
        return {.family = Family::FirstMap,
                .waveCount = stageNo == 3 ? 5 : 3,
                .upgradePoints = std::max(stageNo % stagesPerMap - 1, 0)};
    case Family::SecondMap:
        return {
            .family = Family::SecondMap, .waveCount = stageNo == 6 ? 7 : 5, .upgradePoints = stageNo % stagesPerMap};
    case Family::General:
        break;
    }
    return {.family = Family::General, .waveCount = 7, .upgradePoints = 0};
}

WavePicks picksOf(int stageNo, int wave)
{
    switch (familyOf(stageNo)) {
    case Family::FirstMap:
        return {.hero = 1};
    case Family::SecondMap:
        if (wave == 1)
            return {.hero = 1};
        if (stageNo == 6 && wave >= 6)
            return {.skill = 1};
        return {.hero = 1, .skill = 1};
    case Family::General:
        break;
    }
    if (wave <= 2)
        return {.hero = 1, .skill = 1};
    if (wave <= 5)
        return {.hero = 1, .skill = 1, .skillUp = 1};
    return {.skill = 1, .skillUp = 1};
}

std::vector<关卡怪物Info> drawList(const MapInfo& map)
{
    auto shuffled = map.杂兵Ids;
    rng().shuffle(shuffled);
    auto list = shuffled;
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

struct StageBuild {
    int stageNo;
    StagePlan plan;
    const MapInfo& map;
    std::vector<关卡怪物Info> draws;
    std::vector<int> points;

    const 关卡怪物Info& boss() const { return stageNo % stagesPerMap == 0 ? map.章节Boss : map.普通Boss; }

    std::string earlyWaveText(int wave, const std::vector<glm::vec2>& early, const std::vector<glm::vec2>& late) const
    {
        std::string text;
        for (int i = 0; i < wave; ++i) {
            auto place = static_cast<std::size_t>(i);
            if (i + 1 == plan.waveCount) {
                text += bossLine(boss(), earlyBossLevel, early[place]);
                continue;
            }
            const auto& entry = draws[place];
            bool firstMap = plan.family == Family::FirstMap;
            int level = (firstMap ? 1 : entry.Lv) + points[place];
            std::string_view id = stageNo == 1 ? std::string_view("Mons_001") : std::string_view(entry.Id);
            text += entryLines(id, level, entry.skillFormatStr, early[place], late[place], wave, !firstMap);
        }
        return text;
    }

    std::string generalWaveText(int wave, const std::vector<glm::vec2>& early, const std::vector<glm::vec2>& late) const
    {
        std::string text;
        bool isLast = wave == plan.waveCount;
        for (int i = 0; i < std::min(wave, generalEntriesPerWave); ++i) {
            auto place = static_cast<std::size_t>(i);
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
        bool early = plan.family != Family::General;
        glm::vec2 min = early ? earlyStripMin : stripMin;
        glm::vec2 max = early ? earlyStripMax : stripMax;
        auto first = deployPoints(min, max, number, pointSpacing);
        auto second = deployPoints(min, max, number, pointSpacing);
        logInfo("波次-{}  isBossWave {}", number, number == plan.waveCount);
        std::string text = early ? earlyWaveText(number, first, second) : generalWaveText(number, first, second);
        auto reading = readWave(text, LineDialect::Map, picksOf(stageNo, number));
        if (!reading)
            throw std::logic_error(
                fmt::format("stage {} wave {} does not read back: {}", stageNo, number, reading.error));
        logInfo("第{}回合 : {}", number, text);
        reading.wave->isEndStage = number == plan.waveCount;
        return std::move(*reading.wave);
    }
};

} // namespace

MapMonsInfo generateStage(int stageNo)
{
    auto map = mapOfStage(stageNo);
    if (!map)
        throw std::out_of_range(fmt::format("stage {} has no map", stageNo));
    auto plan = planOf(stageNo);
    map->waveCount = plan.waveCount;
    auto draws = drawList(*map);
    auto points = distributeUpgradePoints(static_cast<int>(draws.size()), plan.upgradePoints);
    StageBuild build{
        .stageNo = stageNo, .plan = plan, .map = *map, .draws = std::move(draws), .points = std::move(points)};
    MapMonsInfo stage{.mapInfo = map, .stageMonsterDatas = {}};
    for (int wave = 1; wave <= plan.waveCount; ++wave)
        stage.stageMonsterDatas.push_back(build.wave(wave));
    return stage;
}

std::vector<glm::vec2> deployPoints(glm::vec2 min, glm::vec2 max, int count, float minDistance)
{
    std::vector<glm::vec2> points;
    float spacingSquared = minDistance * minDistance;
    while (static_cast<int>(points.size()) < count) {
        glm::vec2 point = {rng().range(min.x, max.x), rng().range(min.y, max.y)};
        bool clear = std::ranges::all_of(points, [&](glm::vec2 other) {
            glm::vec2 apart = point - other;
            return apart.x * apart.x + apart.y * apart.y >= spacingSquared;
        });
        if (clear)
            points.push_back(point);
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
    for (int point = 0; point < points; ++point)
        ++bonuses[static_cast<std::size_t>(rng().range(0, entries))];
    return bonuses;
}

} // namespace zorvak
