/*
 * Converts world height into a sorting order and writes it to the renderers in the late frame, so
 * it follows objects as they move. The three behaviours share one formula and differ in the height
 * they feed it: the object's own position, or a bone's for skeletons.
 */
#include "game/core/widgets/depth_sort.h"

#include "engine/scene/game_object.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/log/mono_base.h"

#include <cmath>

namespace zorvak {
namespace {

// Negative, so that a lower object gets the higher order: height 1.5 gives -150 and height -2
// gives 200. Heights less than about 0.01 apart can share an order.
constexpr float kOrderPerUnit = -100;

} // namespace

int sortingOrderForHeight(float worldY)
{
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(kOrderPerUnit * worldY));
}

void TreeSortByPivot::onCreate()
{
    if (SpriteRenderer* sprite = object().get<SpriteRenderer>())
        sprite_ = Ref<SpriteRenderer>(sprite);
}

void TreeSortByPivot::onLateFrame()
{
    if (!sprite_)
        return;
    // The sprite's own position is its pivot.
    sprite_->sortingOrder = sortingOrderForHeight(transform().position().y);
}

void UnitFootSort::onLateFrame()
{
    const int order = sortingOrderForHeight(transform().position().y);
    if (figure)
        figure->sortingOrder = order;
    if (body)
        body->sortingOrder = order;
    if (shadow)
        shadow->sortingOrder = order - 1;
    if (ring)
        ring->sortingOrder = order - 1;
}

void SkelRootSort::onStart()
{
    if (SkeletonRenderer* skeleton = object().get<SkeletonRenderer>())
        skeleton_ = Ref<SkeletonRenderer>(skeleton);
    // Until the lookup has run, rootBone_ stays -1 and onLateFrame leaves the sorting order
    // untouched.
    invoke(kBoneLookupDelay, [this] { findRootBone(); });
}

void SkelRootSort::findRootBone()
{
    if (skeleton_ && skeleton_->hasFigure())
        rootBone_ = skeleton_->player().data().findBone("root");
    if (rootBone_ < 0)
        writeConsoleError("未找到根骨骼 'root'！请检查骨骼名称是否正确。");
}

void SkelRootSort::onLateFrame()
{
    if (rootBone_ < 0 || !skeleton_ || !skeleton_->hasFigure())
        return;
    const float boneHeight = skeleton_->player().boneWorld(rootBone_).origin.y;
    // The bone's height is relative to the figure, so it goes through the object's transform
    // before it can be compared with other world heights.
    const float worldY = transform().transformPoint({0, boneHeight, 0}).y;
    skeleton_->sortingOrder = sortingOrderForHeight(worldY);
}

} // namespace zorvak
