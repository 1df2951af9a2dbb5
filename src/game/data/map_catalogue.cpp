#include "game/data/map_catalogue.h"

#include "platform/log.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zorvak {

namespace {

struct Monster {
    std::string_view id;
    int lv;
    std::string_view skills = "";
};

struct MapRow {
    std::string_view id;
    std::string_view nickName;
    std::string_view mapPath;
    int score;
    std::string_view titlePath;
    int waveCount;
    Monster normalBoss;
    Monster chapterBoss;
    std::vector<Monster> pool;
};

// clang-format off
const std::array<MapRow, 14> mapRows = {{
    {.id = "1", .nickName = "XX森林", .mapPath = "0UI/Map/地图1", .score = 1000, .titlePath = "0UI/Map/Name/1", .waveCount = 5,
     .normalBoss = {"Mons_003", 1, "技能:野蛮冲撞=1"}, .chapterBoss = {"Hero_006", 1, "技能:弹弹乐=1|技能:暗夜之刃=1"},
     .pool = {{"Mons_001", 1}, {"Mons_001", 1}}},
    {.id = "2", .nickName = "XX荒野", .mapPath = "0UI/Map/地图2", .score = 2000, .titlePath = "0UI/Map/Name/2", .waveCount = 5,
     .normalBoss = {"Mons_003", 3, "技能:野蛮冲撞=1"}, .chapterBoss = {"Hero_006", 3, "技能:野蛮冲撞=2"},
     .pool = {{"Mons_002", 2, "技能:治疗=1"}, {"Mons_003", 2, "技能:野蛮冲撞=1"}, {"Mons_001", 2}}},
    {.id = "3", .nickName = "XX荒野", .mapPath = "0UI/Map/地图3", .score = 3000, .titlePath = "0UI/Map/Name/3", .waveCount = 5,
     .normalBoss = {"Mons_004", 5, "技能:白牛击退=3"}, .chapterBoss = {"Hero_001", 5, "技能:反击=2|技能:刚毅=2"},
     .pool = {{"Hero_004", 2, "技能:弹弹乐=1"}, {"Hero_010", 2, "技能:狙击箭=1"}, {"Mons_004", 2, "技能:白牛击退=1"}}},
    {.id = "4", .nickName = "XX荒野", .mapPath = "0UI/Map/地图4", .score = 4000, .titlePath = "0UI/Map/Name/4", .waveCount = 7,
     .normalBoss = {"Hero_001", 5, "技能:反击=2|技能:刚毅=2"}, .chapterBoss = {"Hero_010", 5, "技能:陷阱=2"},
     .pool = {{"Hero_004", 3, "技能:弹弹乐=1"}, {"Hero_010", 3, "技能:陷阱=1"}, {"Mons_004", 3, "技能:白牛击退=1"}}},
    {.id = "5", .nickName = "XX荒野", .mapPath = "0UI/Map/地图5", .score = 5000, .titlePath = "0UI/Map/Name/5", .waveCount = 7,
     .normalBoss = {"Hero_011", 6, "技能:燃烧路径=2|技能:刚毅=2"}, .chapterBoss = {"Hero_014", 8, "技能:隐匿=3|技能:传送=2"},
     .pool = {{"Hero_004", 3, "技能:弹弹乐=1"}, {"Hero_007", 3, "技能:毒爆喷射=1|技能:缠绕水洼=1"}, {"Hero_011", 3, "技能:燃烧路径=1|技能:刚毅=1"}}},
    {.id = "6", .nickName = "XX荒野", .mapPath = "0UI/Map/地图6", .score = 5000, .titlePath = "0UI/Map/Name/6", .waveCount = 7,
     .normalBoss = {"Hero_011", 7, "技能:燃烧路径=2|技能:刚毅=2"}, .chapterBoss = {"Hero_009", 9, "技能:狙击箭=2|技能:白牛击退=2"},
     .pool = {{"Hero_006", 6, "技能:野蛮冲撞=2|技能:刚毅=1"}, {"Hero_006", 6, "技能:野蛮冲撞=2|技能:刚毅=1"}, {"Hero_005", 6, "技能:火圈=2|技能:火焰冲击=1"}}},
    {.id = "7", .nickName = "XX荒野", .mapPath = "0UI/Map/地图7", .score = 7000, .titlePath = "0UI/Map/Name/7", .waveCount = 7,
     .normalBoss = {"Hero_011", 9, "技能:燃烧路径=2|技能:刚毅=2"}, .chapterBoss = {"Hero_009", 11, "技能:狙击箭=2|技能:白牛击退=2"},
     .pool = {{"Hero_009", 7, "技能:狙击箭=2|技能:白牛击退=1"}, {"Hero_009", 7, "技能:狙击箭=2|技能:白牛击退=1"}, {"Hero_005", 6, "技能:火圈=2|技能:火焰冲击=1"},
              {"Hero_001", 7, "技能:反击=2|技能:刚毅=1"}, {"Hero_001", 7, "技能:反击=2|技能:刚毅=1"}}},
    {.id = "8", .nickName = "XX荒野", .mapPath = "0UI/Map/地图8", .score = 8000, .titlePath = "0UI/Map/Name/8", .waveCount = 7,
     .normalBoss = {"Hero_008", 10, "技能:雷击=3|技能:护盾=2"}, .chapterBoss = {"Hero_008", 11, "技能:雷击=3|技能:护盾=2"},
     .pool = {{"Hero_008", 7, "技能:雷击=2|技能:护盾=2"}, {"Hero_009", 8, "技能:狙击箭=2|技能:白牛击退=2"}, {"Hero_005", 7, "技能:火圈=2|技能:火焰冲击=1"},
              {"Hero_001", 8, "技能:反击=2|技能:刚毅=2"}, {"Hero_001", 8, "技能:反击=2|技能:刚毅=2"}}},
    {.id = "9", .nickName = "XX荒野", .mapPath = "0UI/Map/地图1", .score = 9000, .titlePath = "0UI/Map/Name/9", .waveCount = 7,
     .normalBoss = {"Hero_006", 10, "技能:野蛮冲撞=3|技能:护盾=2"}, .chapterBoss = {"Hero_006", 11, "技能:野蛮冲撞=3|技能:护盾=2"},
     .pool = {{"Hero_008", 7, "技能:雷击=2|技能:护盾=2"}, {"Hero_009", 6, "技能:狙击箭=2|技能:白牛击退=1"}, {"Hero_005", 7, "技能:火圈=2|技能:火焰冲击=1"},
              {"Hero_006", 7, "技能:野蛮冲撞=2|技能:白牛击退=2"}, {"Hero_006", 8, "技能:野蛮冲撞=2|技能:白牛击退=2"}}},
    {.id = "10", .nickName = "XX荒野", .mapPath = "0UI/Map/地图2", .score = 10000, .titlePath = "0UI/Map/Name/10", .waveCount = 7,
     .normalBoss = {"Hero_006", 10, "技能:野蛮冲撞=3|技能:护盾=2"}, .chapterBoss = {"Hero_002", 12, "技能:旋风斩=3|技能:传送=2|技能:融合_自愈盾=1"},
     .pool = {{"Hero_002", 8, "技能:旋风斩=3|技能:传送=2"}, {"Hero_002", 8, "技能:旋风斩=3|技能:传送=2"}, {"Hero_005", 9, "技能:火圈=2|技能:火焰冲击=2"},
              {"Hero_005", 9, "技能:火圈=2|技能:火焰冲击=2"}, {"Hero_006", 8, "技能:野蛮冲撞=2|技能:白牛击退=2"}}},
    {.id = "11", .nickName = "XX荒野", .mapPath = "0UI/Map/地图6", .score = 11000, .titlePath = "0UI/Map/Name/11", .waveCount = 7,
     .normalBoss = {"Hero_006", 12, "技能:野蛮冲撞=3|技能:护盾=2"}, .chapterBoss = {"Hero_002", 12, "技能:旋风斩=3|技能:传送=2|技能:融合_雷云=1"},
     .pool = {{"Hero_002", 9, "技能:旋风斩=3|技能:传送=2"}, {"Hero_002", 8, "技能:旋风斩=3|技能:传送=2"}, {"Hero_005", 8, "技能:火圈=2|技能:火焰冲击=2"},
              {"Hero_007", 11, "技能:缠绕水洼=3|技能:毒爆喷射=2"}, {"Hero_007", 11, "技能:缠绕水洼=3|技能:毒爆喷射=2"}}},
    {.id = "12", .nickName = "XX荒野", .mapPath = "0UI/Map/地图12", .score = 12000, .titlePath = "0UI/Map/Name/12", .waveCount = 7,
     .normalBoss = {"Hero_006", 13, "技能:野蛮冲撞=3|技能:护盾=2"}, .chapterBoss = {"Hero_007", 13, "技能:缠绕水洼=3|技能:毒爆喷射=3|技能:融合_雷云=1"},
     .pool = {{"Hero_002", 9, "技能:旋风斩=3|技能:传送=2"}, {"Hero_002", 11, "技能:旋风斩=3|技能:传送=2"}, {"Hero_005", 11, "技能:火圈=3|技能:火焰冲击=2"},
              {"Hero_007", 8, "技能:缠绕水洼=2|技能:毒爆喷射=2"}, {"Hero_007", 8, "技能:缠绕水洼=2|技能:毒爆喷射=2"}}},
    {.id = "13", .nickName = "XX荒野", .mapPath = "0UI/Map/地图13", .score = 13000, .titlePath = "0UI/Map/Name/13", .waveCount = 7,
     .normalBoss = {"Hero_006", 13, "技能:野蛮冲撞=3|技能:护盾=2"}, .chapterBoss = {"Hero_007", 13, "技能:缠绕水洼=3|技能:毒爆喷射=3|技能:融合_雷云=1"},
     .pool = {{"Hero_002", 9, "技能:旋风斩=3|技能:传送=2"}, {"Hero_002", 8, "技能:旋风斩=3|技能:传送=2"}, {"Hero_005", 8, "技能:火圈=2|技能:火焰冲击=2"},
              {"Hero_007", 8, "技能:缠绕水洼=2|技能:毒爆喷射=2"}, {"Hero_007", 8, "技能:缠绕水洼=2|技能:毒爆喷射=2"}}},
    {.id = "14", .nickName = "XX荒野", .mapPath = "0UI/Map/地图8", .score = 14000, .titlePath = "0UI/Map/Name/14", .waveCount = 7,
     .normalBoss = {"Hero_006", 15, "技能:野蛮冲撞=3|技能:护盾=2"}, .chapterBoss = {"Hero_011", 15, "技能:燃烧路径=3|技能:刚毅=3|技能:融合_雷云=1"},
     .pool = {{"Hero_002", 11, "技能:旋风斩=3|技能:传送=2"}, {"Hero_009", 11, "技能:狙击箭=2|技能:白牛击退=1"}, {"Hero_005", 11, "技能:火圈=2|技能:火焰冲击=2"},
              {"Hero_007", 11, "技能:缠绕水洼=2|技能:毒爆喷射=2"}, {"Hero_006", 11, "技能:野蛮冲撞=2|技能:白牛击退=2"}}},
}};
// clang-format on

关卡怪物Info monsterOf(const Monster& monster)
{
    return {.Id = std::string(monster.id), .skillFormatStr = std::string(monster.skills), .Lv = monster.lv};
}

std::shared_ptr<MapInfo> mapOf(const MapRow& row)
{
    auto map = std::make_shared<MapInfo>();
    map->Id = std::string(row.id);
    map->NickName = std::string(row.nickName);
    map->MapPath = std::string(row.mapPath);
    map->score = row.score;
    map->艺术字Path = std::string(row.titlePath);
    map->waveCount = row.waveCount;
    map->普通Boss = monsterOf(row.normalBoss);
    map->普通Boss.isBoss = true;
    map->章节Boss = monsterOf(row.chapterBoss);
    map->章节Boss.isBoss = true;
    map->章节Boss.isHeroBoss = true;
    for (const auto& monster : row.pool)
        map->杂兵Ids.push_back(monsterOf(monster));
    return map;
}

} // namespace

const std::vector<std::shared_ptr<MapInfo>>& campaignMaps()
{
    static const std::vector<std::shared_ptr<MapInfo>> maps = [] {
        std::vector<std::shared_ptr<MapInfo>> built;
        for (const auto& row : mapRows)
            built.push_back(mapOf(row));
        return built;
    }();
    return maps;
}

std::shared_ptr<MapInfo> mapOfStage(int stageNo)
{
    logInfo("GetMapInfo = {}", stageNo);
    if (stageNo < 1 || stageNo > campaignStageCount)
        return nullptr;
    return campaignMaps()[static_cast<std::size_t>((stageNo - 1) / stagesPerMap)];
}

int stageToOffer(int highestClearedStage)
{
    return std::clamp(highestClearedStage + 1, 1, campaignStageCount);
}

} // namespace zorvak
