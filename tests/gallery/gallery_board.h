#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>

namespace zorvak {

class Image;
class Label;
class SkeletonRenderer;
class Slider;

namespace gallery {

class GridWalker;

/// The gallery's controller: it writes what the player last did into the screen's status texts, steps the figure
/// through its motions, and keeps the progress bar and the dial turning, so that a picture shows them part full.
class GalleryBoard : public Behaviour {
public:
    /// The last button, switch or choice used.
    Ref<Label> status;
    Ref<Label> sliderValue;
    Ref<Label> typed;
    Ref<Label> chosenRow;
    Ref<Label> tappedLink;
    Ref<Label> motion;
    Ref<Label> progressText;
    Ref<Slider> progress;
    Ref<Image> dial;
    Ref<SkeletonRenderer> figure;
    Ref<GridWalker> walker;
    /// How often the unit reached a flag.
    Ref<Label> arrivals;

    void showStatus(const std::string& text);
    void showSliderValue(float value);
    void showTyped(const std::string& text);
    void showRow(int row);
    void showLink(const std::string& id);
    /// Plays the figure's next motion.
    void nextMotion();

    std::string_view typeName() const override { return "GalleryBoard"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    void playMotion();

    std::size_t motionIndex_ = 0;
};

} // namespace gallery
} // namespace zorvak
