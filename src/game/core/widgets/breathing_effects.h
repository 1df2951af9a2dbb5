#pragma once

// Things that breathe to draw the eye: a badge dot whose opacity rises and falls on the game clock, and an object that
// swells and shrinks about its own scale. Both follow the triangle wave and run on game time.

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace zorvak {

class Image;

class DotBreatheEffect final : public Behaviour {
public:
    float breatheSpeed = 1;
    float minAlpha = 0.3f;
    float maxAlpha = 1;

    /// Holds the dot at its current opacity.
    void PauseBreathe() { paused_ = true; }
    void ResumeBreathe() { paused_ = false; }
    /// Holds the dot at its own colour, fully shown.
    void StopBreatheAndReset();

    std::string_view typeName() const override { return "DotBreatheEffect"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    Ref<Image> dotImage_;
    Color originalColor_;
    bool paused_ = false;
};

class BreathingScale final : public Behaviour {
public:
    /// Seconds from the smallest to the largest; a whole breath takes twice as long.
    float period = 2;
    float maxScale = 1.2f;
    float minScale = 1;

    std::string_view typeName() const override { return "BreathingScale"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    glm::vec3 originalScale_{1, 1, 1};
    float time_ = 0;
};

} // namespace zorvak
