#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;

/// Where a scene object stands: a position that keeps z, a turn about the z axis in degrees, and a scale, each
/// relative to the parent object. World values are computed through the parent chain when asked for; scenes are
/// shallow, so nothing is cached.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 position) { localPosition_ = position; }

    /// Degrees, counter-clockwise.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }

    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 scale) { localScale_ = scale; }

    glm::vec3 position() const;
    void setPosition(glm::vec3 position);
    float rotation() const;
    void setRotation(float degrees);
    /// The scale as seen in the world, ignoring the shear that a turned, unevenly scaled parent would add.
    glm::vec3 lossyScale() const;

    /// The object's +x and +y axes in the world, of unit length.
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;

    void translate(glm::vec3 offset) { setPosition(position() + offset); }

private:
    const Transform* parentTransform() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0, 0, 0};
    float localRotation_ = 0;
    glm::vec3 localScale_{1, 1, 1};
};

} // namespace zorvak
