/*
 * Scatters props over the field when the scene starts: the map's Id selects the template lists,
 * the chapter selects the plan, and each step places its props as children of this object.
 * CampStageMan must be filled before onStart; without a map or listsFor nothing is placed.
 */
#include "game/campaign/camp_tree_man.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/units/common/common.h"
#include "platform/random.h"

namespace zorvak {
namespace {

constexpr float kFieldHalf = 14;
constexpr int kStagesPerChapter = 3;

} // namespace

// The steps point into lists instead of copying it, so the caller must keep lists alive while it
// uses the plan.
std::vector<ScatterStep> sceneryPlan(int chapter, const SceneryLists& lists)
{
    switch (chapter) {
    case 1:
    case 5:
        return {{&lists.地表层_草Prefs, 30, 1}, {&lists.障碍物_灌木Prefs, 20, 1}, {&lists.障碍物_枯树Prefs, 30, 2}};
    case 2:
        return {{&lists.地表层_草Prefs, 20, 1}, {&lists.障碍物_灌木Prefs, 20, 1}, {&lists.障碍物_树木Prefs, 35, 2}};
    case 3:
        return {{&lists.障碍物_石头Prefs, 25, 2}};
    case 7:
        return {{&lists.地表层_石头Prefs, 25, 2}, {&lists.障碍物_石头Prefs, 25, 2}};
    default:
        return {{&lists.地表层_草Prefs, 20, 1}, {&lists.障碍物_灌木Prefs, 20, 1}, {&lists.障碍物_树木Prefs, 15, 2}};
    }
}

void CampTreeMan::onStart()
{
    Setup();
}

void CampTreeMan::Setup()
{
    if (!listsFor || !CampStageMan::mapInfo)
        return;
    const SceneryLists lists = listsFor(CampStageMan::mapInfo->Id);
    // Chapters count from 0: stage 3 gives 0 and the default plan, stage 4 gives 1.
    const int chapter = (CampStageMan::CampStageNo - 1) / kStagesPerChapter;
    for (const ScatterStep& step : sceneryPlan(chapter, lists))
        随机生成(*step.templates, step.count, step.spacing);
}

void CampTreeMan::随机生成(const std::vector<std::string>& templates, int count, float spacing)
{
    // The pick below needs at least one template.
    if (templates.empty())
        return;
    const auto points = Common::Rand安排坐标(-kFieldHalf, kFieldHalf, -kFieldHalf, kFieldHalf, count, spacing);
    for (const glm::vec2 point : points) {
        const std::string& path = rng().pick(templates);
        if (Ref<GameObject> prop = world().instantiate(path, glm::vec3{point, 0}))
            Common::SetParent保持缩放(*prop, &object());
    }
}

} // namespace zorvak
