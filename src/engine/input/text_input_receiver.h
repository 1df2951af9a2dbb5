#pragma once

#include "engine/base/rect.h"

#include <optional>
#include <string_view>

namespace zorvak {

/// Keys that edit a text field.
enum class TextKey { Backspace, Delete, Left, Right, Home, End, Submit };

/// A behaviour that takes typed text while it has the focus: the app passes the system's text input (committed text
/// and the input method's composition) and the editing keys here as plain calls.
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    virtual void onFocus() {}
    virtual void onBlur() {}
    /// Committed text, UTF-8, possibly several characters at once or not valid at all.
    virtual void onTextInput(std::string_view text) = 0;
    /// The input method's text still being composed; empty when the composition ends. `cursor` counts code points.
    virtual void onTextEditing(std::string_view composition, int cursor) = 0;
    virtual void onTextKey(TextKey key) = 0;
    /// Where the typed text shows, in canvas design pixels, so that the input method puts its candidates beside it.
    virtual std::optional<Rect> textArea() const { return std::nullopt; }
};

} // namespace zorvak
