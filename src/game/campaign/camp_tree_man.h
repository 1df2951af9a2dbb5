#pragma once

// The chapter's scenery scattered over a campaign field when the scene starts: grass, bushes, stones and trees of
// the stage's map, in amounts that the chapter decides. Scenery only decorates: units walk through it.

#include "engine/scene/behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvak {

/// The six kinds of scenery, each a list of object templates.
struct SceneryLists {
    std::vector<std::string> 障碍物_灌木Prefs;
    std::vector<std::string> 地表层_草Prefs;
    std::vector<std::string> 地表层_石头Prefs;
    std::vector<std::string> 障碍物_树木Prefs;
    std::vector<std::string> 障碍物_石头Prefs;
    std::vector<std::string> 障碍物_枯树Prefs;
};

/// One kind scattered: how many, and how far apart at least.
struct ScatterStep {
    const std::vector<std::string>* templates = nullptr;
    int count = 0;
    float spacing = 0;
};

/// What chapter `k` (the stage number less one, divided by three) scatters, in order.
std::vector<ScatterStep> sceneryPlan(int chapter, const SceneryLists& lists);

class CampTreeMan : public Behaviour {
public:
    /// The scene's lists for a map id; the scenery differs from map to map.
    std::function<SceneryLists(const std::string& mapId)> listsFor;

    void Setup();
    void 随机生成(const std::vector<std::string>& templates, int count, float spacing);

    std::string_view typeName() const override { return "CampTreeMan"; }

protected:
    void onStart() override;
};

} // namespace zorvak
