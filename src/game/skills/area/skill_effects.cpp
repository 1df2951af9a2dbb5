#include "game/skills/area/skill_effects.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"

#include <map>
#include <vector>

namespace zorvak {
namespace {

/// Removes its object after a time.
class TimedRemoval : public Behaviour {
public:
    explicit TimedRemoval(float seconds) : seconds_(seconds) {}
    std::string_view typeName() const override { return "TimedRemoval"; }

protected:
    void onStart() override
    {
        invoke(seconds_, [this] { object().destroy(); });
    }

private:
    float seconds_;
};

std::map<std::string, std::vector<Ref<GameObject>>, std::less<>>& pools()
{
    static std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> pools;
    return pools;
}

} // namespace

bool beingRemoved(const Behaviour& skill)
{
    return skill.hasObject() && skill.object().isDestroyPending();
}

Ref<GameObject> spawnEffectFor(std::string_view templatePath, glm::vec3 at, float seconds)
{
    if (templatePath.empty())
        return nullptr;
    Ref<GameObject> effect = world().instantiate(templatePath, at);
    if (effect)
        effect->add<TimedRemoval>(seconds);
    return effect;
}

void showHitEffect(std::string_view templatePath, HeroBase& unit, float seconds, glm::vec3 offset)
{
    if (templatePath.empty() || !unit.obj)
        return;
    fightShow().follower(templatePath, *unit.obj, unit.position() + offset, 0, seconds);
}

Ref<GameObject> BulletPool::GetBullet(std::string_view key)
{
    auto found = pools().find(key);
    if (found == pools().end())
        return nullptr;
    std::vector<Ref<GameObject>>& waiting = found->second;
    while (!waiting.empty()) {
        Ref<GameObject> piece = waiting.back();
        waiting.pop_back();
        if (piece && !piece->isDestroyPending()) {
            piece->setActive(true);
            return piece;
        }
    }
    return nullptr;
}

void BulletPool::ReturnBullet(Ref<GameObject> piece, std::string_view key)
{
    if (!piece || piece->isDestroyPending())
        return;
    piece->setActive(false);
    auto found = pools().find(key);
    if (found == pools().end())
        found = pools().emplace(std::string(key), std::vector<Ref<GameObject>>{}).first;
    for (const Ref<GameObject>& kept : found->second) {
        if (kept.get() == piece.get())
            return;
    }
    found->second.push_back(piece);
}

int BulletPool::waiting(std::string_view key)
{
    auto found = pools().find(key);
    if (found == pools().end())
        return 0;
    int count = 0;
    for (const Ref<GameObject>& piece : found->second)
        count += piece && !piece->isDestroyPending() ? 1 : 0;
    return count;
}

} // namespace zorvak
