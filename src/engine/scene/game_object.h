#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class Behaviour;
class Scene;

/// A thing in a scene: a named, tagged node of the hierarchy with a transform and the behaviours that give it life.
/// Its parent (or, for a root, its scene) owns it; everything else holds a `Ref`. Destruction takes effect at the end
/// of the frame, and until then the object keeps its place among its siblings.
class GameObject : public Lifetimed {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Showing an object creates and enables its behaviours that were waiting for it; hiding one disables them and
    /// ends their routines.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    /// Moves the object under another parent (or to its scene's root with nullptr), keeping its world position unless
    /// told otherwise.
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject& child(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// A descendant by name, or by a path of names such as "panel/btn_ok"; nullptr when there is none.
    GameObject* find(std::string_view path) const;
    /// This object or the first descendant (depth first) with the name; nullptr when there is none.
    GameObject* findDeep(std::string_view name);

    /// The object's path from its root, for logs and scripts: "Canvas/panel/btn_ok".
    std::string path() const;

    template <class T, class... Args>
    T& add(Args&&... arguments)
    {
        auto behaviour = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& added = *behaviour;
        attach(std::move(behaviour));
        return added;
    }

    /// The first behaviour of the type, or nullptr.
    template <class T>
    T* get() const
    {
        for (const auto& behaviour : behaviours_)
            if (auto* found = dynamic_cast<T*>(behaviour.get()); found && behaviour->isAlive())
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAll() const
    {
        std::vector<T*> found;
        for (const auto& behaviour : behaviours_)
            if (auto* typed = dynamic_cast<T*>(behaviour.get()); typed && behaviour->isAlive())
                found.push_back(typed);
        return found;
    }

    /// The first behaviour of the type on this object or below it, depth first.
    template <class T>
    T* getInChildren(bool includeInactive = false)
    {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* own = get<T>())
            return own;
        for (const auto& child : children_)
            if (T* found = child->getInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false)
    {
        std::vector<T*> found;
        collect<T>(found, includeInactive);
        return found;
    }

    /// The first behaviour of the type on this object or one of its parents.
    template <class T>
    T* getInParent()
    {
        for (GameObject* object = this; object; object = object->parent_)
            if (T* found = object->get<T>())
                return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    /// Marks the object for destruction at the end of the frame.
    void destroy();
    bool isDestroyPending() const { return destroyPending_; }

    Scene* scene() const { return scene_; }

private:
    friend class Scene;
    friend class World;
    friend class Behaviour;

    void attach(std::unique_ptr<Behaviour> behaviour);
    void refreshActivity(bool parentActive);
    void setSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> detach();

    template <class T>
    void collect(std::vector<T*>& found, bool includeInactive)
    {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (T* own : getAll<T>())
            found.push_back(own);
        for (const auto& child : children_)
            child->collect<T>(found, includeInactive);
    }

    std::string name_;
    std::string tag_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    /// Its behaviours have had their last callbacks; set once, so that an object torn down with its parent and on
    /// its own as well says goodbye only once.
    bool tornDown_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

} // namespace zorvak
