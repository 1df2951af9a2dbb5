// The templates of the bouncing staff, the storm hammer with its burst, and the bat swarm.

#include "content/skills/projectile/effect_template.h"
#include "engine/scene/registry.h"
#include "game/skills/projectile/bat_swarm.h"
#include "game/skills/projectile/staff_and_hammer.h"

namespace zorvak {
namespace {

// Pairs three skills with the pieces they throw: the skill's build function stores a piece's name
// in the new component, and a second registration under that same name builds the picture through
// addEffectPicture. The hammer names two pieces, its flying head and its blast; the staff and the
// bats name one each. Name and size are constants, so the look of a piece can change without
// touching the skill.
constexpr const char* kStaff = "Prefabs/SkillObj/弹弹乐_法杖";
constexpr const char* kHammer = "Prefabs/SkillObj/斯文锤子_锤";
constexpr const char* kBlast = "Prefabs/SkillObj/斯文锤子_爆炸";
constexpr const char* kBat = "Prefabs/SkillObj/蝙蝠狂潮_蝙蝠";

// Width by height in world units, for a picture that points right before it is turned: 1.1 is the
// staff's length and 0.4 its thickness.
constexpr glm::vec2 kStaffSize{1.1f, 0.4f};
constexpr glm::vec2 kHammerSize{1, 0.6f};
/// As wide as the hammer's blast, three units each way.
constexpr glm::vec2 kBlastSize{6, 6};
constexpr glm::vec2 kBatSize{0.9f, 0.6f};

const TemplateRegistration kStaffSkill{"Prefabs/Skill/Skill_TanTanLe",
                                       [](GameObject& root) { root.add<Skill_TanTanLe>().子弹 = kStaff; }};
const TemplateRegistration kHammerSkill{"Prefabs/Skill/Skill_斯文锤子", [](GameObject& root) {
                                            // Two fields are set, so the component is held by
                                            // reference instead of being assigned to in one
                                            // expression.
                                            auto& skill = root.add<Skill_SiWenChuiZi>();
                                            skill.子弹 = kHammer;
                                            skill.爆炸特效 = kBlast;
                                        }};
const TemplateRegistration kBatSkill{"Prefabs/Skill/Skill_BianFuQun",
                                     [](GameObject& root) { root.add<Skill_BianFuQun>().子弹 = kBat; }};

const TemplateRegistration kStaffLook{
    kStaff, [](GameObject& root) { addEffectPicture(root, "effects/projectile/bounce_staff", kStaffSize); }};
const TemplateRegistration kHammerLook{
    kHammer, [](GameObject& root) { addEffectPicture(root, "effects/projectile/storm_hammer", kHammerSize); }};
const TemplateRegistration kBlastLook{
    kBlast, [](GameObject& root) { addEffectPicture(root, "effects/projectile/storm_blast", kBlastSize); }};
const TemplateRegistration kBatLook{
    kBat, [](GameObject& root) { addEffectPicture(root, "effects/projectile/bat", kBatSize); }};

} // namespace
} // namespace zorvak
