/*
 * Turns, animates and walks a unit. BaseMove has AutoPath keep pathPointList and currentIndex up
 * to date, then StepTowards covers one frame's distance towards the indexed point. GeneratePath
 * restarts the index and asks the seeker for a route, whose points arrive through a callback.
 * Facing is set by flipping a sprite or by the sign of a skeleton's horizontal scale.
 */
#include "engine/path/path_seeker.h"
#include "engine/scene/world.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr float kTinyLength = 0.00001f;
/// A path point counts as reached this close, in the plane.
constexpr float kPointReached = 0.1f;
constexpr std::string_view kWallTag = "围墙";

} // namespace

std::string_view HeroBase::gridName() const
{
    // The grid names run one ahead of the index, so 1 selects map2Grid; 0 and other values fall
    // back to P1Grid.
    switch (fightMapIndex) {
    case 1:
        return "map2Grid";
    case 2:
        return "map3Grid";
    case 3:
        return "map4Grid";
    default:
        return "P1Grid";
    }
}

bool HeroBase::Re朝向()
{
    if (!targetObj)
        return true;
    const float dx = targetObj->transform().position().x - position().x;
    if (!isSkel) {
        look().setFlipX(!(dx > 0));
        return true;
    }
    if (!hasSkeleton())
        return true;
    logInfo("{} -Re朝向 - {} ", HeroName, dx);
    // Direction and scale have opposite signs: a target to the right gives 1 here and a scale of
    // -1. A dx of exactly 0 counts as left.
    skel朝向 = dx > 0 ? 1 : -1;
    look().setSkeletonScaleX(dx > 0 ? -1.0f : 1.0f);
    return true;
}

bool HeroBase::Set朝向(bool isRight)
{
    if (!isSkel)
        look().setFlipX(!isRight);
    else if (hasSkeleton())
        look().setSkeletonScaleX(isRight ? -1.0f : 1.0f);
    return true;
}

void HeroBase::SetAnimator_Move()
{
    if (isSkel)
        Skel_PlayRun();
    else
        look().setState(unit_state::kRunning);
}

void HeroBase::BaseMove()
{
    SetAnimator_Move();
    if (isMoveStop || !targetObj)
        return;
    AutoPath(targetObj);
    // Checked again because the list can still be empty after AutoPath, while no route has
    // arrived.
    if (currentIndex < static_cast<int>(pathPointList.size()))
        StepTowards(pathPointList[static_cast<std::size_t>(currentIndex)], moveSpeed * frameTime());
}

void HeroBase::StepTowards(glm::vec3 point, float distance)
{
    const glm::vec3 here = position();
    const glm::vec3 offset = point - here;
    const float length = glm::length(offset);
    if (length < kTinyLength)
        return;
    // Never past the point: a long frame or a fast unit would otherwise swing round it for ever.
    setPosition(here + offset / length * std::min(distance, length));
}

void HeroBase::AutoPath(const Ref<GameObject>& goal)
{
    if (goal)
        AutoPath(goal->transform().position());
}

void HeroBase::AutoPath(glm::vec3 goal)
{
    // Renewing the route at intervals lets the unit follow a goal that moves.
    pathGenerateTimer += frameTime();
    if (pathGenerateTimer >= pathGenerateInterval) {
        GeneratePath(goal);
        pathGenerateTimer = 0;
    }
    if (pathPointList.empty()) {
        GeneratePath(goal);
        return;
    }
    if (currentIndex >= static_cast<int>(pathPointList.size())) {
        // A new answer shorter than the way already walked: the old path is done.
        GeneratePath(goal);
        return;
    }
    const glm::vec3 point = pathPointList[static_cast<std::size_t>(currentIndex)];
    const glm::vec3 here = position();
    // Height is left out: gaps of 0.03 and 0.04 give 0.0025, below the squared limit of 0.01, so
    // the point is reached whatever its z.
    const glm::vec2 gap{point.x - here.x, point.y - here.y};
    if (glm::dot(gap, gap) >= kPointReached * kPointReached)
        return;
    currentIndex += 1;
    if (currentIndex >= static_cast<int>(pathPointList.size()))
        GeneratePath(goal);
}

void HeroBase::GeneratePath(glm::vec3 goal)
{
    currentIndex = 0;
    Pathfinder* pathfinder = fightContext().pathfinder;
    if (!pathfinder)
        return;
    if (!seeker_)
        seeker_ = std::make_unique<PathSeeker>(*pathfinder);
    seeker_->request(gridName(), position(), goal, [this](const PathSeeker& seeker) {
        // Copied, so walking does not depend on the seeker's own storage; until this runs the
        // previous points stay in the list.
        pathPointList.assign(seeker.points().begin(), seeker.points().end());
    });
}

bool HeroBase::IsCollidingWithWall(GameObject& hero) const
{
    // The collider tested is the argument's, not this unit's; without one the answer is false.
    const BoxCollider* own = hero.get<BoxCollider>();
    if (!own)
        return false;
    for (GameObject* wall : world().findAllWithTag(kWallTag))
        if (const BoxCollider* box = wall->get<BoxCollider>(); box && Common::BoxCollider2D碰撞检测(*own, *box))
            return true;
    return false;
}

} // namespace zorvak
