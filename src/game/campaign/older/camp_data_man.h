#pragma once

// The older list of campaign chapters: four chapters of five stages each, built once and shared.

#include <string>
#include <vector>

namespace zorvak {

struct CampData {
    std::string CampName;
    int CampStageCount = 0;
};

class CampDataMan {
public:
    static const std::vector<CampData>& GetCampDataList();

private:
    static inline bool isInit = false;
    static inline std::vector<CampData> campDataList;
};

} // namespace zorvak
