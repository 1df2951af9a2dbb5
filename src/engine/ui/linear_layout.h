#pragma once

#include "engine/ui/layout_group.h"

namespace zorvak {

/// Children side by side along one axis: a row from left to right, or a column from top to bottom.
class LinearLayout : public LayoutGroup {
public:
    enum class Axis { Row, Column };

    explicit LinearLayout(Axis axis) : axis_(axis) {}

    float spacing = 0;
    /// Along the axis: the children share the room equally. Across it: each child fills the room.
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    Axis axis() const { return axis_; }

protected:
    void arrange(const std::vector<RectTransform*>& children, const Rect& inner) override;
    glm::vec2 contentSize(const std::vector<RectTransform*>& children) override;

private:
    /// A child's size as this layout will give it, in (along, across) order.
    glm::vec2 sizeOf(const RectTransform& child, const std::vector<RectTransform*>& children, const Rect& inner) const;
    bool controlsAlong() const { return axis_ == Axis::Row ? controlChildWidth : controlChildHeight; }
    bool controlsAcross() const { return axis_ == Axis::Row ? controlChildHeight : controlChildWidth; }

    Axis axis_;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(Axis::Row) {}
    std::string_view typeName() const override { return "RowLayout"; }
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Axis::Column) {}
    std::string_view typeName() const override { return "ColumnLayout"; }
};

} // namespace zorvak
