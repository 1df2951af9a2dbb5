/*
 * Lends out effect objects through one first-in, first-out queue per kind. ReturnBullet switches a
 * piece off and appends it, and GetBullet takes the front one and switches it on. The queues are
 * static, so every caller shares them whether or not a BulletPool object exists in the scene.
 */
#include "game/units/projectile/bullet_pool.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <deque>
#include <map>
#include <utility>

namespace zorvak {
namespace {

std::map<std::string, std::deque<Ref<GameObject>>, std::less<>>& pools()
{
    // The transparent std::less<> lets find take a string_view without building a std::string.
    static std::map<std::string, std::deque<Ref<GameObject>>, std::less<>> queues;
    return queues;
}

} // namespace

Ref<GameObject> BulletPool::GetBullet(std::string_view bulletType)
{
    auto found = pools().find(bulletType);
    if (found == pools().end() || found->second.empty())
        return nullptr;
    Ref<GameObject> bullet = found->second.front();
    found->second.pop_front();
    // The dead piece is already popped, so each call drops at most one. With a dead piece ahead of
    // a live one, the first call returns none and the second the live piece.
    if (!bullet || bullet->isDestroyPending())
        return nullptr;
    bullet->setActive(true);
    return bullet;
}

void BulletPool::ReturnBullet(Ref<GameObject> bullet, std::string_view bulletType)
{
    if (bullet)
        bullet->setActive(false);
    auto found = pools().find(bulletType);
    if (found == pools().end())
        found = pools().emplace(std::string(bulletType), std::deque<Ref<GameObject>>{}).first;
    found->second.push_back(std::move(bullet));
}

int BulletPool::waiting(std::string_view bulletType)
{
    auto found = pools().find(bulletType);
    if (found == pools().end())
        return 0;
    int count = 0;
    for (const Ref<GameObject>& bullet : found->second)
        count += bullet && !bullet->isDestroyPending() ? 1 : 0;
    return count;
}

void BulletPool::Clear()
{
    pools().clear();
}

void BulletPool::onCreate()
{
    world().keepAcrossScenes(object());
}

// The parameters are taken by value because the routine still needs them after the wait, when the
// caller's own may be gone.
Routine ReturnBulletToPoolAfterDelay(Ref<GameObject> bullet, float delay, std::string bulletType)
{
    co_await wait(delay);
    BulletPool::ReturnBullet(bullet, bulletType);
}

} // namespace zorvak
