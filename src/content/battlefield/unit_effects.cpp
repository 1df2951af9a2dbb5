// The effects a unit shows of itself, with no skill behind them: the green cross that rises from a bandaging unit,
// the crossed slashes of a stab in the back, and the crown that rises over a unit that got its skill back at once.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/support/so_zhi_liao.h"

#include <algorithm>

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace zorvak {
namespace {

/// Above the units and their shadows.
// Over the units and the scenery, which sort among themselves by height, and under the bars.
constexpr int kEffectLayer = 1;
constexpr int kEffectOrder = 20;
/// The crown is placed a little under the feet and climbs to just over the overhead bar.
constexpr float kCrownClimb = 2.4f;
constexpr float kCrownClimbSeconds = 0.5f;

/// Moves its object up from where its parent is, over game time, then holds it there.
class Climb : public Behaviour {
public:
    std::string_view typeName() const override { return "Climb"; }

protected:
    void onFrame() override
    {
        elapsed_ += world().time().deltaTime;
        const float share = std::min(elapsed_ / kCrownClimbSeconds, 1.0f);
        transform().setLocalPosition({0, share * kCrownClimb, 0});
    }

private:
    float elapsed_ = 0;
};

void picture(GameObject& root, std::string_view path, glm::vec2 size)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(std::string(path));
    sprite.size = size;
    sprite.sortingLayer = kEffectLayer;
    sprite.sortingOrder = kEffectOrder;
}

// The sign rises and fades by itself; the unit only places it.
const TemplateRegistration kBandageSign{"Prefabs/SkillObj/治疗1", [](GameObject& root) {
                                            picture(root, "effects/support/heal_sign", {0.5f, 0.5f});
                                            root.add<SO_ZhiLiao>();
                                        }};
// One streak along +x; a stab shows two, turned across each other.
const TemplateRegistration kSlash{"Prefabs/SkillObj/动画_刀光", [](GameObject& root) {
                                      picture(root, "effects/unit/slash", {1.1f, 0.41f});
                                  }};
// The follower keeps the root on the unit; the crown itself climbs on a child.
const TemplateRegistration kCrown{"Prefabs/SkillObj/skel_向上王冠", [](GameObject& root) {
                                      GameObject& crown = world().createObject("crown", &root);
                                      picture(crown, "effects/unit/crown", {0.6f, 0.48f});
                                      crown.add<Climb>();
                                  }};

} // namespace
} // namespace zorvak
