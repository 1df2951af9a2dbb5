/*
 * Picks an entry by random index; the empty check comes first because there is no index to draw.
 */
#include "game/skills/projectile/random_enemy.h"

#include "platform/random.h"

namespace zorvak {

GameObject* SelectRandomEnemy(const std::vector<GameObject*>& enemyList)
{
    if (enemyList.empty())
        return nullptr;
    return enemyList[static_cast<std::size_t>(rng().range(0, static_cast<int>(enemyList.size())))];
}

} // namespace zorvak
