// The templates of the counter and taunt fusions and their counter flashes. The hardy counter is made by name in
// fights; its template exists for the screens that make a card's template without a holder.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/fusion/counter_fusions.h"

namespace zorvak {
namespace {

const TemplateRegistration kTauntCounter{"Prefabs/Skill/SkillRH_ChaoF_FanJ",
                                         [](GameObject& root) { root.add<Skill_RH_ChaoF_FanJ>(); }};
const TemplateRegistration kHardyCounter{"Prefabs/Skill/SkillRH_GangYi_FanJi",
                                         [](GameObject& root) { root.add<Skill_RH_GangYi_FanJi>(); }};
const TemplateRegistration kStealCounter{"Prefabs/Skill/Skill_RH_XiXue_FanJi",
                                         [](GameObject& root) { root.add<Skill_RH_XiXue_FanJi>(); }};
const TemplateRegistration kBlinkTaunt{"Prefabs/Skill/SkillRH_闪烁嘲讽",
                                       [](GameObject& root) { root.add<Skill_RH_ShanS_ChaoF>(); }};

// Turned toward the attacker: the art points to +x. The counters reach 2.2 and 2.5 units.
const TemplateRegistration kCounterFlash{
    "Prefabs/SkillObj/融合_反击效果", [](GameObject& root) {
        buildEffect(root, {.picture = "effects/fusion/counter_slash", .size = {5, 5}});
    }};
const TemplateRegistration kStealFlash{
    "Prefabs/SkillObj/融合_吸血反击", [](GameObject& root) {
        buildEffect(root, {.picture = "effects/fusion/blood_slash", .size = {2, 1.2f}});
    }};

} // namespace
} // namespace zorvak
