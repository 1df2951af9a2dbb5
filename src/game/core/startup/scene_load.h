#pragma once

#include "engine/scene/world.h"
#include "game/core/log/mono_base.h"
#include "game/core/startup/loading_progress.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvak {

/// The first scene's loader: it loads the login scene behind a loading bar and lets it take over once the bar is
/// full.
class Scene_Load : public MonoBase {
public:
    static inline Ref<Scene_Load> instance;

    /// Set by the scene: shows the bar and its percentage.
    std::function<void(const LoadingProgress&)> showProgress;
    std::string nextScene = "0Login";

    std::string_view typeName() const override { return "Scene_Load"; }

protected:
    void onCreate() override { instance = this; }
    void onStart() override;

private:
    std::shared_ptr<SceneLoad> asyncLoad_;
};

} // namespace zorvak
