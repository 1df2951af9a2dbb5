#pragma once

#include "engine/scene/behaviour.h"

namespace zorvak {

/// Makes a layout's own rectangle as large as its children need, along the axes chosen: the content of a scroll list
/// that grows with its rows.
class ContentSizeFitter : public Behaviour {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    std::string_view typeName() const override { return "ContentSizeFitter"; }
};

} // namespace zorvak
