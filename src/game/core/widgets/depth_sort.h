#pragma once

// Depth sorting by height: an object lower on the screen draws in front. A sprite sorts by its pivot, which the
// pictures put at the figure's foot; a skeletal figure sorts by its bone "root", looked up a moment after it starts.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class SkeletonRenderer;
class SpriteRenderer;

/// −100 × the world height, rounded to the nearest whole number with halves to the even neighbour.
int sortingOrderForHeight(float worldY);

class TreeSortByPivot final : public Behaviour {
public:
    std::string_view typeName() const override { return "TreeSortByPivot"; }

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    Ref<SpriteRenderer> sprite_;
};

/// A fighting unit stands where its feet are: its figure, its body picture and its ground shadow sort by the unit's
/// height, the shadow just behind the figure, so that scenery in front of a unit covers it and scenery behind it
/// does not.
class UnitFootSort final : public Behaviour {
public:
    Ref<SkeletonRenderer> figure;
    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> shadow;
    /// The side ring lies on the ground with the shadow.
    Ref<SpriteRenderer> ring;

    std::string_view typeName() const override { return "UnitFootSort"; }

protected:
    void onLateFrame() override;
};

class SkelRootSort final : public Behaviour {
public:
    static constexpr float kBoneLookupDelay = 0.1f;

    bool hasRootBone() const { return rootBone_ >= 0; }

    std::string_view typeName() const override { return "SkelRootSort"; }

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    void findRootBone();

    Ref<SkeletonRenderer> skeleton_;
    int rootBone_ = -1;
};

} // namespace zorvak
