// The templates of the javelin, the tornado (with the carrier of each lift) and the poison ball.

#include "content/skills/projectile/effect_template.h"
#include "engine/scene/registry.h"
#include "game/skills/projectile/javelin.h"
#include "game/skills/projectile/poison_ball.h"
#include "game/skills/projectile/tornado.h"

namespace zorvak {
namespace {

// Ties the javelin, tornado and poison skills to their pieces by name: each constant serves both
// as a value stored in a skill and as the key under which the piece's picture is registered. The
// tornado skill carries two such names, one for the funnel and one for the lift. The pieces get a
// picture and a size here, and no behaviour.
constexpr const char* kJavelin = "Prefabs/SkillObj/串串香_矛";
constexpr const char* kTornado = "Prefabs/SkillObj/吹风_龙卷风";
constexpr const char* kLift = "Prefabs/SkillObj/吹风_卷起";
constexpr const char* kPoison = "Prefabs/SkillObj/毒爆喷射_毒球";

/// The javelin and the tornado catch within 0.5, the poison ball within 1.
constexpr glm::vec2 kJavelinSize{1.4f, 0.3f};
// Catching within 0.5 means 1 unit from side to side, which is the width drawn here.
constexpr glm::vec2 kTornadoSize{1, 1};
constexpr glm::vec2 kLiftSize{1, 1.6f};
// A catch of 1 spans 2 units, so the picture is a little narrower than that and a little taller.
constexpr glm::vec2 kPoisonSize{1.6f, 2.2f};

const TemplateRegistration kJavelinSkill{"Prefabs/Skill/Skill_ChuanChuanXiang",
                                         [](GameObject& root) { root.add<Skill_ChuanChuanXiang>().子弹 = kJavelin; }};
const TemplateRegistration kTornadoSkill{"Prefabs/Skill/Skill_ChuiFeng", [](GameObject& root) {
                                             auto& skill = root.add<Skill_ChuiFeng>();
                                             skill.子弹 = kTornado;
                                             skill.子弹命中效果 = kLift;
                                         }};
// The template name and the class name differ, so a search for one does not find the other.
const TemplateRegistration kPoisonSkill{"Prefabs/Skill/Skill_JuDuPenShe",
                                        [](GameObject& root) { root.add<Skill_DuBaoPenShe>().子弹 = kPoison; }};

const TemplateRegistration kJavelinLook{
    kJavelin, [](GameObject& root) { addEffectPicture(root, "effects/projectile/javelin", kJavelinSize); }};
const TemplateRegistration kTornadoLook{
    kTornado, [](GameObject& root) { addEffectPicture(root, "effects/projectile/tornado", kTornadoSize); }};
const TemplateRegistration kLiftLook{
    kLift, [](GameObject& root) { addEffectPicture(root, "effects/projectile/tornado_lift", kLiftSize); }};
const TemplateRegistration kPoisonLook{
    kPoison, [](GameObject& root) { addEffectPicture(root, "effects/projectile/poison_ball", kPoisonSize); }};

} // namespace
} // namespace zorvak
