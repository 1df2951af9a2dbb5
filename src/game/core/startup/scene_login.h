#pragma once

// The login scene's marker: it only makes itself known, so that panels can tell the login scene is open.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

namespace zorvak {

class Scene_Login final : public MonoBase {
public:
    static Scene_Login* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "Scene_Login"; }

protected:
    void onCreate() override { instance_ = Ref<Scene_Login>(this); }
    void onDestroy() override
    {
        if (instance_.get() == this)
            instance_.reset();
    }

private:
    static inline Ref<Scene_Login> instance_;
};

} // namespace zorvak
