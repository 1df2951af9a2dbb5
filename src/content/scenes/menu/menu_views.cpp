#include "content/scenes/menu/menu_views.h"

#include "content/battlefield/battlefield_grid.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/setting_panel.h"

namespace zorvak {
namespace {

constexpr float kCameraSize = 5.4f;
constexpr glm::vec2 kBackdropUnits{19.2f, 10.8f};
constexpr int kGridWidth = 48;
constexpr int kGridDepth = 28;
constexpr float kGridNodeSize = 0.5f;
constexpr glm::vec2 kDestination{400, 104};
constexpr float kDestinationGap = 16;
/// Room above the first destination for the column's title.
constexpr float kColumnTop = 120;

/// Tells a menu when the settings panel goes, so that its destinations come back.
class SettingsCloseWatch final : public Behaviour {
public:
    std::function<void()> closed;

    std::string_view typeName() const override { return "SettingsCloseWatch"; }

protected:
    void onDisable() override
    {
        if (closed)
            closed();
    }
};

} // namespace

void whenSettingsClose(SettingPanel& settings, std::function<void()> closed)
{
    if (GameObject* panel = settings.panel_setting.get())
        panel->add<SettingsCloseWatch>().closed = std::move(closed);
}

void addMenuArena(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, 0, -10});
    auto& backdrop = scene.object("Background").add<SpriteRenderer>();
    backdrop.setPicture("menu/older_menu_backdrop");
    backdrop.size = kBackdropUnits;
    backdrop.sortingLayer = -100;
    scene.object("Astar").add<BattlefieldGrid>(kGridWidth, kGridDepth, kGridNodeSize);
}

Widget menuDestination(const char* caption, const char* icon, theme::ButtonRole role, std::function<void()> go,
                       glm::vec2 size, std::string name)
{
    return button(caption, role, std::move(go), size, std::move(name)).then([icon](GameObject& made) {
        SceneBuilder scene(world().scene());
        GameObject& image = scene.place(made, Anchor::Left, {24, 4}, picture(icon, {72, 72}, "icon"));
        image.get<Image>()->raycastTarget = false;
    });
}

Widget menuGroup(std::string name, glm::vec2 size)
{
    return Widget([name, size](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        rectTransformOf(made).setSizeDelta(size);
        return made;
    });
}

GameObject& addDestinationColumn(SceneBuilder& scene, GameObject& canvas, const std::vector<MenuWay>& ways)
{
    const float step = kDestination.y + kDestinationGap;
    const float height = kColumnTop + static_cast<float>(ways.size()) * step;
    GameObject& column =
        scene.place(canvas, Anchor::Right, {-48, -40}, panel(theme::picture::kWood, {480, height}, "btnList"));
    scene.place(column, Anchor::Top, {0, -32}, title("选择玩法", {400, 64}));
    float y = -kColumnTop;
    for (const MenuWay& way : ways) {
        const auto role = &way == &ways.front() ? theme::ButtonRole::Main : theme::ButtonRole::Other;
        scene.place(column, Anchor::Top, {0, y},
                    menuDestination(way.caption, way.icon, role, way.go, kDestination, way.name));
        y -= step;
    }
    return column;
}

GameObject& addNamePlate(SceneBuilder& scene, GameObject& canvas, float height, std::function<void()> openUser)
{
    GameObject& plate =
        scene.place(canvas, Anchor::TopLeft, {32, -32}, panel(theme::picture::kWood, {544, height}, "namePlate"));
    scene.place(plate, Anchor::Left, {20, 0}, roundButton("menu/player", std::move(openUser), "btn_user"));
    return plate;
}

GameObject& notePanel(SceneBuilder& scene, GameObject& canvas, const std::string& name, const char* content,
                      glm::vec2 size, std::function<void()> close)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, size));
    scene.place(sheet, Anchor::Stretch, {56, 56},
                text(content, size, {.alignment = Alignment::TopLeft, .bestFit = true}));
    scene.place(sheet, Anchor::TopRight, {16, 16}, roundButton(theme::picture::kClose, std::move(close), "btn_close"));
    veil.setActive(false);
    return veil;
}

std::function<void(std::string_view)> labelSinkOf(GameObject& object)
{
    Ref<Label> label = object.get<Label>();
    return [label](std::string_view text) {
        if (label)
            label->text = std::string(text);
    };
}

} // namespace zorvak
