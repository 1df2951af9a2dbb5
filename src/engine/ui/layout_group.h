#pragma once

#include "engine/base/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/alignment.h"
#include "engine/ui/insets.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zorvak {

class RectTransform;

/// Places the children of its object: rows of cards, a column of list rows, a grid of items. It lays them out again
/// every late frame, so children that come, go, show or hide are in place before the frame is drawn; hidden children
/// and those destroyed this frame (which keep their place until the frame ends) are left out. With a content-size
/// fitter on the same object it first sizes its own rectangle to fit them.
class LayoutGroup : public Behaviour {
public:
    Insets padding;
    /// Where the block of children sits when it is smaller than the rectangle.
    Alignment childAlignment = Alignment::TopLeft;

    /// Lays the children out now. Child layouts that fit their own content are laid out first, so that a list of
    /// rows that grow with their texts is sized from the bottom up within one frame.
    void layoutNow();
    /// The size that holds every laid-out child with the padding and spacing.
    glm::vec2 preferredSize();

protected:
    void onLateFrame() override { layoutNow(); }

    /// The children that take part, in order.
    std::vector<RectTransform*> laidOutChildren() const;
    /// Places a child at a cell given in this object's frame: its anchors move to this rectangle's top-left corner,
    /// its size to the cell's.
    void place(RectTransform& child, const Rect& cell) const;
    Rect innerRect() const;

    virtual void arrange(const std::vector<RectTransform*>& children, const Rect& inner) = 0;
    /// The size of the children's block, padding left out.
    virtual glm::vec2 contentSize(const std::vector<RectTransform*>& children) = 0;
};

} // namespace zorvak
