#pragma once

// The pop-up that introduces a hero the first time the player picks it: its portrait under a banner, its values at
// level 1, and its two skills, the second of which it learns at level 2.

#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"

#include <array>
#include <string_view>

namespace zorvak {

class GameObject;
class Image;
class Label;
class SceneBuilder;

struct HeroFirstPanel {
    struct SkillRow {
        Ref<GameObject> row;
        Ref<Image> icon;
        Ref<Label> name;
        Ref<Label> info;
    };

    Ref<GameObject> veil;
    Ref<Label> bannerText;
    Ref<GameObject> heroIcon;
    Ref<Label> heroName;
    Ref<Label> heroTag;
    Ref<Label> heroTag2;
    Ref<Label> hp;
    Ref<Label> phyResist;
    Ref<Label> magResist;
    Ref<Label> damage;
    Ref<Label> attackSpeed;
    std::array<SkillRow, 2> skills;

    /// `info` "兵团" introduces a squad; the pick phase always introduces heroes.
    void show(const HeroModel& hero, std::string_view info = "");
    void hide();
};

/// Makes the pop-up, hidden, on the pick canvas; its button calls the pick phase on.
void placeHeroFirstPanel(SceneBuilder& scene, GameObject& canvas, HeroFirstPanel& bound);

} // namespace zorvak
