/*
 * Builds the fourteen campaign maps from two constexpr tables and translates stage numbers into
 * them. mapOf turns a map row into a MapInfo and picks out the monster rows that carry the same
 * map id, and addMonster files each by its role. campaignMaps does this once and keeps the result,
 * and mapOfStage finds a map by position in that list, not by its id. stageToOffer needs no map;
 * it turns progress into a stage number that mapOfStage accepts.
 */
#include "game/data/map_catalogue.h"

#include "platform/log.h"

#include <algorithm>
#include <array>
#include <string>

namespace zorvak {

namespace {

// Compile-time form of a map without its monsters, which are kept in monsterRows and joined to it
// by id. The place of a row in mapRows matters: mapOfStage counts stages through the rows in
// order, so inserting or moving one changes which stages lead to which map.
struct MapRow {
    std::string_view id;
    std::string_view nickName;
    // Maps may share a picture: maps 1 and 9 both use 0UI/Map/地图1, and maps 6 and 11 both use
    // 0UI/Map/地图6. Only titlePath differs from row to row.
    std::string_view mapPath;
    int score;
    std::string_view titlePath;
    int waveCount;
};

/// What a monster is to its map: the boss of its ordinary stages, the boss of its chapter stage, or one of its pool.
enum class Role { NormalBoss, ChapterBoss, Pool };

// One unit placed on one map. Being flat, the table lets a pool have any size: map 1 has two pool
// rows, maps 2 to 6 have three, and maps 7 to 14 have five.
struct MonsterRow {
    // Must match a MapRow id character for character. mapOf picks rows by this text alone, so a
    // row with an id that no map has is left out without a message.
    std::string_view map;
    Role role;
    // The prefix has no bearing on the role: Hero_001 is the ordinary boss of map 4, the chapter
    // boss of map 3 and a pool unit on map 7.
    std::string_view id;
    int lv;
    // Entries parted by |, each written 技能:name=number, as in 技能:反击=2|技能:刚毅=2 for two skills. The
    // text is carried along unparsed, so a slip in its form does not show up here.
    std::string_view skills = "";
};

// clang-format off
constexpr std::array mapRows = {
    MapRow{.id = "1", .nickName = "XX森林", .mapPath = "0UI/Map/地图1", .score = 1000, .titlePath = "0UI/Map/Name/1", .waveCount = 5},
    MapRow{.id = "2", .nickName = "XX荒野", .mapPath = "0UI/Map/地图2", .score = 2000, .titlePath = "0UI/Map/Name/2", .waveCount = 5},
    MapRow{.id = "3", .nickName = "XX荒野", .mapPath = "0UI/Map/地图3", .score = 3000, .titlePath = "0UI/Map/Name/3", .waveCount = 5},
    MapRow{.id = "4", .nickName = "XX荒野", .mapPath = "0UI/Map/地图4", .score = 4000, .titlePath = "0UI/Map/Name/4", .waveCount = 7},
    MapRow{.id = "5", .nickName = "XX荒野", .mapPath = "0UI/Map/地图5", .score = 5000, .titlePath = "0UI/Map/Name/5", .waveCount = 7},
    MapRow{.id = "6", .nickName = "XX荒野", .mapPath = "0UI/Map/地图6", .score = 5000, .titlePath = "0UI/Map/Name/6", .waveCount = 7},
    MapRow{.id = "7", .nickName = "XX荒野", .mapPath = "0UI/Map/地图7", .score = 7000, .titlePath = "0UI/Map/Name/7", .waveCount = 7},
    MapRow{.id = "8", .nickName = "XX荒野", .mapPath = "0UI/Map/地图8", .score = 8000, .titlePath = "0UI/Map/Name/8", .waveCount = 7},
    MapRow{.id = "9", .nickName = "XX荒野", .mapPath = "0UI/Map/地图1", .score = 9000, .titlePath = "0UI/Map/Name/9", .waveCount = 7},
    MapRow{.id = "10", .nickName = "XX荒野", .mapPath = "0UI/Map/地图2", .score = 10000, .titlePath = "0UI/Map/Name/10", .waveCount = 7},
    MapRow{.id = "11", .nickName = "XX荒野", .mapPath = "0UI/Map/地图6", .score = 11000, .titlePath = "0UI/Map/Name/11", .waveCount = 7},
    MapRow{.id = "12", .nickName = "XX荒野", .mapPath = "0UI/Map/地图12", .score = 12000, .titlePath = "0UI/Map/Name/12", .waveCount = 7},
    MapRow{.id = "13", .nickName = "XX荒野", .mapPath = "0UI/Map/地图13", .score = 13000, .titlePath = "0UI/Map/Name/13", .waveCount = 7},
    MapRow{.id = "14", .nickName = "XX荒野", .mapPath = "0UI/Map/地图8", .score = 14000, .titlePath = "0UI/Map/Name/14", .waveCount = 7},
};

// Each map's bosses, then its pool in draw order; a unit listed twice is two entries.
constexpr std::array monsterRows = {
    MonsterRow{.map = "1", .role = Role::NormalBoss, .id = "Mons_003", .lv = 1, .skills = "技能:野蛮冲撞=1"},
    MonsterRow{.map = "1", .role = Role::ChapterBoss, .id = "Hero_006", .lv = 1, .skills = "技能:弹弹乐=1|技能:暗夜之刃=1"},
    MonsterRow{.map = "1", .role = Role::Pool, .id = "Mons_001", .lv = 1},
    MonsterRow{.map = "1", .role = Role::Pool, .id = "Mons_001", .lv = 1},
    MonsterRow{.map = "2", .role = Role::NormalBoss, .id = "Mons_003", .lv = 3, .skills = "技能:野蛮冲撞=1"},
    MonsterRow{.map = "2", .role = Role::ChapterBoss, .id = "Hero_006", .lv = 3, .skills = "技能:野蛮冲撞=2"},
    MonsterRow{.map = "2", .role = Role::Pool, .id = "Mons_002", .lv = 2, .skills = "技能:治疗=1"},
    MonsterRow{.map = "2", .role = Role::Pool, .id = "Mons_003", .lv = 2, .skills = "技能:野蛮冲撞=1"},
    MonsterRow{.map = "2", .role = Role::Pool, .id = "Mons_001", .lv = 2},
    MonsterRow{.map = "3", .role = Role::NormalBoss, .id = "Mons_004", .lv = 5, .skills = "技能:白牛击退=3"},
    MonsterRow{.map = "3", .role = Role::ChapterBoss, .id = "Hero_001", .lv = 5, .skills = "技能:反击=2|技能:刚毅=2"},
    MonsterRow{.map = "3", .role = Role::Pool, .id = "Hero_004", .lv = 2, .skills = "技能:弹弹乐=1"},
    MonsterRow{.map = "3", .role = Role::Pool, .id = "Hero_010", .lv = 2, .skills = "技能:狙击箭=1"},
    MonsterRow{.map = "3", .role = Role::Pool, .id = "Mons_004", .lv = 2, .skills = "技能:白牛击退=1"},
    MonsterRow{.map = "4", .role = Role::NormalBoss, .id = "Hero_001", .lv = 5, .skills = "技能:反击=2|技能:刚毅=2"},
    MonsterRow{.map = "4", .role = Role::ChapterBoss, .id = "Hero_010", .lv = 5, .skills = "技能:陷阱=2"},
    MonsterRow{.map = "4", .role = Role::Pool, .id = "Hero_004", .lv = 3, .skills = "技能:弹弹乐=1"},
    MonsterRow{.map = "4", .role = Role::Pool, .id = "Hero_010", .lv = 3, .skills = "技能:陷阱=1"},
    MonsterRow{.map = "4", .role = Role::Pool, .id = "Mons_004", .lv = 3, .skills = "技能:白牛击退=1"},
    MonsterRow{.map = "5", .role = Role::NormalBoss, .id = "Hero_011", .lv = 6, .skills = "技能:燃烧路径=2|技能:刚毅=2"},
    MonsterRow{.map = "5", .role = Role::ChapterBoss, .id = "Hero_014", .lv = 8, .skills = "技能:隐匿=3|技能:传送=2"},
    MonsterRow{.map = "5", .role = Role::Pool, .id = "Hero_004", .lv = 3, .skills = "技能:弹弹乐=1"},
    MonsterRow{.map = "5", .role = Role::Pool, .id = "Hero_007", .lv = 3, .skills = "技能:毒爆喷射=1|技能:缠绕水洼=1"},
    MonsterRow{.map = "5", .role = Role::Pool, .id = "Hero_011", .lv = 3, .skills = "技能:燃烧路径=1|技能:刚毅=1"},
    MonsterRow{.map = "6", .role = Role::NormalBoss, .id = "Hero_011", .lv = 7, .skills = "技能:燃烧路径=2|技能:刚毅=2"},
    MonsterRow{.map = "6", .role = Role::ChapterBoss, .id = "Hero_009", .lv = 9, .skills = "技能:狙击箭=2|技能:白牛击退=2"},
    MonsterRow{.map = "6", .role = Role::Pool, .id = "Hero_006", .lv = 6, .skills = "技能:野蛮冲撞=2|技能:刚毅=1"},
    MonsterRow{.map = "6", .role = Role::Pool, .id = "Hero_006", .lv = 6, .skills = "技能:野蛮冲撞=2|技能:刚毅=1"},
    MonsterRow{.map = "6", .role = Role::Pool, .id = "Hero_005", .lv = 6, .skills = "技能:火圈=2|技能:火焰冲击=1"},
    MonsterRow{.map = "7", .role = Role::NormalBoss, .id = "Hero_011", .lv = 9, .skills = "技能:燃烧路径=2|技能:刚毅=2"},
    MonsterRow{.map = "7", .role = Role::ChapterBoss, .id = "Hero_009", .lv = 11, .skills = "技能:狙击箭=2|技能:白牛击退=2"},
    MonsterRow{.map = "7", .role = Role::Pool, .id = "Hero_009", .lv = 7, .skills = "技能:狙击箭=2|技能:白牛击退=1"},
    MonsterRow{.map = "7", .role = Role::Pool, .id = "Hero_009", .lv = 7, .skills = "技能:狙击箭=2|技能:白牛击退=1"},
    MonsterRow{.map = "7", .role = Role::Pool, .id = "Hero_005", .lv = 6, .skills = "技能:火圈=2|技能:火焰冲击=1"},
    MonsterRow{.map = "7", .role = Role::Pool, .id = "Hero_001", .lv = 7, .skills = "技能:反击=2|技能:刚毅=1"},
    MonsterRow{.map = "7", .role = Role::Pool, .id = "Hero_001", .lv = 7, .skills = "技能:反击=2|技能:刚毅=1"},
    MonsterRow{.map = "8", .role = Role::NormalBoss, .id = "Hero_008", .lv = 10, .skills = "技能:雷击=3|技能:护盾=2"},
    MonsterRow{.map = "8", .role = Role::ChapterBoss, .id = "Hero_008", .lv = 11, .skills = "技能:雷击=3|技能:护盾=2"},
    MonsterRow{.map = "8", .role = Role::Pool, .id = "Hero_008", .lv = 7, .skills = "技能:雷击=2|技能:护盾=2"},
    MonsterRow{.map = "8", .role = Role::Pool, .id = "Hero_009", .lv = 8, .skills = "技能:狙击箭=2|技能:白牛击退=2"},
    MonsterRow{.map = "8", .role = Role::Pool, .id = "Hero_005", .lv = 7, .skills = "技能:火圈=2|技能:火焰冲击=1"},
    MonsterRow{.map = "8", .role = Role::Pool, .id = "Hero_001", .lv = 8, .skills = "技能:反击=2|技能:刚毅=2"},
    MonsterRow{.map = "8", .role = Role::Pool, .id = "Hero_001", .lv = 8, .skills = "技能:反击=2|技能:刚毅=2"},
    MonsterRow{.map = "9", .role = Role::NormalBoss, .id = "Hero_006", .lv = 10, .skills = "技能:野蛮冲撞=3|技能:护盾=2"},
    MonsterRow{.map = "9", .role = Role::ChapterBoss, .id = "Hero_006", .lv = 11, .skills = "技能:野蛮冲撞=3|技能:护盾=2"},
    MonsterRow{.map = "9", .role = Role::Pool, .id = "Hero_008", .lv = 7, .skills = "技能:雷击=2|技能:护盾=2"},
    MonsterRow{.map = "9", .role = Role::Pool, .id = "Hero_009", .lv = 6, .skills = "技能:狙击箭=2|技能:白牛击退=1"},
    MonsterRow{.map = "9", .role = Role::Pool, .id = "Hero_005", .lv = 7, .skills = "技能:火圈=2|技能:火焰冲击=1"},
    MonsterRow{.map = "9", .role = Role::Pool, .id = "Hero_006", .lv = 7, .skills = "技能:野蛮冲撞=2|技能:白牛击退=2"},
    MonsterRow{.map = "9", .role = Role::Pool, .id = "Hero_006", .lv = 8, .skills = "技能:野蛮冲撞=2|技能:白牛击退=2"},
    MonsterRow{.map = "10", .role = Role::NormalBoss, .id = "Hero_006", .lv = 10, .skills = "技能:野蛮冲撞=3|技能:护盾=2"},
    MonsterRow{.map = "10", .role = Role::ChapterBoss, .id = "Hero_002", .lv = 12, .skills = "技能:旋风斩=3|技能:传送=2|技能:融合_自愈盾=1"},
    MonsterRow{.map = "10", .role = Role::Pool, .id = "Hero_002", .lv = 8, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "10", .role = Role::Pool, .id = "Hero_002", .lv = 8, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "10", .role = Role::Pool, .id = "Hero_005", .lv = 9, .skills = "技能:火圈=2|技能:火焰冲击=2"},
    MonsterRow{.map = "10", .role = Role::Pool, .id = "Hero_005", .lv = 9, .skills = "技能:火圈=2|技能:火焰冲击=2"},
    MonsterRow{.map = "10", .role = Role::Pool, .id = "Hero_006", .lv = 8, .skills = "技能:野蛮冲撞=2|技能:白牛击退=2"},
    MonsterRow{.map = "11", .role = Role::NormalBoss, .id = "Hero_006", .lv = 12, .skills = "技能:野蛮冲撞=3|技能:护盾=2"},
    MonsterRow{.map = "11", .role = Role::ChapterBoss, .id = "Hero_002", .lv = 12, .skills = "技能:旋风斩=3|技能:传送=2|技能:融合_雷云=1"},
    MonsterRow{.map = "11", .role = Role::Pool, .id = "Hero_002", .lv = 9, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "11", .role = Role::Pool, .id = "Hero_002", .lv = 8, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "11", .role = Role::Pool, .id = "Hero_005", .lv = 8, .skills = "技能:火圈=2|技能:火焰冲击=2"},
    MonsterRow{.map = "11", .role = Role::Pool, .id = "Hero_007", .lv = 11, .skills = "技能:缠绕水洼=3|技能:毒爆喷射=2"},
    MonsterRow{.map = "11", .role = Role::Pool, .id = "Hero_007", .lv = 11, .skills = "技能:缠绕水洼=3|技能:毒爆喷射=2"},
    MonsterRow{.map = "12", .role = Role::NormalBoss, .id = "Hero_006", .lv = 13, .skills = "技能:野蛮冲撞=3|技能:护盾=2"},
    MonsterRow{.map = "12", .role = Role::ChapterBoss, .id = "Hero_007", .lv = 13, .skills = "技能:缠绕水洼=3|技能:毒爆喷射=3|技能:融合_雷云=1"},
    MonsterRow{.map = "12", .role = Role::Pool, .id = "Hero_002", .lv = 9, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "12", .role = Role::Pool, .id = "Hero_002", .lv = 11, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "12", .role = Role::Pool, .id = "Hero_005", .lv = 11, .skills = "技能:火圈=3|技能:火焰冲击=2"},
    MonsterRow{.map = "12", .role = Role::Pool, .id = "Hero_007", .lv = 8, .skills = "技能:缠绕水洼=2|技能:毒爆喷射=2"},
    MonsterRow{.map = "12", .role = Role::Pool, .id = "Hero_007", .lv = 8, .skills = "技能:缠绕水洼=2|技能:毒爆喷射=2"},
    MonsterRow{.map = "13", .role = Role::NormalBoss, .id = "Hero_006", .lv = 13, .skills = "技能:野蛮冲撞=3|技能:护盾=2"},
    MonsterRow{.map = "13", .role = Role::ChapterBoss, .id = "Hero_007", .lv = 13, .skills = "技能:缠绕水洼=3|技能:毒爆喷射=3|技能:融合_雷云=1"},
    MonsterRow{.map = "13", .role = Role::Pool, .id = "Hero_002", .lv = 9, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "13", .role = Role::Pool, .id = "Hero_002", .lv = 8, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "13", .role = Role::Pool, .id = "Hero_005", .lv = 8, .skills = "技能:火圈=2|技能:火焰冲击=2"},
    MonsterRow{.map = "13", .role = Role::Pool, .id = "Hero_007", .lv = 8, .skills = "技能:缠绕水洼=2|技能:毒爆喷射=2"},
    MonsterRow{.map = "13", .role = Role::Pool, .id = "Hero_007", .lv = 8, .skills = "技能:缠绕水洼=2|技能:毒爆喷射=2"},
    MonsterRow{.map = "14", .role = Role::NormalBoss, .id = "Hero_006", .lv = 15, .skills = "技能:野蛮冲撞=3|技能:护盾=2"},
    MonsterRow{.map = "14", .role = Role::ChapterBoss, .id = "Hero_011", .lv = 15, .skills = "技能:燃烧路径=3|技能:刚毅=3|技能:融合_雷云=1"},
    MonsterRow{.map = "14", .role = Role::Pool, .id = "Hero_002", .lv = 11, .skills = "技能:旋风斩=3|技能:传送=2"},
    MonsterRow{.map = "14", .role = Role::Pool, .id = "Hero_009", .lv = 11, .skills = "技能:狙击箭=2|技能:白牛击退=1"},
    MonsterRow{.map = "14", .role = Role::Pool, .id = "Hero_005", .lv = 11, .skills = "技能:火圈=2|技能:火焰冲击=2"},
    MonsterRow{.map = "14", .role = Role::Pool, .id = "Hero_007", .lv = 11, .skills = "技能:缠绕水洼=2|技能:毒爆喷射=2"},
    MonsterRow{.map = "14", .role = Role::Pool, .id = "Hero_006", .lv = 11, .skills = "技能:野蛮冲撞=2|技能:白牛击退=2"},
};
// clang-format on

关卡怪物Info monsterOf(const MonsterRow& row)
{
    // The two flags come from the role alone: Pool sets neither, NormalBoss sets isBoss only, and
    // ChapterBoss sets both. On map 1 that makes Mons_003 a boss but not a hero boss, Hero_006
    // both, and the two Mons_001 neither. Code that wants just the ordinary boss therefore has to
    // test for isBoss without isHeroBoss.
    return {.Id = std::string(row.id),
            .isHeroBoss = row.role == Role::ChapterBoss,
            .isBoss = row.role != Role::Pool,
            .skillFormatStr = std::string(row.skills),
            .Lv = row.lv};
}

void addMonster(MapInfo& map, const MonsterRow& row)
{
    switch (row.role) {
    case Role::NormalBoss:
        // Assignment, so a second NormalBoss row for the same map would replace the first; the
        // table gives each map exactly one row for each boss role.
        map.普通Boss = monsterOf(row);
        return;
    case Role::ChapterBoss:
        map.章节Boss = monsterOf(row);
        return;
    case Role::Pool:
        // Appending keeps table order and repeats. Map 1 ends up with two equal Mons_001 entries,
        // and removing duplicates here would shrink its pool from 2 to 1.
        map.杂兵Ids.push_back(monsterOf(row));
        return;
    }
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
    // The whole table is read for each map, so rows need not be grouped by map; only the order of
    // pool rows within a map carries over. A boss role without a row would leave its field as
    // MapInfo sets it up.
    for (const auto& monster : monsterRows) {
        // Whole ids are compared, so "1" does not pick up the rows of "10" to "14".
        if (monster.map == row.id)
            addMonster(*map, monster);
    }
    return map;
}

} // namespace

// Hands out the same list each time. The vector is const but the maps it points to are not, so a
// change made through one of the pointers is seen by everyone who holds that map.
const std::vector<std::shared_ptr<MapInfo>>& campaignMaps()
{
    // Built by the first caller, with other threads waiting until it is done; the log line in the
    // lambda therefore appears once per run.
    static const std::vector<std::shared_ptr<MapInfo>> maps = [] {
        logInfo("Map初始化");
        std::vector<std::shared_ptr<MapInfo>> built;
        built.reserve(std::size(mapRows));
        // Position in the result equals position in mapRows, so maps[0] has id "1" and maps[13]
        // has id "14". mapOfStage relies on this.
        for (const auto& row : mapRows)
            built.push_back(mapOf(row));
        return built;
    }();
    return maps;
}

// Finds the map whose block of stagesPerMap stages contains a stage number counted from 1; null
// means that the campaign has no such stage. The pointer refers to the shared map in campaignMaps,
// not to a fresh copy.
std::shared_ptr<MapInfo> mapOfStage(int stageNo)
{
    logInfo("GetMapInfo = {}", stageNo);
    // Without the lower bound, stage 0 would slip through when stagesPerMap is above 1: -1 /
    // stagesPerMap truncates to 0, the first map.
    if (stageNo < 1 || stageNo > campaignStageCount)
        return nullptr;
    // Subtracting 1 keeps the last stage of a block on its own map: stage stagesPerMap gives index
    // 0, and stage stagesPerMap + 1 gives index 1.
    int index = (stageNo - 1) / stagesPerMap;
    logInfo("GetMapInfo  i=>{}  stageNo- {}", index, stageNo);
    // The subscript is not checked, so campaignStageCount must not exceed stagesPerMap times the
    // 14 rows of mapRows; change these together.
    return campaignMaps()[static_cast<std::size_t>(index)];
}

// Gives the stage after the highest one cleared, held within 1 to campaignStageCount. With nothing
// cleared, 0 becomes 1; with the last stage cleared, the sum is one too high and falls back to the
// last stage, which is offered again. The result passes the range test in mapOfStage, so feeding
// it there does not give null.
int stageToOffer(int highestClearedStage)
{
    return std::clamp(highestClearedStage + 1, 1, campaignStageCount);
}

} // namespace zorvak
