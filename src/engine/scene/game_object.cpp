/*
 * Keeps the tree of scene objects: ownership moves as a unique_ptr between a parent's child list
 * and the scene, and parent, scene and activity have to follow each move. Activity flows downwards
 * through refreshActivity, which has the world activate or deactivate the behaviours of each
 * object whose state changes.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

namespace zorvak {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject()
{
    endLife();
    // Children go before this object's own behaviours. Left to the member order, the behaviours
    // would go first, as they are declared last.
    children_.clear();
    behaviours_.clear();
}

void GameObject::setActive(bool active)
{
    activeSelf_ = active;
    // A root has no parent to ask, so being in a scene counts as having an active one.
    refreshActivity(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::refreshActivity(bool parentActive)
{
    const bool active = parentActive && activeSelf_;
    // An unchanged result cannot change anything below either, so the walk stops here. Hiding a
    // child of a hidden parent, for example, changes only activeSelf_ and calls no behaviour.
    if (active == activeInHierarchy_)
        return;
    activeInHierarchy_ = active;
    // Behaviours may show, hide or add objects here, so every step re-reads the current state.
    for (std::size_t i = 0; i < behaviours_.size() && activeInHierarchy_ == active; ++i) {
        if (active)
            world().activate(*behaviours_[i]);
        else
            world().deactivate(*behaviours_[i]);
    }
    // Children get the member rather than the local value, because a callback above may have shown
    // or hidden this object again.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->refreshActivity(activeInHierarchy_);
}

void GameObject::attach(std::unique_ptr<Behaviour> behaviour)
{
    // The link is set before activation, since callbacks started there may already ask for
    // object().
    behaviour->object_ = this;
    Behaviour& attached = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    if (activeInHierarchy_)
        world().activate(attached);
}

void GameObject::setSceneRecursive(Scene* scene)
{
    scene_ = scene;
    for (auto& child : children_)
        child->setSceneRecursive(scene);
}

std::unique_ptr<GameObject> GameObject::detach()
{
    if (parent_) {
        auto& siblings = parent_->children_;
        auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        if (found == siblings.end())
            return nullptr;
        std::unique_ptr<GameObject> detached = std::move(*found);
        siblings.erase(found);
        parent_ = nullptr;
        return detached;
    }
    return scene_ ? scene_->release(*this) : nullptr;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition)
{
    if (parent == parent_ || parent == this)
        return;
    // Moving an object under its own descendant would make the two own each other, cut off from
    // the scene, so the new parent's whole line of ancestors is checked before anything is
    // changed.
    for (GameObject* above = parent; above; above = above->parent_)
        if (above == this)
            throw std::logic_error("cannot move " + name_ + " under its own child");
    // The world values and the target scene are read while the object is still in its old place,
    // because detaching cuts it off from the parent they depend on.
    const glm::vec3 position = transform_.position();
    const float rotation = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    Scene* targetScene = parent ? parent->scene_ : scene_;
    std::unique_ptr<GameObject> self = detach();
    if (!self)
        return;
    if (parent) {
        parent->children_.push_back(std::move(self));
        parent_ = parent;
        setSceneRecursive(parent->scene_);
    } else if (targetScene) {
        targetScene->adopt(std::move(self));
    }
    if (keepWorldPosition) {
        transform_.setPosition(position);
        transform_.setRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1);
        // The local scale is the world scale divided by the parent's: 2 under a parent of 4
        // becomes 0.5. A parent scale of zero has no inverse, so the world value is kept as it is.
        auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
        transform_.setLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    // Activity comes last, so that the callbacks it sets off see the new parent, scene and
    // position.
    refreshActivity(parent ? parent->activeInHierarchy_ : true);
}

GameObject& GameObject::child(int index) const
{
    if (index < 0 || index >= childCount())
        throw std::out_of_range(name_ + " has no child " + std::to_string(index));
    return *children_[static_cast<std::size_t>(index)];
}

int GameObject::siblingIndex() const
{
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index)
{
    // Roots are left in their order; only children of a parent can be moved.
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const int current = siblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    if (current < 0 || current == target)
        return;
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The target is the index after the move. Moving A to 2 in A, B, C, D first leaves B, C, D,
    // and inserting at 2 gives B, C, A, D.
    siblings.insert(siblings.begin() + target, std::move(self));
}

GameObject* GameObject::find(std::string_view path) const
{
    const auto slash = path.find('/');
    // Each part of the path is compared with direct children only: "panel/btn_ok" looks for
    // "panel" here and "btn_ok" right below it. A bare name does not reach grandchildren; findDeep
    // does.
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != first)
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        // Siblings may share a name, so a miss below one of them goes on to the next instead of
        // ending the search.
        if (GameObject* found = child->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

GameObject* GameObject::findDeep(std::string_view name)
{
    if (name_ == name)
        return this;
    for (const auto& child : children_)
        if (GameObject* found = child->findDeep(name))
            return found;
    return nullptr;
}

std::string GameObject::path() const
{
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::destroy()
{
    if (destroyPending_)
        return;
    // The flag is set before the world is told, so repeated calls mark the object once.
    destroyPending_ = true;
    world().markDestroyed(*this);
}

} // namespace zorvak
