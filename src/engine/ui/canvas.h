#pragma once

#include "engine/ui/rect_transform.h"

#include <vector>

namespace zorvak {

/// The root of a screen's widgets: a rectangle on a root object that spans the scene's design size (750 × 1335
/// upright, 1920 × 1080 across), with the origin at its lower-left corner. Canvases draw in rising sort order, a later
/// one above an earlier one of the same order, and presses reach the top one first.
class Canvas : public RectTransform {
public:
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    /// Spans the design size of the scene on show; its own position, turn and scale are ignored.
    UiFrame frame() const override;
    UiFrame frameIn(const UiFrame&) const override { return frame(); }

    std::string_view typeName() const override { return "Canvas"; }

private:
    int sortOrder_ = 0;
};

/// The canvases on shown root objects, bottom first.
std::vector<Canvas*> canvasesInDrawOrder();

} // namespace zorvak
