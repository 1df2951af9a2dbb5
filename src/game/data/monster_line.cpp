/*
 * Writes waves as record text and reads such text back into `StageMonsterData`. The writers all
 * end in `monsterLine`; a squad first gets its places from `soldierPositions`. Reading goes
 * through `readWave`, which cuts the text at "/" and gives each piece to a fresh `RecordReader`.
 * The reader searches for markers instead of walking the fields in order, so the fields of a
 * record may stand in any sequence. The first piece that fails ends the reading, and no partial
 * wave is returned.
 */
#include "game/data/monster_line.h"

#include "game/core/catalogue/card_catalogue.h"
#include "platform/log.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace zorvak {

namespace {

constexpr std::string_view recordStart = "/";
constexpr std::string_view nameMarker = "敌人:";
constexpr std::string_view timeMarker = "时间:";
constexpr std::string_view xMarker = "x:";
constexpr std::string_view yMarker = "y:";
constexpr std::string_view skillMarker = "技能:";
constexpr std::string_view mapBossMark = "Boss";
// `monsterLine` puts the mark last with no "|" behind it, so a writer for the campaign dialect has
// to pass "Boss|" itself; a trailing "Boss" counts only in the map dialect.
constexpr std::string_view campaignBossMark = "Boss|";
constexpr std::string_view randomSkill = "随机";
constexpr char fieldSeparator = '|';
constexpr char levelSeparator = '=';
constexpr char skillSeparator = ',';
// Compared with a squared length, so it means a distance of 1e-5 from the origin.
constexpr float originTolerance = 1e-10f;
constexpr glm::vec3 defaultLeader = {-2.0f, 0.0f, 0.0f};

// clang-format off
constexpr std::array<glm::vec2, maxSquadSoldiers> soldierOffsets = {{
    {0, 0}, {0, 1}, {-1, 0}, {-1, 1}, {0, -1}, {-1, -1},
}};
// clang-format on

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// A number's text without blanks and without a leading "+", which the readers accept.
std::string_view numberText(std::string_view text)
{
    auto digits = trimmed(text);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    return digits;
}

// Empty parts are kept, so there is at least one part: "a=1," split at "," gives "a=1" and "". The
// parts are views into `text`.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

/// The text after the first `marker` that `length` accepts (at least one character), or nothing.
template <class Length>
std::optional<std::string_view> capture(std::string_view piece, std::string_view marker, Length length,
                                        std::size_t from = 0)
{
    // A marker whose rest is refused does not end the search: with `upToField`, "x:|x:3" passes
    // over the empty first field and yields "3".
    for (auto at = piece.find(marker, from); at != std::string_view::npos; at = piece.find(marker, at + 1)) {
        auto rest = piece.substr(at + marker.size());
        std::size_t taken = length(rest);
        if (taken > 0)
            return rest.substr(0, taken);
    }
    return std::nullopt;
}

std::size_t upToField(std::string_view rest)
{
    // `find` gives npos, the largest value, when no separator follows; the minimum then takes the
    // rest of the piece.
    return std::min(rest.find(fieldSeparator), rest.size());
}

// Takes no sign and stops at the first other character, so "时间:2.5" reads as 2 and "时间:-3" counts
// as a missing field.
std::size_t digitRun(std::string_view rest)
{
    std::size_t length = 0;
    while (length < rest.size() && isDigit(rest[length]))
        ++length;
    return length;
}

/// "name=digits" after "敌人:", the name holding no "=".
std::size_t nameThenDigits(std::string_view rest)
{
    std::size_t equals = rest.find(levelSeparator);
    if (equals == 0 || equals == std::string_view::npos)
        return 0;
    std::size_t digits = digitRun(rest.substr(equals + 1));
    // For "Mons_003=4|时间:0", `equals` is 8 and `digits` is 1, so 10 characters are taken:
    // "Mons_003=4".
    return digits == 0 ? 0 : equals + 1 + digits;
}

/// A whole number with blanks around it, or nothing.
std::optional<int> wholeNumberOf(std::string_view text)
{
    auto digits = numberText(text);
    int value = 0;
    auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `from_chars` stops at the first foreign character, so `end` has to reach the end of the
    // text: "3x" is refused, and so is a value too large for an int.
    if (digits.empty() || fault != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

/// The text with every `marker` taken out.
std::string withoutAll(std::string_view text, std::string_view marker)
{
    std::string rest;
    for (auto at = text.find(marker); at != std::string_view::npos; at = text.find(marker)) {
        rest += text.substr(0, at);
        text.remove_prefix(at + marker.size());
    }
    rest += text;
    return rest;
}

std::string skillName(std::string_view name)
{
    if (name != randomSkill)
        return std::string(name);
    // Drawn anew for each "随机" at each reading, so two readings of one text may give different
    // skills.
    const auto& names = normalCardNames();
    return names.at(static_cast<std::size_t>(rng().range(0, static_cast<int>(names.size()))));
}

/// Reads one record; the first thing that cannot be read is kept as the error, and the record is then worthless.
class RecordReader {
public:
    // Only views are kept: the text behind `piece` must outlive the reader.
    RecordReader(std::string_view piece, LineDialect dialect) : piece_(piece), dialect_(dialect) {}

    std::optional<MonsterInfo> read()
    {
        // A failing step records its error and the later steps still run; the record is dropped at
        // the end. As only the first error is kept, the order here decides which one is reported:
        // name and level, x, y, time, then skills.
        MonsterInfo monster;
        readNameAndLevel(monster);
        monster.pos = {field(xMarker), field(yMarker), 0.0f};
        monster.ShowTime = static_cast<float>(entryTime());
        bool isMap = dialect_ == LineDialect::Map;
        // The whole record is searched, name included: in the map dialect a monster called
        // "Boss_01" is a boss without any mark.
        monster.isBoss = piece_.find(isMap ? mapBossMark : campaignBossMark) != std::string_view::npos;
        if (isMap) {
            logInfo("monster  {}", monster.isBoss);
            logInfo("monsterStr=>{}", piece_);
        }
        monster.skillList = isMap ? mapSkills() : campaignSkills();
        if (!error_.empty())
            return std::nullopt;
        return monster;
    }

    const std::string& error() const { return error_; }

private:
    void fail(std::string message)
    {
        if (error_.empty())
            error_ = std::move(message);
    }

    int wholeNumber(std::string_view text, std::string_view what)
    {
        auto value = wholeNumberOf(text);
        if (!value)
            fail(fmt::format("{} \"{}\" is not a whole number", what, text));
        return value.value_or(0);
    }

    float decimalNumber(std::string_view text, std::string_view what)
    {
        auto digits = numberText(text);
        float value = 0;
        auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        bool whole = !digits.empty() && fault == std::errc() && end == digits.data() + digits.size();
        // `from_chars` also accepts "inf" and "nan", which are no usable coordinates.
        if (!whole || !std::isfinite(value))
            fail(fmt::format("{} \"{}\" is not a number", what, text));
        return value;
    }

    void readNameAndLevel(MonsterInfo& monster)
    {
        auto found = capture(piece_, nameMarker, nameThenDigits);
        if (!found) {
            fail("no 敌人:name=level");
            return;
        }
        std::size_t equals = found->find(levelSeparator);
        monster.MonsterName = std::string(found->substr(0, equals));
        // `nameThenDigits` has already ensured that digits stand here, so this fails only on a
        // level beyond the range of int.
        monster.MonsterLv = wholeNumber(found->substr(equals + 1), "level");
    }

    float field(std::string_view marker)
    {
        auto found = capture(piece_, marker, upToField);
        if (!found) {
            fail(fmt::format("no {} field", marker));
            return 0;
        }
        return decimalNumber(*found, marker);
    }

    int entryTime()
    {
        auto found = capture(piece_, timeMarker, digitRun);
        if (!found) {
            fail("no 时间: field");
            return 0;
        }
        return wholeNumber(*found, "time");
    }

    // Splits "嘲讽=2" into name and level; anything after a second "=" is ignored. Blanks around the
    // level are accepted in both dialects, but blanks around the name only with `trimName`:
    // without it " 随机" is kept as a literal name and draws nothing.
    MonsterSkill skillOf(std::string_view item, bool trimName)
    {
        auto parts = split(item, levelSeparator);
        if (parts.size() < 2) {
            fail(fmt::format("skill \"{}\" has no level", item));
            return {};
        }
        auto name = trimName ? trimmed(parts[0]) : parts[0];
        return {.SkillName = skillName(name), .SkillLv = wholeNumber(parts[1], "skill level")};
    }

    std::vector<MonsterSkill> mapSkills()
    {
        std::vector<std::string_view> fields;
        std::size_t from = 0;
        while (auto found = capture(piece_, skillMarker, upToField, from)) {
            fields.push_back(*found);
            // `found` is a view into `piece_`, so the pointer difference is the offset just past
            // this field, where the next search starts.
            from = static_cast<std::size_t>(found->data() + found->size() - piece_.data());
        }
        logInfo("skillsMatches.Count =>{}", fields.size());
        std::vector<MonsterSkill> skills;
        // Commas do not separate skills here: "嘲讽=2,火焰冲击=1" would give the level text "2,火焰冲击" and
        // fail the record.
        for (auto field : fields)
            skills.push_back(skillOf(field, true));
        return skills;
    }

    std::vector<MonsterSkill> campaignSkills()
    {
        std::vector<MonsterSkill> skills;
        auto found = capture(piece_, skillMarker, upToField);
        // A missing skill field means a monster without skills, not an error, unlike a missing
        // name, position or time.
        if (!found)
            return skills;
        // A trailing comma leaves an empty item, which `skillOf` refuses because it has no level.
        for (auto item : split(*found, skillSeparator))
            skills.push_back(skillOf(item, false));
        return skills;
    }

    std::string_view piece_;
    LineDialect dialect_;
    std::string error_;
};

} // namespace

std::string coordinateText(float value)
{
    // The "g" form drops trailing zeros and writes very small values with an exponent, 0.00001 as
    // "1e-05", which `decimalNumber` reads back.
    return fmt::format("{:.7g}", value);
}

std::string monsterLine(std::string_view name, int level, int time, std::string_view skillText, float x, float y,
                        std::string_view bossMark)
{
    // The skill text goes in as it stands, so it must bring its own "技能:" marker; an empty one
    // leaves "||", which the reader passes over. No text may hold a "/", since `readWave` cuts
    // there.
    return fmt::format("/敌人:{}={}|时间:{}|{}|x:{}|y:{}|{}", name, level, time, skillText, coordinateText(x),
                       coordinateText(y), bossMark);
}

// A leader at (3, 2) gives (3, 2), (3, 3), (2, 2), (2, 3), (3, 1) and (2, 1). All six places are
// worked out and logged whatever the size of the squad.
std::array<glm::vec3, maxSquadSoldiers> soldierPositions(glm::vec3 leader)
{
    float lengthSquared = leader.x * leader.x + leader.y * leader.y + leader.z * leader.z;
    bool atOrigin = lengthSquared < originTolerance;
    glm::vec3 origin = atOrigin ? defaultLeader : leader;
    if (atOrigin)
        logInfo("使用小队长默认坐标：{},{}", origin.x, origin.y);
    else
        logInfo("使用传入的小队长坐标：{},{}", origin.x, origin.y);
    std::array<glm::vec3, maxSquadSoldiers> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = {origin.x + soldierOffsets[i].x, origin.y + soldierOffsets[i].y, origin.z};
        logInfo("小兵{}坐标：{},{}", i + 1, places[i].x, places[i].y);
    }
    return places;
}

std::string squadLines(std::string_view name, int count, int level, int time, std::string_view skillText, float x,
                       float y)
{
    if (count > maxSquadSoldiers)
        logWarning("squad {} of {} soldiers is written with {}", name, count, maxSquadSoldiers);
    auto places = soldierPositions({x, y, 0.0f});
    std::string lines;
    // A count above six is cut to six; zero or less writes nothing and gives an empty text.
    for (int i = 0; i < std::min(count, maxSquadSoldiers); ++i) {
        const auto& place = places[static_cast<std::size_t>(i)];
        lines += monsterLine(name, level, time, skillText, place.x, place.y);
    }
    return lines;
}

std::optional<std::string> monsterLineWithLevelText(std::string_view name, std::string_view levelText, int time,
                                                    std::string_view skillText, float x, float y,
                                                    std::string_view bossMark)
{
    auto level = wholeNumberOf(withoutAll(levelText, "等级="));
    if (!level)
        return std::nullopt;
    return monsterLine(name, *level, time, skillText, x, y, bossMark);
}

std::optional<std::string> squadLinesWithLevelText(std::string_view name, int count, std::string_view levelText,
                                                   int time, std::string_view skillText, float x, float y)
{
    auto level = wholeNumberOf(withoutAll(withoutAll(levelText, "LV="), "等级="));
    // Checked before the level, so a squad without soldiers succeeds even when its level text is
    // unreadable. The places are worked out only for their log lines.
    if (count <= 0) {
        soldierPositions({x, y, 0.0f});
        return std::string();
    }
    if (!level)
        return std::nullopt;
    return squadLines(name, count, *level, time, skillText, x, y);
}

WaveReading readWave(std::string_view text, LineDialect dialect, WavePicks picks, std::string_view stageName)
{
    logInfo("StrToMonsterInfo => stageName = {}", stageName);
    StageMonsterData wave;
    wave.chooFootmanCount = picks.footman;
    wave.chooHeroCount = picks.hero;
    wave.chooSkillCount = picks.skill;
    wave.chooSkillUpCount = picks.skillUp;
    for (auto piece : split(text, recordStart.front())) {
        if (dialect == LineDialect::Map)
            logInfo("monsterStr {}", piece);
        // A text that starts with "/" has an empty first piece. Only truly empty pieces are
        // skipped: a line break before the first "/" is a piece of its own and fails the text. An
        // empty text gives a wave without monsters.
        if (piece.empty())
            continue;
        RecordReader reader(piece, dialect);
        auto monster = reader.read();
        if (!monster)
            return {.wave = std::nullopt, .error = fmt::format("{} in \"{}\"", reader.error(), piece)};
        wave.monsterList.push_back(std::move(*monster));
    }
    return {.wave = std::move(wave), .error = {}};
}

void logMonster(const MonsterInfo& monster)
{
    logInfo("怪物名称: {}", monster.MonsterName);
    logInfo("怪物等级: {}", monster.MonsterLv);
    logInfo("出现时间: {}", monster.ShowTime);
    logInfo("出现位置: ({}, {}, {})", monster.pos.x, monster.pos.y, monster.pos.z);
    logInfo("是否为 Boss: {}", monster.isBoss);
    logInfo("技能信息:");
    if (monster.skillList.empty())
        logInfo("  无技能");
    for (const auto& skill : monster.skillList)
        logInfo("  技能名称: {}, 技能等级: {}", skill.SkillName, skill.SkillLv);
}

} // namespace zorvak
