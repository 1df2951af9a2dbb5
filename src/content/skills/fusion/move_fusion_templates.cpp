// The templates of the blink-whirlwind and charge fusions, the charge's empty carrier, its hit and its dust.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/fusion/skill_rh_xuan_fz_chuan_s.h"
#include "game/skills/fusion/skill_rh_ye_mcz_re_l.h"

namespace zorvak {
namespace {

const TemplateRegistration kBlinkWhirl{"Prefabs/Skill/SkillRH_旋风斩传送",
                                       [](GameObject& root) { root.add<Skill_RH_XuanFZ_ChuanS>(); }};
const TemplateRegistration kFieryCharge{"Prefabs/Skill/Skill_RH野蛮冲撞_热烈",
                                        [](GameObject& root) { root.add<Skill_RH_YeMCZ_ReL>(); }};
const TemplateRegistration kCarrier{"Prefabs/SkillObj/融合_空物体", [](GameObject&) {}};
// The charge strikes within 1.5 of the holder.
const TemplateRegistration kChargeHit{
    "Prefabs/SkillObj/融合_冲撞击中", [](GameObject& root) {
        buildEffect(root, {.picture = "effects/fusion/charge_hit", .size = {1.5f, 1.5f}});
    }};
const TemplateRegistration kChargeDust{
    "Prefabs/SkillObj/融合_冲撞烟雾", [](GameObject& root) {
        buildEffect(root, {.picture = "effects/fusion/charge_dust", .size = {1, 0.7f}});
    }};

} // namespace
} // namespace zorvak
