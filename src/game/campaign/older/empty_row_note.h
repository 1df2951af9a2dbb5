#pragma once

// A note over an empty row of an older campaign map, shown while nothing shows in the row: the empty storage row
// ("仓库是空的"), a shop slot whose offer is bought ("已售出").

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
