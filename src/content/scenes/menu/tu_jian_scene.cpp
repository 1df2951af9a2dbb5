// "2TuJian": the hero collection as a scene of its own, for the older menus, with a back button to the older
// campaign list.

#include "content/builder/scene_builder.h"
#include "content/scenes/hub/collection_view.h"

namespace zorvak {
namespace {

constexpr float kHeight = 1296;

void buildTuJianScene(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas();
    buildCollection(scene, canvas, {.backButton = true, .height = kHeight, .offsetY = 0});
}

const SceneEntry kTuJianScene{"2TuJian", Orientation::Portrait, buildTuJianScene};

} // namespace
} // namespace zorvak
