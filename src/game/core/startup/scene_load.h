#pragma once

// The first scene's loader: it loads the login scene behind a loading bar and switches once the load is complete.

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "game/core/log/mono_base.h"
#include "game/core/startup/loading_progress.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvak {

class Scene_Load final : public MonoBase {
public:
    static Scene_Load* instance() { return instance_.get(); }

    /// Set by the scene: the bar and its percentage.
    std::function<void(const LoadingProgress&)> showProgress;
    std::string nextScene = "0Login";

    const std::shared_ptr<SceneLoad>& asyncLoad() const { return asyncLoad_; }

    std::string_view typeName() const override { return "Scene_Load"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    Routine loading();

    static inline Ref<Scene_Load> instance_;
    std::shared_ptr<SceneLoad> asyncLoad_;
};

/// Loads `sceneName` with activation held back, shows each frame's progress and lets it switch once complete.
Routine loadBehindBar(std::shared_ptr<SceneLoad> load, std::function<void(const LoadingProgress&)> show);

} // namespace zorvak
