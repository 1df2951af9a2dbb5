// The summoning cards' templates and the summon's puff. The summoned units' own templates come with their unit
// classes.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/summon/skill_zhao_huan_dong_wu.h"
#include "game/skills/summon/skill_zhao_huan_hao_zhu.h"
#include "game/skills/summon/skill_zhao_huan_zong_xiong.h"

namespace zorvak {
namespace {

// Registers three summoning skills, each a root with a single component, and the puff effect,
// which is built with a set lifetime. The skills are given no piece names here, so the puff's name
// has to match the one used where it is made.
constexpr float kPuffSeconds = 1;

const TemplateRegistration kAnimals{"Prefabs/Skill/Skill_召唤动物",
                                    [](GameObject& root) { root.add<Skill_ZhaoHuanDongWu>(); }};
const TemplateRegistration kPorcupine{"Prefabs/Skill/Skill_召唤豪猪",
                                      [](GameObject& root) { root.add<Skill_ZhaoHuanHaoZhu>(); }};
const TemplateRegistration kBear{"Prefabs/Skill/Skill_召唤棕熊",
                                 [](GameObject& root) { root.add<Skill_ZhaoHuanZongXiong>(); }};

const TemplateRegistration kPuff{
    "Prefabs/SkillObj/召唤特效", [](GameObject& root) {
        // Designated initialisers must keep the order in which EffectLook declares its members, so
        // lifetime stays after size.
        buildEffect(root, {.picture = "effects/summon/summon_puff", .size = {1.6f, 1.6f}, .lifetime = kPuffSeconds});
    }};

} // namespace
} // namespace zorvak
