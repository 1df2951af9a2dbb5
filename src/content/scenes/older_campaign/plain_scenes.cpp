// "Shop" and "BigMap": two scenes of the older campaign that only have a name. Each is a signboard over the chapter
// list's ground: a ribbon title, a picture of what will stand there, a line saying it is not open yet, and the way
// back to the chapter list.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/older/camp_list_manage.h"

#include <string_view>

namespace zorvak {
namespace {

constexpr float kCameraSize = 5.625f;
constexpr float kGroundUnits = 40;
constexpr std::string_view kGround = "maps/12/ground";
constexpr glm::vec2 kBoard{960, 640};
constexpr glm::vec2 kRibbon{560, 128};

struct PlainPage {
    const char* caption;
    const char* picture;
    glm::vec2 pictureSize;
    const char* note;
};

void backToList()
{
    world().loadScene(CampListManage::kListScene);
}

void addGround(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, 0, -10});
    auto& ground = scene.object("bg").add<SpriteRenderer>();
    ground.setPicture(std::string(kGround));
    ground.size = {kGroundUnits, kGroundUnits};
    ground.sortingLayer = -100;
}

void buildPlainPage(SceneBuilder& scene, const PlainPage& page)
{
    addGround(scene);
    GameObject& canvas = scene.canvas();
    GameObject& board = scene.place(canvas, Anchor::Center, {0, -24}, panel(theme::picture::kParchment, kBoard));
    GameObject& ribbon = scene.place(board, Anchor::Top, {0, 56}, panel(theme::picture::kRibbon, kRibbon, "ribbon"));
    scene.place(ribbon, Anchor::Stretch, {80, 28}, title(page.caption, {400, 72}));
    scene.place(board, Anchor::Top, {0, -112}, picture(page.picture, page.pictureSize, "art"));
    scene.place(board, Anchor::Bottom, {0, 168}, text(page.note, {kBoard.x - 112, 80}));
    scene.place(board, Anchor::Bottom, {0, 48}, primaryButton("返回", backToList));
    scene.place(canvas, Anchor::TopLeft, {24, -24}, roundButton(theme::picture::kBack, backToList, "btn_back"));
}

void buildShopScene(SceneBuilder& scene)
{
    buildPlainPage(scene, {.caption = "商店",
                           .picture = "ui/icon/chest",
                           .pictureSize = {256, 256},
                           .note = "商人还在路上，货架暂时空着。\n先回去打几关，攒些金币吧！"});
}

void buildBigMapScene(SceneBuilder& scene)
{
    buildPlainPage(scene, {.caption = "大地图",
                           .picture = "0UI/Map/地图1",
                           .pictureSize = {384, 256},
                           .note = "更远的土地还在绘制中，敬请期待。\n眼下的冒险从林中神社开始。"});
}

const SceneEntry kShopScene{"Shop", Orientation::Landscape, buildShopScene};
const SceneEntry kBigMapScene{"BigMap", Orientation::Landscape, buildBigMapScene};

} // namespace
} // namespace zorvak
