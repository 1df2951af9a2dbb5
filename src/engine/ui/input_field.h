#pragma once

#include "engine/input/text_input_receiver.h"
#include "engine/scene/ref.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

#include <cstddef>
#include <string>

namespace zorvak {

class GameObject;
class Label;

/// A one-line text box the player types into: a new name, a redeem code. A tap gives it the focus; the app then
/// passes it the system's typed text and the input method's composition, so Chinese can be typed. Its text is what
/// the player supplied, so it is always shown plain, never as rich text; control characters and broken UTF-8 never
/// get in, and the limit counts UTF-16 units, an emoji two.
class InputField : public Selectable, public ClickHandler, public TextInputReceiver {
public:
    /// Every change of the text, typed or set by code.
    Listeners<std::string> onValueChanged;
    /// The focus went: another press, Enter, or the field was hidden.
    Listeners<std::string> onEndEdit;
    /// Shows the text, with any composition at the caret.
    Ref<Label> textLabel;
    /// Shown while there is no text.
    Ref<GameObject> placeholder;

    const std::string& text() const { return text_; }
    /// Sets the text as the code wants it, cut to the limit; the listeners hear of a change.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    /// In UTF-16 units; 0 is no limit. Cuts a longer text at once.
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit);

    /// The caret as a byte offset into the text, between code points.
    std::size_t caret() const { return caret_; }
    const std::string& composition() const { return composition_; }
    /// The composition's own cursor, in code points.
    int compositionCursor() const { return compositionCursor_; }
    /// What the text label shows: the text with the composition at the caret.
    std::string shownText() const;

    bool isFocused() const;
    void focus();

    void onPointerClick(const PointerEvent&) override { focus(); }
    void onFocus() override;
    void onBlur() override;
    void onTextInput(std::string_view text) override;
    void onTextEditing(std::string_view composition, int cursor) override;
    void onTextKey(TextKey key) override;
    std::optional<Rect> textArea() const override;

    std::string_view typeName() const override { return "InputField"; }

protected:
    void onCreate() override { show(); }
    void onDisable() override;

private:
    /// UTF-16 units still free under the limit.
    int room() const;
    void replaceText(std::string text, std::size_t caret);
    void show();

    std::string text_;
    int limit_ = 0;
    std::size_t caret_ = 0;
    std::string composition_;
    int compositionCursor_ = 0;
};

} // namespace zorvak
