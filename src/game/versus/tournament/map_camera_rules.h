#pragma once

// The rules of the round scene's camera over the parallel maps: it is pointed at one map at a time, keeps its view
// inside that map's background, and once the fight has started follows a drag and a wheel or pinch zoom. The view
// size is the camera's half-height in world units.

#include <glm/vec2.hpp>

namespace zorvak {

struct CameraBounds {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    glm::vec2 clamp(glm::vec2 at) const;
};

class MapCameraRules {
public:
    static constexpr float kMinZoom = 3;
    static constexpr float kMaxZoom = 10;
    static constexpr float kMapViewSize = 5;
    static constexpr float kWheelFactor = 2;
    static constexpr float kPinchFactor = 0.01f;

    float minZoom = kMinZoom;
    float maxZoom = kMaxZoom;
    float dragSensitivity = 1;

    /// Bounds that keep a view of half-height `size` at `aspect` inside the background centred at `centre`.
    static CameraBounds boundsFor(glm::vec2 centre, glm::vec2 backgroundSize, float size, float aspect);

    /// Points at a map: its origin, its background, bounds of `baseSize`, view size 5.
    void setup(glm::vec2 origin, glm::vec2 backgroundCentre, glm::vec2 backgroundSize, float baseSize, float aspect);

    /// The pointer went down at world point `world`.
    void press(glm::vec2 world) { pressed_ = world; }
    /// The held pointer is now at world point `world` under the camera as it stands; the camera moves by the
    /// difference, and the remembered point is taken again through the moved camera, so that holding still keeps
    /// the view still.
    void drag(glm::vec2 world);
    /// A zoom by `change` of the view size (−2 × wheel, or the pinch change).
    void zoom(float change);
    /// The pinch change: the growth of the distance between two touches, 0.01 a pixel.
    static float pinchChange(glm::vec2 a, glm::vec2 aMoved, glm::vec2 b, glm::vec2 bMoved);

    glm::vec2 position() const { return position_; }
    float size() const { return size_; }
    const CameraBounds& bounds() const { return bounds_; }

private:
    glm::vec2 position_{0, 0};
    glm::vec2 pressed_{0, 0};
    glm::vec2 backgroundCentre_{0, 0};
    glm::vec2 backgroundSize_{0, 0};
    float aspect_ = 16.0f / 9.0f;
    float size_ = kMapViewSize;
    CameraBounds bounds_;
};

} // namespace zorvak
