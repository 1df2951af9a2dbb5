// The fireball card's template, its flying ball and the burst on each enemy it burns.

#include "content/skills/projectile/effect_template.h"
#include "engine/scene/registry.h"
#include "game/skills/projectile/fireball.h"

namespace zorvak {
namespace {

constexpr const char* kBall = "Prefabs/SkillObj/火焰冲击_火球";
constexpr const char* kBurst = "Prefabs/SkillObj/火焰冲击_命中";
/// The ball is drawn a little smaller than the widest hit it makes; the burst spans the level-3 hit.
constexpr glm::vec2 kBallSize{0.8f, 1.2f};
constexpr glm::vec2 kBurstSize{1.5f, 1.5f};

const TemplateRegistration kSkill{"Prefabs/Skill/Skill_火焰冲击", [](GameObject& root) {
                                      auto& skill = root.add<Skill_HuoYanChongJi>();
                                      skill.子弹 = kBall;
                                      skill.命中特效 = kBurst;
                                  }};
const TemplateRegistration kBallTemplate{
    kBall, [](GameObject& root) { addEffectPicture(root, "effects/projectile/fireball", kBallSize); }};
const TemplateRegistration kBurstTemplate{
    kBurst, [](GameObject& root) { addEffectPicture(root, "effects/projectile/fireball_burst", kBurstSize); }};

} // namespace
} // namespace zorvak
