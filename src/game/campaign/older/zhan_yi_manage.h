#pragma once

// A keeper of the older campaign that stays across scene loads. The older campaign gave its fight and info actions
// nothing to do, and they still do nothing; no scene puts it on an object.

#include "engine/scene/behaviour.h"

#include <string_view>

namespace zorvak {

class ZhanYiManage : public Behaviour {
public:
    std::string_view typeName() const override { return "ZhanYiManage"; }

    void GoFight() {}
    void ShowInfo() {}

protected:
    void onCreate() override;
};

} // namespace zorvak
