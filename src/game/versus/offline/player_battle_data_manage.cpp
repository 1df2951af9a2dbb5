/*
 * Keeps line-ups as text files, one record per file, in a folder per score band, and reads a
 * random one back as an opponent. SaveData files by the record's own score. ReadStagePlayerData
 * branches on the build: the release path seeds the band on a first launch and then reads, while
 * the debug path just reads and rejects records whose hero counts are off. Both paths end in
 * readRandomFile, and failures come back as false or an empty optional.
 */
#include "game/versus/offline/player_battle_data_manage.h"

#include "game/core/log/custom_logger.h"
#include "game/core/log/debug_checker.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/json_record.h"
#include "platform/machine.h"
#include "platform/preference_store.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zorvak {
namespace {

namespace fs = std::filesystem;

/// The ticks between the year 1 and 1970, in 100 ns.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
constexpr std::int64_t kTicksPerSecond = 10000000;
// Must stay in descending order, because GetScoreDirectory takes the first floor the score
// reaches.
constexpr std::array<int, 4> kBandFloors{1400, 1300, 1200, 1100};
/// The rounds the debug reader checks, with the heroes each must hold.
constexpr std::array<std::pair<std::size_t, std::size_t>, 5> kCheckedRounds{{{1, 1}, {2, 2}, {3, 3}, {5, 4}, {7, 5}}};

void log(std::string_view line)
{
    CustomLogger::Instance().Log(line);
}

std::int64_t localTicks()
{
    // Local time in 100 ns ticks: nanoseconds are divided by 100 and the offset, in seconds, is
    // scaled up. One second after the epoch at an offset of 28800 s gives 621355968000000000 +
    // 10000000 + 288000000000.
    const Clock& clock = gameClock();
    const TimePoint now = clock.now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    return kTicksAtUnixEpoch + sinceEpoch / 100 +
           static_cast<std::int64_t>(clock.utcOffset(now).count()) * kTicksPerSecond;
}

std::optional<std::string> readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeText(const fs::path& file, std::string_view text)
{
    // Opening the file replaces any old content but creates no folders, so a missing folder makes
    // the result false.
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::optional<StagePlayerData> readLineups(std::string_view text)
{
    StagePlayerData data;
    if (!readRecord(text, data))
        return std::nullopt;
    return data;
}

/// A few line-ups of every size, for a store that starts empty.
BattleDataList builtInSeeds()
{
    BattleDataList seeds;
    const char* heroes[] = {"Hero_001", "Hero_002", "Hero_003", "Hero_004", "Hero_005"};
    for (int record = 0; record < 3; ++record) {
        StagePlayerData data{.playName = fmt::format("离线玩家{}", record + 1), .score = 1000 + 100 * record};
        for (int round = 1; round <= 10; ++round) {
            SamllStagePlayerData lineup;
            // Rounds 1 to 10 get 1, 2, 3, 3, 4, 4, 5, 5, 5, 5 heroes, which agrees with
            // kCheckedRounds, so seeded records pass the debug reader. Change the two together.
            const int count = round >= 7 ? 5 : round >= 5 ? 4 : std::min(round, 3);
            // Each record starts one hero further along the list, and with at most five heroes no
            // line-up holds a hero twice. They stand at x 4 to 8, with y cycling through -1, 0 and
            // 1.
            for (int hero = 0; hero < count; ++hero)
                lineup.curHeroList.push_back(StageHero{.heroName = heroes[(hero + record) % 5],
                                                       .heroLv = 1,
                                                       .skillList = {{.CardName = "刚毅", .CardLv = 1}},
                                                       .pos_x = 4.0f + static_cast<float>(hero),
                                                       .pos_y = static_cast<float>(hero % 3) - 1});
            data.stageData.push_back(std::move(lineup));
        }
        seeds.battleDataList.push_back({.dataJson = writeRecord(data)});
    }
    return seeds;
}

} // namespace

std::string PlayerBattleDataManage::GetScoreDirectory(int score)
{
    // A score of 1250 fails 1400 and 1300 and lands in 1200/; anything below 1100 falls through to
    // 1000/.
    for (int floor : kBandFloors)
        if (score >= floor)
            return fmt::format("{}/", floor);
    return "1000/";
}

fs::path PlayerBattleDataManage::ladderPath()
{
    return dataFolderPath() / kFolder;
}

fs::path PlayerBattleDataManage::freeFileIn(const fs::path& folder)
{
    // Two records written within one tick of the clock would share a name; the later one takes the next free tick.
    std::int64_t ticks = localTicks();
    std::error_code error;
    // If the check itself fails, exists answers false instead of throwing, and the loop ends.
    while (fs::exists(folder / fmt::format("{}.txt", ticks), error))
        ++ticks;
    return folder / fmt::format("{}.txt", ticks);
}

bool PlayerBattleDataManage::SaveData(const StagePlayerData& data)
{
    const fs::path folder = ladderPath() / GetScoreDirectory(data.score);
    // A debug build files into the band folders that are there and makes none.
    if (DebugChecker::IsDebugBuild())
        return writeText(freeFileIn(folder), writeRecord(data));
    std::error_code error;
    // A folder that is already there is no error, so just a real failure stops the save.
    fs::create_directories(folder, error);
    if (error)
        return false;
    return writeText(freeFileIn(folder), writeRecord(data));
}

// Asking also writes, so the answer changes between calls. A store without an installation key
// gets one and counts as a first launch; one that has it but lacks the launched key counts once
// more and is then marked.
bool PlayerBattleDataManage::IsFirstLaunch()
{
    PreferenceStore& store = preferences();
    if (!store.hasKey(kInstallationKey)) {
        store.setString(kInstallationKey, newGuidText());
        return true;
    }
    if (store.hasKey(kLaunchedKey))
        return false;
    store.setInt(kLaunchedKey, 1);
    return true;
}

std::optional<StagePlayerData> PlayerBattleDataManage::ReadStagePlayerData(int score)
{
    log(fmt::format("是否isDebug环境 -> {}", DebugChecker::IsDebugBuild() ? "True" : "False"));
    if (!DebugChecker::IsDebugBuild())
        return ReadStagePlayerData_App(score);
    // Each try draws a file afresh, so a rejected record need not end the search; after
    // kDebugTries the answer is empty.
    for (int attempt = 0; attempt < kDebugTries; ++attempt)
        if (std::optional<StagePlayerData> data = ReadDeBugData(score))
            return data;
    return std::nullopt;
}

bool PlayerBattleDataManage::seedBand(int score)
{
    log("第一次启动时的操作");
    // IsFirstLaunch leaves this key unset when it has just created the installation key; without
    // this line the next start would seed again.
    preferences().setInt(kLaunchedKey, 1);
    log("ladderPath  ->." + ladderPath().string());
    std::error_code error;
    if (!fs::exists(ladderPath(), error)) {
        log("Ladder 文件夹不存在 ,创建文件夹 ");
        fs::create_directories(ladderPath(), error);
    }
    log("Start 复制文件");
    // The built-in line-ups serve just when no seedSource is set; a source that answers nothing
    // ends the seeding.
    const std::optional<BattleDataList> seeds = seedSource ? seedSource() : builtInSeeds();
    if (!seeds) {
        log(std::string("源数据为空 loadedResource==null:") + kSeedAsset);
        return false;
    }
    // All seeds go into the band of the requested score, whatever their own, because the read that
    // follows looks there alone. For 1250, a seed scored 1000 lands in 1200/.
    const fs::path band = ladderPath() / GetScoreDirectory(score);
    for (const BattleData& seed : seeds->battleDataList) {
        // Parsed just as a check; the original text is what gets written. A bad seed stops the
        // loop, and files written before it stay.
        if (!readLineups(seed.dataJson))
            return false;
        if (!fs::exists(band, error)) {
            log("文件夹不存在 ,创建文件夹 " + band.string());
            fs::create_directories(band, error);
        }
        if (!writeText(freeFileIn(band), seed.dataJson))
            return false;
    }
    log("End 复制文件");
    return true;
}

std::optional<StagePlayerData> PlayerBattleDataManage::readRandomFile(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    // A missing folder sets the error and yields no entries, so it ends like an empty one: no
    // opponent.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the pick depend on the file names and the
    // random source alone.
    std::sort(files.begin(), files.end());
    log(fmt::format("files ->.{}", files.size()));
    if (files.empty())
        return std::nullopt;
    const fs::path& file = rng().pick(files);
    log("randomFile:" + file.string());
    const std::optional<std::string> text = readText(file);
    std::optional<StagePlayerData> data = text ? readLineups(*text) : std::nullopt;
    // The path is filled in after parsing, so it names the file actually read, whatever the text
    // held.
    if (data)
        data->filePath = file.string();
    return data;
}

std::optional<StagePlayerData> PlayerBattleDataManage::ReadStagePlayerData_App(int score)
{
    if (IsFirstLaunch()) {
        if (!seedBand(score))
            return std::nullopt;
    } else {
        log("不是第一次启动时的操作");
    }
    log("开始随机读取数据");
    return readRandomFile(ladderPath() / GetScoreDirectory(score));
}

std::optional<StagePlayerData> PlayerBattleDataManage::ReadDeBugData(int score)
{
    std::optional<StagePlayerData> data = readRandomFile(ladderPath() / GetScoreDirectory(score));
    if (!data)
        return std::nullopt;
    // Rounds count from 1, hence the - 1. Rounds the record does not reach are skipped: one with
    // three rounds is checked at 1, 2 and 3 alone.
    for (const auto& [round, heroes] : kCheckedRounds)
        if (round <= data->stageData.size() && data->stageData[round - 1].curHeroList.size() != heroes)
            return std::nullopt;
    return data;
}

} // namespace zorvak
