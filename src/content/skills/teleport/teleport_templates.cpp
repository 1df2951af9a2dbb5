// The teleport card's template and its blink effects.

#include "content/skills/common/effect_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/skills/teleport/skill_chuan_song.h"

namespace zorvak {
namespace {

constexpr float kBlinkEffectSeconds = 0.6f;

const TemplateRegistration kTeleport{"Prefabs/Skill/Skill_传送", [](GameObject& root) { root.add<Skill_ChuanSong>(); }};

const TemplateRegistration kDeparture{
    "Prefabs/SkillObj/传送走", [](GameObject& root) {
        buildEffect(root,
                    {.picture = "effects/teleport/departure", .size = {1.6f, 2.2f}, .lifetime = kBlinkEffectSeconds});
    }};

const TemplateRegistration kArrival{
    "Prefabs/SkillObj/传送来", [](GameObject& root) {
        buildEffect(root,
                    {.picture = "effects/teleport/arrival", .size = {1.6f, 2.2f}, .lifetime = kBlinkEffectSeconds});
    }};

} // namespace
} // namespace zorvak
