/*
 * Places dust puffs on a timer that runs from below zero up to it, taking each from the shared
 * pool or making a new one when the pool has none. Every puff carries its own return timer, so the
 * trail keeps no list of them.
 */
#include "game/skills/movement/dust_trail.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/common/skill_effects.h"
#include "game/units/projectile/bullet_pool.h"

namespace zorvak {
namespace {

/// One unit back along the view axis, so that the dust lies behind the runner.
constexpr glm::vec3 kBehind{0, 0, -1};

/// Hands its puff back to the pool a while after it was placed.
class PuffReturn : public Behaviour {
public:
    std::string_view typeName() const override { return "PuffReturn"; }
    void schedule()
    {
        invoke(DustTrail::kPuffSeconds,
               [this] { BulletPool::ReturnBullet(Ref<GameObject>(object()), DustTrail::kPoolKey); });
    }
};

} // namespace

int DustTrail::step(const std::string& puffTemplate, const GameObject& runner, float frameTime,
                    std::vector<Ref<GameObject>>* placed)
{
    int count = 0;
    // The timer starts at 0, so the first call places a puff at once. It then stands at -0.25, and
    // with frames of 0.1 the fourth call places the next.
    while (timer_ >= 0) {
        timer_ -= kInterval;
        ++count;
        Ref<GameObject> puff = takePuff(puffTemplate);
        if (!puff)
            continue;
        puff->transform().setPosition(runner.transform().position() + kBehind);
        // A puff from the pool may still have this component from an earlier use; adding another
        // each time would pile them up.
        PuffReturn* back = puff->get<PuffReturn>();
        if (!back)
            back = &puff->add<PuffReturn>();
        back->schedule();
        if (placed)
            placed->push_back(puff);
    }
    timer_ += frameTime;
    return count;
}

Ref<GameObject> DustTrail::takePuff(const std::string& puffTemplate)
{
    Ref<GameObject> puff = BulletPool::GetBullet(kPoolKey);
    if (puff)
        return puff;
    puff = world().instantiate(puffTemplate);
    if (!puff)
        return nullptr;
    if (SpriteRenderer* sprite = puff->get<SpriteRenderer>())
        sprite->color.a = kPuffAlpha;
    return puff;
}

} // namespace zorvak
