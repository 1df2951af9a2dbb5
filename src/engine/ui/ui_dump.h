#pragma once

#include "engine/base/rect.h"
#include "engine/ui/ui_painter.h"

#include <string>
#include <vector>

namespace zorvak {

enum class Gesture { Tap, Drag };

/// A control that a finger would reach: the object whose handler answers, how to use it, and where.
struct UiControl {
    std::string path;
    /// The part of its press target that is on screen, in canvas design pixels.
    Rect rect;
    /// Tap for what answers clicks (buttons, toggles, fields), drag for what only follows the finger (sliders, lists).
    Gesture gesture = Gesture::Tap;
    /// Another widget lies over its centre and would take the press.
    bool covered = false;
    /// It can be pressed, yet shows itself as the choice in use.
    bool chosen = false;
};

/// What the screen shows, as a script or a test reads it: the visible texts and the controls that can be used.
struct UiDump {
    std::vector<TextBox> texts;
    /// For each text, whether a picture drawn after it lies over its middle: it is under an open panel or its veil.
    std::vector<bool> textsCovered;
    std::vector<UiControl> controls;
};

UiDump takeUiDump();

/// One line for each text and each control:
///     text "开始冒险" 275,200 200x72
///     tap Canvas/btn_start 275,200 200x72
///     tap Canvas/btn_back 20,1240 72x72 covered
///     drag Canvas/settings/volume 100,600 400x40
/// A text's line ends with its note, when there is one for it (in the order of the texts).
std::string formatUiDump(const UiDump& dump, const std::vector<std::string>& textNotes = {});

} // namespace zorvak
