/*
 * The first call appends the chapters to a static list and sets isInit, without which later calls
 * would append them again; callers share that list by reference.
 */
#include "game/campaign/older/camp_data_man.h"

#include <array>
#include <string_view>

namespace zorvak {

namespace {

constexpr int kStagesPerChapter = 5;
constexpr std::array<std::string_view, 4> kChapterNames{"第一章", "第二章", "第三章", "第四章"};

} // namespace

const std::vector<CampData>& CampDataMan::GetCampDataList()
{
    if (!isInit) {
        for (std::string_view name : kChapterNames)
            campDataList.push_back({.CampName = std::string(name), .CampStageCount = kStagesPerChapter});
        isInit = true;
    }
    return campDataList;
}

} // namespace zorvak
