#pragma once

#include "engine/base/rect.h"
#include "engine/ui/ui_painter.h"

#include <string>
#include <vector>

namespace zorvak {

/// A control that a tap would reach: the object whose click handler answers, and where to tap it.
struct Tappable {
    std::string path;
    /// The part of its press target that is on screen, in canvas design pixels.
    Rect rect;
    /// Another widget lies over its centre and would take the tap.
    bool covered = false;
};

/// What the screen shows, as a script or a test reads it: the visible texts and the controls that can be tapped.
struct UiDump {
    std::vector<TextBox> texts;
    std::vector<Tappable> tappables;
};

UiDump takeUiDump();

/// One line for each text and each control:
///     text "开始冒险" 275,200 200x72
///     tap Canvas/btn_start 275,200 200x72
///     tap Canvas/btn_back 20,1240 72x72 covered
std::string formatUiDump(const UiDump& dump);

} // namespace zorvak
