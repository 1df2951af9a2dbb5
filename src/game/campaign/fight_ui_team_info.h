#pragma once

// The hero panel of a campaign fight: a cell per hero of the run with its portrait and level, and the side's summed
// hit points and attack, which follow the units once a second of game time (so they freeze while paused).

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class HeroBase;
class Label;
class RectTransform;

/// What the panel shows of its units.
struct TeamSums {
    std::string text_hpSum;
    std::string text_AtkSum;
    float hpBarWidth = 0;
};

/// One unit's share of the sums.
struct UnitSums {
    long long hp = 0;
    long long hpMax = 0;
    long long damage = 0;
};

TeamSums teamSums(const std::vector<UnitSums>& units);

class FightUI_TeamInfo : public Behaviour {
public:
    struct HeroCell {
        Ref<GameObject> cell;
        Ref<Label> Text_lv;
        Ref<GameObject> Image_icon;
    };

    static FightUI_TeamInfo* instance() { return instance_.get(); }

    std::vector<HeroCell> HeroObjList;
    Ref<RectTransform> hpBarTransform;
    Ref<Label> text_hpSum;
    Ref<Label> text_AtkSum;
    float interval = 1;

    /// Fills the cells from the run's heroes and their units in the fight registry; called at every fight start.
    void Pub_RefrHero();

    std::string_view typeName() const override { return "FightUI_TeamInfo"; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void UpdateTotal();

    static inline Ref<FightUI_TeamInfo> instance_;
    struct Shown {
        Ref<HeroBase> unit;
        /// The unit's values when last seen: a fallen unit still counts its maximum, with no hit points left.
        UnitSums last;
    };
    std::vector<Shown> teamHeroBases_;
    float timer_ = 0;
};

} // namespace zorvak
