/*
 * Moves root objects in and out of a scene's ownership. Adopting clears the parent link and sets
 * the scene before storing the object; releasing only hands back ownership, or null when the
 * object isn't a root here.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace zorvak {

GameObject& Scene::adopt(std::unique_ptr<GameObject> object)
{
    GameObject& adopted = *object;
    adopted.parent_ = nullptr;
    adopted.setSceneRecursive(this);
    roots_.push_back(std::move(object));
    return adopted;
}

std::unique_ptr<GameObject> Scene::release(GameObject& root)
{
    auto found = std::find_if(roots_.begin(), roots_.end(), [&](const auto& owned) { return owned.get() == &root; });
    if (found == roots_.end())
        return nullptr;
    std::unique_ptr<GameObject> released = std::move(*found);
    roots_.erase(found);
    return released;
}

void Scene::destroyAll()
{
    for (auto& root : roots_)
        root->destroy();
}

} // namespace zorvak
