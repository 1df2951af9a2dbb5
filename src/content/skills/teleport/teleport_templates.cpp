// The teleport cards' templates (the blink and its two fusions) and their effects.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/teleport/skill_chuan_song.h"
#include "game/skills/teleport/skill_rh_chuan_s_bian_f.h"
#include "game/skills/teleport/skill_rh_chuan_s_re_x.h"

namespace zorvak {
namespace {

// Registers the blink, its departure and arrival effects, and two fusions with the bat picture.
// The skills get a bare component and no piece names, so the effect names are fixed by their
// registrations. This duration is shared by departure and arrival, which keeps the two ends of a
// blink equally long.
constexpr float kBlinkEffectSeconds = 0.6f;

const TemplateRegistration kTeleport{"Prefabs/Skill/Skill_传送", [](GameObject& root) { root.add<Skill_ChuanSong>(); }};

const TemplateRegistration kDeparture{
    "Prefabs/SkillObj/传送走", [](GameObject& root) {
        buildEffect(root,
                    {.picture = "effects/teleport/departure", .size = {1.6f, 2.2f}, .lifetime = kBlinkEffectSeconds});
    }};

const TemplateRegistration kArrival{
    "Prefabs/SkillObj/传送来", [](GameObject& root) {
        // Same size and lifetime as the departure; only the picture differs. Change both together
        // if the ends should still match.
        buildEffect(root,
                    {.picture = "effects/teleport/arrival", .size = {1.6f, 2.2f}, .lifetime = kBlinkEffectSeconds});
    }};

} // namespace
} // namespace zorvak

namespace zorvak {
namespace {

const TemplateRegistration kBatJump{"Prefabs/Skill/SkillRH_ChuanS_BianF",
                                    [](GameObject& root) { root.add<Skill_RH_ChuanS_BianF>(); }};
const TemplateRegistration kBlinkDance{"Prefabs/Skill/SkillRH_ChuanS_ReX",
                                       [](GameObject& root) { root.add<Skill_RH_ChuanS_ReX>(); }};
// The bat's art faces right; it is mirrored, never turned.
const TemplateRegistration kBat{
    "Prefabs/SkillObj/融合_蝙蝠", [](GameObject& root) {
        // No lifetime is given, so EffectLook's own default applies, unlike the two blink effects
        // with their 0.6 seconds.
        buildEffect(root, {.picture = "effects/teleport/howling_bat", .size = {0.8f, 0.6f}});
    }};

} // namespace
} // namespace zorvak
