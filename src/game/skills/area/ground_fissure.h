#pragma once

// The ground fissure: seven pieces of broken ground in a line from the caster towards its target, one unit apart.
// Every unit of the other side touching a piece when it opens, corpses too, is struck as by a basic attack,
// stunned and thrown aside; the pieces then stand as walls that paths must go round until they sink again. The
// walking grids are rebuilt when the pieces rise and again after they have sunk.

#include "engine/routine/routine.h"
#include "game/units/skill/skill_base.h"

#include <string>
#include <vector>

namespace zorvak {

class Skill_DiLieBo : public SkillBase {
public:
    static constexpr int kPieces = 7;

    Skill_DiLieBo();
    std::string_view typeName() const override { return "Skill_DiLieBo"; }

    std::string 子弹;
    float 子弹存活时间 = 6;
    int 伤害 = 120;
    std::string bulletType = "子弹_地裂";

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    Routine ReturnBulletToPoolAfterDelay(Ref<GameObject> bullet, float delay, std::string key);
    Routine ReScanDelay(float delay);
    /// Rebuilds every walking grid of the fight at once; nothing outside a fight.
    static void rescan();

protected:
    /// The routines end with the skill: sink its standing pieces and rebuild the grids now, or they stay walls.
    void onDestroy() override;

private:
    Ref<GameObject> placePiece(glm::vec3 at);
    void strike(GameObject& caster, const glm::vec3* points);

    std::vector<Ref<GameObject>> standing_;
    int rescansDue_ = 0;
};

} // namespace zorvak
