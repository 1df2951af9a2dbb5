#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

#include <memory>

namespace zorvak {

class Label;
class Slider;

/// The first scene's loader: it loads the login scene behind a loading bar and lets it take over once the bar is
/// full.
class Scene_Load : public Behaviour {
public:
    static inline Ref<Scene_Load> instance;

    Ref<Slider> progressSlider;
    Ref<Label> progressText;

    std::string_view typeName() const override { return "Scene_Load"; }

protected:
    void onCreate() override { instance = this; }
    void onStart() override;

private:
    Routine loadLogin();

    std::shared_ptr<SceneLoad> asyncLoad_;
};

/// What a loading bar shows for a load's progress: the engine holds a held load at 0.9, which is a full bar.
float loadingBarValue(float progress);
std::string loadingBarText(float barValue);

} // namespace zorvak
