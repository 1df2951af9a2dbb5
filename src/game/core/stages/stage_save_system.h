#pragma once

// The built-in stage list and its file "stages2.txt" in the data folder: written fresh at every start and read back,
// so it never carries an earlier run's data. A file that cannot be written or read costs nothing: the list is then
// read from the same text in memory, and a garbled file is kept aside.

#include "game/core/records/stage_list.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class StageSaveSystem {
public:
    static constexpr const char* filename = "stages2.txt";

    /// The file in `folder`; the data folder by default.
    explicit StageSaveSystem(std::filesystem::path folder = {});

    /// The built-in list.
    static std::vector<stageInfo> builtInStages();
    /// Its stored text: compact JSON, keys in declaration order, Chinese as UTF-8.
    static std::string builtInText();

    /// Writes the built-in list over any earlier file; false, after logging, when it could not.
    bool SaveData() const;
    /// The list read from the file; nothing when there is no file, or after keeping a garbled one aside.
    std::optional<std::vector<stageInfo>> LoadData() const;
    /// Both, as the game does at start: what the file gave, else the same list read from memory.
    std::vector<stageInfo> saveThenLoad() const;

    static PointList initP1Point();
    static PointList initP2Point();
    static StageHero CreateBaseHero(const std::string& heroName, const std::string& skillName, bool isBoss);
    static StageHero CreateBaseHero(const std::string& heroName, const std::string& skillName, int skillLV,
                                    bool isBoss);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Default points of the tournament's parallel maps, with no file behind them.
struct stagePointManage {
    static PointList GetDefaultLeft();
    static PointList GetDefaultRight();
};

} // namespace zorvak
