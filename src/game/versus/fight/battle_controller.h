#pragma once

// The inspection panel of a versus fight: once the fight runs, a tap on a unit puts a ring under it and shows its
// live values (name and level, portrait, attack, attack interval, hit points with shield, speed, resistances, life
// steal, cooldown reduction, career) and up to four skills with their cooldown progress and charges. A tap on empty
// ground hides it; a tap on scenery keeps the last unit's values. Every tap is read on the battlefield under it, a tap
// on a widget too.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>

namespace zorvak {

class GameObject;
class HeroBase;
class Image;
class Label;

/// The texts of the panel for one unit.
struct UnitReadout {
    std::string name;
    std::string attack;
    std::string attackInterval;
    std::string hitPoints;
    std::string moveSpeed;
    std::string physicalResist;
    std::string magicResist;
    std::string lifeSteal;
    std::string cooldownCut;
};

UnitReadout readoutOf(const HeroBase& unit);
/// A skill's cooldown progress, 0 to 100; 0 for a skill without a cooldown.
float cooldownProgress(float current, float maximum);
/// The career icon of a career; empty for an unknown one.
std::string careerIcon(std::string_view career);

class BattleController final : public MonoBase, public PointerWatcher {
public:
    static constexpr int kSkillRows = 4;
    static constexpr float kRingForever = 999;

    struct SkillRow {
        Ref<GameObject> row;
        /// The cooldown bar: an image filled from the left.
        Ref<Image> cooldown;
        Ref<Image> icon;
        Ref<Label> count;
    };

    std::string 光圈预制件;
    Ref<GameObject> panel_heroInfo;
    Ref<Label> text_name;
    Ref<GameObject> skelUI父节点;
    Ref<Image> image_heroCareerIcon;
    Ref<Label> text_攻击;
    Ref<Label> text_攻击速度;
    Ref<Label> text_生命;
    Ref<Label> text_移动速度;
    Ref<Label> text_物理抵抗;
    Ref<Label> text_魔法抵抗;
    Ref<Label> text_吸血;
    Ref<Label> text_技能CD;
    std::array<SkillRow, kSkillRows> skillShowObjList;
    glm::vec3 posOffset{0, 0, 0};

    bool isShowHeroInfo = false;
    Ref<GameObject> taraObj;
    Ref<HeroBase> heroBase;

    void ShowPanel(float x, float y);
    /// The panel for a tapped object: a unit shows, scenery keeps the panel, nothing hides it.
    void select(GameObject* tapped);

    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;

    std::string_view typeName() const override { return "BattleController"; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void refresh();
    void showPortrait();
    void showRing(bool shown);

    Ref<GameObject> ring_;
    Ref<HeroBase> portraitOf_;
};

} // namespace zorvak
