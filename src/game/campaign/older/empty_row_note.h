#pragma once

// A note over an empty card row of an older campaign map ("仓库是空的"), shown while the row holds no card and hidden
// once a card lies in it.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace zorvak {

class GameObject;

class EmptyRowNote : public Behaviour {
public:
    std::string_view typeName() const override { return "EmptyRowNote"; }

    Ref<GameObject> row;
    Ref<GameObject> note;

protected:
    void onLateFrame() override;
};

} // namespace zorvak
