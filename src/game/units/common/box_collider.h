#pragma once

// The box a scene object occupies on the battlefield: a unit's body (what drag-and-drop picks up and what hit
// tests find), a wall or a tree trunk. It lives in the fight's shape world while its object is shown and follows
// the object's position; walls and trees go on the obstacle layer, which the walking grids avoid. Colliders made
// outside a fight, with no shape world, are inert.

#include "engine/physics/shape_world.h"
#include "engine/scene/behaviour.h"

#include <glm/vec2.hpp>

namespace zorvak {

class BoxCollider : public Behaviour {
public:
    explicit BoxCollider(glm::vec2 size = {0.8f, 1.2f}, glm::vec2 offset = {0, 0.6f},
                         LayerMask layers = layers::kDefault);
    ~BoxCollider() override;

    std::string_view typeName() const override { return "BoxCollider"; }

    glm::vec2 size() const { return size_; }
    /// The box's world bounds now.
    Rect bounds() const;
    ShapeId shape() const { return shape_; }
    OwnerId owner() const { return owner_; }
    /// On the obstacle layer: the walking grids keep off it.
    bool isObstacle() const { return (layers_ & layers::kObstacle) != 0; }

    /// Moves the box to where its object stands now; every movement of a unit calls it, so that queries in the
    /// same frame see the new place.
    void sync();

    /// The collider whose shape carries this owner, while it exists.
    static BoxCollider* ofOwner(OwnerId owner);

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override { sync(); }
    void onDestroy() override;

private:
    glm::vec2 center() const;

    glm::vec2 size_;
    glm::vec2 offset_;
    LayerMask layers_;
    OwnerId owner_;
    ShapeWorld* world_ = nullptr;
    ShapeId shape_;
};

} // namespace zorvak
