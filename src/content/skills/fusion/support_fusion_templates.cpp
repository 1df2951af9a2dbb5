// The templates of the support and summon fusions. The side shield is made by name in fights; its template is the
// campaign's opening shield.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/fusion/support_fusions.h"

namespace zorvak {
namespace {

const TemplateRegistration kSideShield{"Prefabs/Skill/Skill_团队护盾",
                                       [](GameObject& root) { root.add<Skill_RH_Touk_HuDun>(); }};
const TemplateRegistration kHealingShield{"Prefabs/Skill/Skill_自愈盾",
                                          [](GameObject& root) { root.add<Skill_RH_MoFD_MoYao>(); }};
const TemplateRegistration kThickPorcupine{"Prefabs/Skill/Skill_召唤厚血豪猪",
                                           [](GameObject& root) { root.add<Skill_RH_HaoZ_GangY>(); }};

} // namespace
} // namespace zorvak
