// "Shop" and "BigMap": two scenes of the older campaign that only have a name, each a titled page with the way back
// to the chapter list.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/older/camp_list_manage.h"

namespace zorvak {
namespace {

void buildPlainPage(SceneBuilder& scene, const char* caption)
{
    GameObject& canvas = scene.canvas();
    scene.place(canvas, Anchor::Stretch, {0, 0}, panel(theme::picture::kWood, {0, 0}, "bg"));
    GameObject& sheet = scene.place(canvas, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {880, 480}));
    scene.place(sheet, Anchor::Top, {0, -56}, text(caption, {600, 72}, {.size = theme::text::kTitle, .bold = true}));
    scene.place(sheet, Anchor::Center, {0, 0}, text("这里还什么都没有。", {600, 64}));
    scene.place(sheet, Anchor::Bottom, {0, 48},
                primaryButton("返回", [] { world().loadScene(CampListManage::kListScene); }));
    scene.place(canvas, Anchor::TopLeft, {24, -24},
                roundButton(
                    theme::picture::kBack, [] { world().loadScene(CampListManage::kListScene); }, "btn_back"));
}

void buildShopScene(SceneBuilder& scene)
{
    buildPlainPage(scene, "商店");
}

void buildBigMapScene(SceneBuilder& scene)
{
    buildPlainPage(scene, "大地图");
}

const SceneEntry kShopScene{"Shop", Orientation::Landscape, buildShopScene};
const SceneEntry kBigMapScene{"BigMap", Orientation::Landscape, buildBigMapScene};

} // namespace
} // namespace zorvak
