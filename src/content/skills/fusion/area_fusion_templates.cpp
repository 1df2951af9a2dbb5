// The templates of the area fusions: the thundercloud, the fire ring and the healing bolt, with their effects.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/fusion/area_fusions.h"

#include <utility>

namespace zorvak {
namespace {

TemplateBuildFunction effect(EffectLook look)
{
    return [look = std::move(look)](GameObject& root) { buildEffect(root, look); };
}

const TemplateRegistration kCloudSkill{"Prefabs/Skill/Skill_RH_雷云",
                                       [](GameObject& root) { root.add<Skill_RH_LeiYun>(); }};
const TemplateRegistration kRingSkill{"Prefabs/Skill/SkillRH_HuoQ_RanSLJ",
                                      [](GameObject& root) { root.add<Skill_RH_HuoQ_RanSLJ>(); }};
const TemplateRegistration kBoltSkill{"Prefabs/Skill/Skill_RH_雷击治疗",
                                      [](GameObject& root) { root.add<Skill_RH_LeiJi_ZhiLiao>(); }};

// The cloud strikes within 3 of itself; its picture is the cloud, the reach shows in its bolts.
const TemplateRegistration kCloud{"Prefabs/SkillObj/融合_雷云",
                                  effect({.picture = "effects/fusion/thundercloud", .size = {3, 2.1f}})};
const TemplateRegistration kBolt{"Prefabs/SkillObj/融合_雷击",
                                 effect({.picture = "effects/fusion/bolt", .size = {0.9f, 1.4f}})};
const TemplateRegistration kCast{"Prefabs/SkillObj/融合_出手",
                                 effect({.picture = "effects/fusion/cast_spark", .size = {0.8f, 0.8f}})};
// Flames burn within 1.5; the ring strikes within 1.5.
const TemplateRegistration kFlame{"Prefabs/SkillObj/融合_火焰",
                                  effect({.picture = "effects/fusion/flame", .size = {1, 1.2f}})};
const TemplateRegistration kFireRing{"Prefabs/SkillObj/融合_火圈",
                                     effect({.picture = "effects/fusion/fire_ring", .size = {3, 3}})};

} // namespace
} // namespace zorvak
