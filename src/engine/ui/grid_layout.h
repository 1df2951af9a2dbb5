#pragma once

#include "engine/ui/layout_group.h"

namespace zorvak {

/// Children in cells of one size, filled row by row from the top-left: a bag of items, a table of cards.
class GridLayout : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    /// Cells to a row; 0 fits as many as the width allows (at least one).
    int columns = 0;

    /// The number of cells to a row for the current width.
    int columnCount() const;

    std::string_view typeName() const override { return "GridLayout"; }

protected:
    void arrange(const std::vector<RectTransform*>& children, const Rect& inner) override;
    glm::vec2 contentSize(const std::vector<RectTransform*>& children) override;

private:
    glm::vec2 blockSize(int count) const;
};

} // namespace zorvak
