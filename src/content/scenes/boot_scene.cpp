// The first scene: a loading bar while the login scene is made.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/view/scene_camera.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/store_login_manager.h"
#include "game/core/services/tag_manager.h"
#include "game/core/startup/scene_load.h"

namespace zorvak {
namespace {

void buildBootScene(SceneBuilder& scene)
{
    scene.object("Main Camera").add<SceneCamera>().background = theme::color::kWood;
    GameObject& canvas = scene.canvas();
    auto& loader = canvas.add<Scene_Load>();
    placeMusicManager(scene);
    // The services that keep themselves across scenes start here, once.
    scene.object("StoreLoginManager").add<StoreLoginManager>();
    // Without a limit of its own an ad type is always refused.
    scene.object("AdLimitManager").add<AdLimitManager>().adConfigs = AdLimitManager::defaultConfigs();
    scene.object("TagManager").add<TagManager>();
    scene.place(canvas, Anchor::Center, {0, 160}, title("Zorvak", {600, 120}));
    Ref<Slider> bar = scene.place(canvas, Anchor::Bottom, {0, 240}, progressBar(520)).get<Slider>();
    Ref<Label> percent = scene
                             .place(canvas, Anchor::Bottom, {0, 176},
                                    text("0%", {200, 48}, {.color = theme::color::kLight, .bold = true}))
                             .get<Label>();
    loader.showProgress = [bar, percent](const LoadingProgress& progress) {
        bar->setValue(progress.value);
        percent->text = progress.text;
    };
}

const SceneEntry kBootScene{"boot", Orientation::Portrait, buildBootScene};

} // namespace
} // namespace zorvak
