#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace zorvak {

/// A picture on a widget: a panel, an icon, a progress bar. With no picture it is a plain rectangle of its colour.
class Image : public Graphic {
public:
    std::string picture;
    /// Shown instead of a greyed `picture` while the control it belongs to is switched off; empty for the greyed one.
    std::string switchedOffPicture;
    ImageType type = ImageType::Simple;
    /// The border of a nine-slice picture, in design pixels.
    Insets slice;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;
    /// Keeps the picture's own proportions inside the rectangle.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void setFillAmount(float amount);

    void draw(UiPainter& painter, const UiNode& node) const override;

    std::string_view typeName() const override { return "Image"; }

private:
    float fillAmount_ = 1;
};

} // namespace zorvak
