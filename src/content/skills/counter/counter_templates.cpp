// The taunt and counter cards' templates and the taunt's effects.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/counter/skill_chao_feng.h"
#include "game/skills/counter/skill_fan_ji.h"

namespace zorvak {
namespace {

const TemplateRegistration kTaunt{"Prefabs/Skill/Skill_嘲讽", [](GameObject& root) { root.add<Skill_ChaoFeng>(); }};

const TemplateRegistration kCounter{"Prefabs/Skill/Skill_FanJi",
                                    [](GameObject& root) { root.add<Skill_FanJi>().useCounterSkin(); }};

// The taunt's shout covers the largest taunt reach, 4 units round the caster.
const TemplateRegistration kShout{"Prefabs/SkillObj/嘲讽特效", [](GameObject& root) {
                                      buildEffect(root, {.picture = "effects/counter/taunt_shout", .size = {8, 8}});
                                  }};

const TemplateRegistration kTaunted{
    "Prefabs/SkillObj/嘲讽命中", [](GameObject& root) {
        buildEffect(root, {.picture = "effects/counter/taunt_mark", .size = {0.8f, 0.8f}});
    }};

} // namespace
} // namespace zorvak
