// The effects a unit shows of itself, with no skill behind them: the green cross that rises from a bandaging unit,
// the crossed slashes of a stab in the back, and the crown over a unit that got its skill back at once.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/support/so_zhi_liao.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace zorvak {
namespace {

/// Above the units and their shadows.
constexpr int kEffectOrder = 20;

void picture(GameObject& root, std::string_view path, glm::vec2 size)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(std::string(path));
    sprite.size = size;
    sprite.sortingOrder = kEffectOrder;
}

// The sign rises and fades by itself; the unit only places it.
const TemplateRegistration kBandageSign{"Prefabs/SkillObj/治疗1", [](GameObject& root) {
                                            picture(root, "effects/support/heal_sign", {0.5f, 0.5f});
                                            root.add<SO_ZhiLiao>();
                                        }};
// One streak along +x; a stab shows two, turned across each other.
const TemplateRegistration kSlash{"Prefabs/SkillObj/动画_刀光", [](GameObject& root) {
                                      picture(root, "effects/unit/slash", {1.4f, 0.52f});
                                  }};
const TemplateRegistration kCrown{"Prefabs/SkillObj/skel_向上王冠", [](GameObject& root) {
                                      picture(root, "effects/unit/crown", {0.6f, 0.48f});
                                  }};

} // namespace
} // namespace zorvak
