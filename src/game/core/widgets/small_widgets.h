#pragma once

// Small behaviours that scene objects and templates carry: an outline put on a text when it shows, a button that
// hides itself in every build (a tool of the editor's), an effect that removes itself when its animation ends, and
// the opacity setter of a picture.

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class Image;
class Label;
class SkeletonRenderer;

class Text_OutlineSetter final : public Behaviour {
public:
    float outlineThickness = 2;
    Color outlineColor{0, 0, 0, 1};

    std::string_view typeName() const override { return "Text_OutlineSetter"; }

protected:
    void onCreate() override;
    void onEnable() override;

private:
    Ref<Label> targetText_;
};

class EditorOnlyButton final : public Behaviour {
public:
    std::string_view typeName() const override { return "EditorOnlyButton"; }

protected:
    void onCreate() override;
};

/// Removes its object once the first animation of its figure has played to its end.
class AnimatorEndDestroy final : public Behaviour {
public:
    std::string_view typeName() const override { return "AnimatorEndDestroy"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    Ref<SkeletonRenderer> animator_;
    bool watching_ = false;
};

namespace ImageExtensions {
/// Sets the opacity to alpha / 255, brought into 0..1, keeping the colour; a missing image is an error line.
void SetAlpha(Image* image, int alpha);
} // namespace ImageExtensions

} // namespace zorvak
