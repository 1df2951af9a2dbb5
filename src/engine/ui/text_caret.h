#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace zorvak {

class InputField;
class Label;

/// The thin bar that marks where typing goes, drawn on a field's text label while the field has the focus.
class TextCaret : public Graphic {
public:
    static constexpr float kWidth = 2;

    TextCaret();

    Ref<InputField> field;

    void draw(UiPainter& painter, const UiNode& node) const override;

    std::string_view typeName() const override { return "TextCaret"; }
};

} // namespace zorvak
