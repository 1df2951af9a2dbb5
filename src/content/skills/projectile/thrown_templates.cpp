// The templates of the night blade, the sniper's arrow of light, the hook and the card draw, with their flying
// pieces and hit effects.

#include "content/skills/projectile/effect_template.h"
#include "engine/scene/registry.h"
#include "game/skills/projectile/blade.h"
#include "game/skills/projectile/card_draw.h"
#include "game/skills/projectile/hook.h"
#include "game/skills/projectile/sniper_arrow.h"

namespace zorvak {
namespace {

// Sets up four card skills and the seven pieces they name. A skill's build function adds its
// component and writes the names of its flying piece and, for three of them, of a further effect;
// the registrations at the end give those names a picture and a size. The constants are the link
// between the halves, so a piece renamed through its constant is still found by its skill.
constexpr const char* kBlade = "Prefabs/SkillObj/暗夜之刃_短剑";
constexpr const char* kBladeHit = "Prefabs/SkillObj/暗夜之刃_命中";
constexpr const char* kArrow = "Prefabs/SkillObj/狙击箭_光箭";
constexpr const char* kArrowHit = "Prefabs/SkillObj/狙击箭_命中";
constexpr const char* kHook = "Prefabs/SkillObj/钩子_钩";
constexpr const char* kCard = "Prefabs/SkillObj/抽卡_飞牌";
constexpr const char* kDrawn = "Prefabs/SkillObj/抽卡_抽牌";

/// Blades, hooks and cards are drawn about as wide as what they catch: a radius of 0.5 to 0.75.
constexpr glm::vec2 kBladeSize{1, 0.4f};
// Longer and thinner than the blade, 1.2 by 0.3 against 1 by 0.4; the long side lies along the
// flight once the picture is turned.
constexpr glm::vec2 kArrowSize{1.2f, 0.3f};
// Shared by the blade's hit and the arrow's hit, so a change here resizes both.
constexpr glm::vec2 kHitSize{1, 1};
// One unit wide, which is a radius of 0.5 across the catch.
constexpr glm::vec2 kHookSize{1, 0.5f};
constexpr glm::vec2 kCardSize{0.7f, 0.5f};
// Upright, unlike the flying card: 0.8 wide and 1.1 high against 0.7 by 0.5.
constexpr glm::vec2 kDrawnSize{0.8f, 1.1f};

const TemplateRegistration kBladeSkill{"Prefabs/Skill/Skill_AnYeZhiRen", [](GameObject& root) {
                                           auto& skill = root.add<Skill_AnYeZhiRen>();
                                           skill.子弹 = kBlade;
                                           skill.子弹命中效果 = kBladeHit;
                                       }};
const TemplateRegistration kSniperSkill{"Prefabs/Skill/Skill_JuJiJian", [](GameObject& root) {
                                            auto& skill = root.add<Skill_JuJiJian>();
                                            skill.子弹 = kArrow;
                                            skill.子弹命中效果 = kArrowHit;
                                        }};
// The hook names its flying piece and no hit effect, so one assignment on the returned reference
// is enough.
const TemplateRegistration kHookSkill{"Prefabs/Skill/Skill_GouZi",
                                      [](GameObject& root) { root.add<Skill_GouZi>().子弹 = kHook; }};
const TemplateRegistration kCardSkill{"Prefabs/Skill/Skill_ChouPai", [](GameObject& root) {
                                          auto& skill = root.add<Skill_ChouPai>();
                                          skill.子弹 = kCard;
                                          // A different field from the hit effect of the blade and
                                          // the arrow: it names the drawn card, a piece of its own
                                          // beside the flying one.
                                          skill.抽牌特效 = kDrawn;
                                      }};

const TemplateRegistration kBladeLook{
    kBlade, [](GameObject& root) { addEffectPicture(root, "effects/projectile/night_blade", kBladeSize); }};
// Draws the same picture as the arrow's hit under a name of its own. The two can be given
// different looks later without touching either skill.
const TemplateRegistration kBladeHitLook{
    kBladeHit, [](GameObject& root) { addEffectPicture(root, "effects/projectile/light_arrow_hit", kHitSize); }};
const TemplateRegistration kArrowLook{
    kArrow, [](GameObject& root) { addEffectPicture(root, "effects/projectile/light_arrow", kArrowSize); }};
const TemplateRegistration kArrowHitLook{
    kArrowHit, [](GameObject& root) { addEffectPicture(root, "effects/projectile/light_arrow_hit", kHitSize); }};
const TemplateRegistration kHookLook{
    kHook, [](GameObject& root) { addEffectPicture(root, "effects/projectile/hook", kHookSize); }};
// The picture is one fixed card face from the poker set, so this template by itself does not vary
// the face.
const TemplateRegistration kCardLook{kCard,
                                     [](GameObject& root) { addEffectPicture(root, "bullet/poker/3", kCardSize); }};
const TemplateRegistration kDrawnLook{
    kDrawn, [](GameObject& root) { addEffectPicture(root, "effects/projectile/drawn_card", kDrawnSize); }};

} // namespace
} // namespace zorvak
