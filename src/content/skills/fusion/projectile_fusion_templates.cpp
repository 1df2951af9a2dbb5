// The templates of the projectile fusions: the trap blade, the blood bats and the poison staff, with what they throw.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/fusion/skill_rh_tan_tl_du.h"
#include "game/skills/fusion/skill_rh_xi_xue_bian_f.h"
#include "game/skills/fusion/skill_rh_xian_j_chuan_cx.h"

#include <utility>

namespace zorvak {
namespace {

TemplateBuildFunction effect(EffectLook look)
{
    return [look = std::move(look)](GameObject& root) { buildEffect(root, look); };
}

const TemplateRegistration kTrapBlade{"Prefabs/Skill/SkillRH_XianJ_ChuanCX",
                                      [](GameObject& root) { root.add<Skill_RH_XianJ_ChuanCX>(); }};
const TemplateRegistration kBloodBats{"Prefabs/Skill/Skill_RH_XiXue_BianF",
                                      [](GameObject& root) { root.add<Skill_RH_XiXue_BianF>(); }};
const TemplateRegistration kPoisonStaff{"Prefabs/Skill/Skill_RH_TanTL_DuB",
                                        [](GameObject& root) { root.add<Skill_RH_TanTL_Du>(); }};

// The blade and the staff point to +x and are turned to their heading; the bat faces right and is mirrored.
const TemplateRegistration kBlade{"Prefabs/SkillObj/融合_飞刀",
                                  effect({.picture = "effects/fusion/throwing_blade", .size = {1.2f, 0.5f}})};
// A trap springs within 0.5 of itself.
const TemplateRegistration kTrap{"Prefabs/SkillObj/融合_陷阱",
                                 effect({.picture = "effects/fusion/trap", .size = {1, 1}})};
const TemplateRegistration kTrapSnap{"Prefabs/SkillObj/融合_陷阱命中",
                                     effect({.picture = "effects/fusion/trap_snap", .size = {0.8f, 1}})};
const TemplateRegistration kBloodBat{"Prefabs/SkillObj/融合_吸血蝙蝠",
                                     effect({.picture = "effects/teleport/howling_bat", .size = {0.8f, 0.6f}})};
const TemplateRegistration kStaff{"Prefabs/SkillObj/融合_毒法杖",
                                  effect({.picture = "effects/fusion/poison_staff", .size = {1.2f, 0.5f}})};
const TemplateRegistration kPoisonPop{"Prefabs/SkillObj/融合_毒爆",
                                      effect({.picture = "effects/fusion/poison_burst", .size = {0.8f, 0.8f}})};

} // namespace
} // namespace zorvak
