/*
 * Edits one line of text from typed input, compositions and editing keys. Committed text and the
 * unfinished composition are kept apart and joined only for showing, so listeners receive
 * committed text alone. Incoming text is sanitized and cut to the limit before it is stored, and
 * each change of text or composition refreshes the label and placeholder. Change listeners run
 * last, once text and caret agree.
 */
#include "engine/ui/input_field.h"

#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_caret.h"
#include "platform/utf8.h"

#include <algorithm>
#include <limits>

namespace zorvak {

void InputField::setText(std::string_view text)
{
    const std::string old = text_;
    setTextWithoutNotify(text);
    if (text_ != old)
        onValueChanged.invoke(where("text change"), text_);
}

void InputField::setTextWithoutNotify(std::string_view text)
{
    // Cleaned before it is cut, so that dropped characters do not use up the limit.
    std::string clean = sanitizeTypedText(text);
    if (limit_ > 0)
        clean = std::string(truncateUtf16(clean, static_cast<std::size_t>(limit_)));
    // Read before the move, after which the string's size is unspecified.
    const std::size_t end = clean.size();
    text_ = std::move(clean);
    caret_ = end;
    show();
}

void InputField::setCharacterLimit(int limit)
{
    limit_ = std::max(0, limit);
    // Passing the text through the setter again cuts it, moves the caret to the end and tells the
    // listeners.
    if (limit_ > 0 && static_cast<int>(utf16Length(text_)) > limit_)
        setText(text_);
}

int InputField::room() const
{
    if (limit_ == 0)
        return std::numeric_limits<int>::max();
    // Never negative, because onTextInput casts the result to an unsigned size. With limit 8,
    // three ASCII letters and an emoji use 5 units and leave 3.
    return std::max(0, limit_ - static_cast<int>(utf16Length(text_)));
}

std::string InputField::shownText() const
{
    std::string shown = text_;
    shown.insert(caret_, composition_);
    return shown;
}

bool InputField::isFocused() const
{
    return eventSystem().focused() == this;
}

void InputField::focus()
{
    if (isActiveAndEnabled() && isInteractable())
        eventSystem().focus(*this);
}

void InputField::onFocus()
{
    caret_ = text_.size();
    // The caret part is added on the first focus and found again on later ones.
    if (textLabel && !textLabel->object().get<TextCaret>())
        textLabel->object().add<TextCaret>().field = this;
    show();
}

void InputField::onBlur()
{
    // An unfinished composition is dropped, not committed, before the end-of-editing listeners
    // hear the text.
    composition_.clear();
    compositionCursor_ = 0;
    show();
    onEndEdit.invoke(where("end of editing"), text_);
}

void InputField::onDisable()
{
    Selectable::onDisable();
    if (isFocused())
        eventSystem().blur();
}

// Notifies without comparing old and new, so callers come here only with an actual edit.
void InputField::replaceText(std::string text, std::size_t caret)
{
    text_ = std::move(text);
    caret_ = caret;
    show();
    onValueChanged.invoke(where("text change"), text_);
}

void InputField::onTextInput(std::string_view typed)
{
    // Typed text takes the place of the composition, which would otherwise show beside it.
    composition_.clear();
    compositionCursor_ = 0;
    const std::string clean = sanitizeTypedText(typed);
    const std::string_view fitting = truncateUtf16(clean, static_cast<std::size_t>(room()));
    if (fitting.empty()) {
        // Nothing fits or nothing is left after cleaning, but the label must still lose the
        // cleared composition.
        show();
        return;
    }
    std::string text = text_;
    text.insert(caret_, fitting);
    // The caret advances in bytes: a two-byte letter typed at 3 leaves it at 5.
    replaceText(std::move(text), caret_ + fitting.size());
}

void InputField::onTextEditing(std::string_view composition, int cursor)
{
    composition_ = sanitizeTypedText(composition);
    // The cursor counts code points, not bytes: three Chinese characters take nine bytes but allow
    // at most 3.
    compositionCursor_ = std::clamp(cursor, 0, static_cast<int>(codePointCount(composition_)));
    show();
}

void InputField::onTextKey(TextKey key)
{
    // While the input method composes, it handles the editing keys itself.
    if (!composition_.empty())
        return;
    switch (key) {
    case TextKey::Backspace:
        if (caret_ > 0) {
            // Removes a whole code point: in "aé" with the caret at 3, the start is 1 and "a"
            // remains.
            const std::size_t start = previousCodePoint(text_, caret_);
            replaceText(text_.substr(0, start) + text_.substr(caret_), start);
        }
        break;
    case TextKey::Delete:
        if (caret_ < text_.size())
            replaceText(text_.substr(0, caret_) + text_.substr(nextCodePoint(text_, caret_)), caret_);
        break;
    case TextKey::Left:
        caret_ = previousCodePoint(text_, caret_);
        break;
    case TextKey::Right:
        caret_ = nextCodePoint(text_, caret_);
        break;
    case TextKey::Home:
        caret_ = 0;
        break;
    case TextKey::End:
        caret_ = text_.size();
        break;
    case TextKey::Submit:
        eventSystem().blur();
        break;
    }
}

std::optional<Rect> InputField::textArea() const
{
    return rectTransformOf(object()).canvasBounds();
}

void InputField::show()
{
    const std::string shown = shownText();
    if (textLabel) {
        textLabel->text = shown;
        // Set on each refresh, so tags typed by the player stay plain even if the label was made
        // rich.
        textLabel->rich = false;
    }
    // A composition alone already hides the placeholder, before anything is committed.
    if (placeholder)
        placeholder->setActive(shown.empty());
}

} // namespace zorvak
