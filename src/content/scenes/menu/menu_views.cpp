/*
 * Builds the shared pieces of the older menus: arena, title ribbon, name plate, destination
 * column, corner buttons and parchment notes. The add functions and notePanel place their objects
 * at once through the SceneBuilder, while menuDestination and menuGroup return a Widget whose
 * objects are made later, under the parent it is given. What a button does comes from the calling
 * menu as a callback. Showing and hiding stays with the menu too: a note starts hidden, and a
 * watch on the settings panel reports its closing.
 */
#include "content/scenes/menu/menu_views.h"

#include "content/battlefield/battlefield_grid.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/setting_panel.h"

#include <utility>

namespace zorvak {
namespace {

constexpr float kCameraSize = 5.4f;
// The height is twice kCameraSize (2 * 5.4 = 10.8), so change the two together.
constexpr glm::vec2 kBackdropUnits{19.2f, 10.8f};
// The lottery's fighters walk on the backdrop's ring only, not up the fence and the tent behind it.
constexpr glm::vec2 kRingCentre{-2.0f, -2.0f};
// At 0.5 units a node, 30 by 12 nodes make a grid of 15 by 6 units.
constexpr int kGridWidth = 30;
constexpr int kGridDepth = 12;
constexpr float kGridNodeSize = 0.5f;
constexpr glm::vec2 kDestination{400, 104};
constexpr float kDestinationGap = 16;
/// Room above the first destination for the column's title, and below the last one for the frame.
constexpr float kColumnTop = 120;
constexpr float kColumnBottom = 40;
constexpr float kNoteInset = 56;
constexpr float kNoteInsetUnderRibbon = 112;
constexpr glm::vec2 kRibbon{480, 128};
constexpr glm::vec2 kTitleRibbon{640, 128};

/// Tells a menu when the settings panel goes, so that its destinations come back.
class SettingsCloseWatch final : public Behaviour {
public:
    std::function<void()> closed;

    std::string_view typeName() const override { return "SettingsCloseWatch"; }

protected:
    // Hangs on the panel being disabled rather than on a close button, so each way of hiding the
    // panel is reported.
    void onDisable() override
    {
        // Calling an empty std::function throws, so a watch without a callback stays silent.
        if (closed)
            closed();
    }
};

} // namespace

// The watch has to sit on the panel object itself, because it reacts to that object's own
// disabling. Without a panel nothing is added and the callback is dropped.
void whenSettingsClose(SettingPanel& settings, std::function<void()> closed)
{
    if (GameObject* panel = settings.panel_setting.get())
        panel->add<SettingsCloseWatch>().closed = std::move(closed);
}

Ref<GameObject> addMenuCorner(SceneBuilder& scene, GameObject& canvas, const char* backScene, MenuCornerActions actions)
{
    scene.place(canvas, Anchor::TopRight, {-48, -32}, backButton(scene, backScene));
    SettingPanel& settings = placeSettingPanel(scene);
    // The lambda keeps a plain reference to the settings, so they must live as long as this
    // button. settingsOpened is called without a check and must not be empty.
    scene.place(canvas, Anchor::TopRight, {-152, -32},
                roundButton(
                    "ui/icon/settings",
                    [&settings, opened = std::move(actions.settingsOpened)] {
                        settings.OpenPanel();
                        opened();
                    },
                    "btn_setting"));
    whenSettingsClose(settings, std::move(actions.settingsClosed));
    scene.place(canvas, Anchor::TopRight, {-256, -32}, roundButton("menu/door", std::move(actions.quit), "btn_quit"));
    return settings.panel_setting;
}

void addMenuArena(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, 0, -10});
    auto& backdrop = scene.object("Background").add<SpriteRenderer>();
    backdrop.setPicture("menu/older_menu_backdrop");
    backdrop.size = kBackdropUnits;
    // Far below zero, so that the arena's figures are drawn over the backdrop.
    backdrop.sortingLayer = -100;
    scene.object("Astar").add<BattlefieldGrid>(std::vector<GridSettings>{{.name = "P1Grid",
                                                                          .center = kRingCentre,
                                                                          .width = kGridWidth,
                                                                          .depth = kGridDepth,
                                                                          .nodeSize = kGridNodeSize}});
}

void addMenuTitle(SceneBuilder& scene, GameObject& canvas, const char* caption)
{
    GameObject& ribbon =
        scene.place(canvas, Anchor::Top, {-40, -24}, panel(theme::picture::kRibbon, kTitleRibbon, "titleRibbon"));
    ribbon.get<Image>()->raycastTarget = false;
    // The inset of 88 on both sides leaves 640 - 176 = 464 for the caption, clear of the ribbon's
    // ends.
    scene.place(ribbon, Anchor::Stretch, {88, 28}, title(caption, {kTitleRibbon.x - 176, 72}));
}

Widget menuDestination(const char* caption, const char* icon, theme::ButtonRole role, std::function<void()> go,
                       glm::vec2 size, std::string name)
{
    // The icon is added once the button exists. Only the pointer to its name is captured, so the
    // string must outlive the widget; a literal does.
    return button(caption, role, std::move(go), size, std::move(name)).then([icon](GameObject& made) {
        SceneBuilder scene(world().scene());
        GameObject& image = scene.place(made, Anchor::Left, {24, 4}, picture(icon, {72, 72}, "icon"));
        // The icon lies on the button and must not take the press meant for it.
        image.get<Image>()->raycastTarget = false;
    });
}

Widget menuGroup(std::string name, glm::vec2 size)
{
    return Widget([name = std::move(name), size](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        rectTransformOf(made).setSizeDelta(size);
        return made;
    });
}

GameObject& addDestinationColumn(SceneBuilder& scene, GameObject& canvas, const std::vector<MenuWay>& ways)
{
    const float step = kDestination.y + kDestinationGap;
    // Each way takes 104 + 16 = 120, and the gap after the last one is taken off again. Three ways
    // give 120 + 360 - 16 + 40 = 504: the last button ends at 464, which leaves kColumnBottom
    // below it.
    const float height = kColumnTop + static_cast<float>(ways.size()) * step - kDestinationGap + kColumnBottom;
    GameObject& column =
        scene.place(canvas, Anchor::Right, {-48, -40}, panel(theme::picture::kWood, {480, height}, "btnList"));
    scene.place(column, Anchor::Top, {0, -32}, title("选择玩法", {400, 64}));
    float y = -kColumnTop;
    for (const MenuWay& way : ways) {
        // The first way is recognised by its address, so the loop must go by reference; a copy
        // would never match. With no ways the body does not run and front() is not reached.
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
                      glm::vec2 size, std::function<void()> close, const char* heading)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, size));
    float inset = kNoteInset;
    if (heading) {
        // Lifts the ribbon 128 / 2 - 8 = 56 above the sheet's top edge, so 72 of its height lies
        // on the sheet. The text's inset of 112 then starts 40 below it.
        GameObject& ribbon =
            scene.place(sheet, Anchor::Top, {0, kRibbon.y / 2 - 8}, panel(theme::picture::kRibbon, kRibbon, "ribbon"));
        scene.place(ribbon, Anchor::Stretch, {80, 28}, title(heading, {kRibbon.x - 160, 72}));
        inset = kNoteInsetUnderRibbon;
    }
    // The text keeps the same margin below as above, so a heading only moves its top.
    scene.place(sheet, Anchor::Stretch, {kNoteInset, inset},
                text(content, size, {.alignment = Alignment::TopLeft, .bestFit = true}));
    // The button only runs the caller's callback; hiding the returned veil is up to that callback.
    scene.place(sheet, Anchor::TopRight, {16, 16}, roundButton(theme::picture::kClose, std::move(close), "btn_close"));
    veil.setActive(false);
    return veil;
}

std::function<void(std::string_view)> labelSinkOf(GameObject& object)
{
    // A Ref can be tested later, so a sink that outlives its label does nothing instead of writing
    // to a dead object.
    Ref<Label> label = object.get<Label>();
    return [label](std::string_view text) {
        if (label)
            label->text = std::string(text);
    };
}

} // namespace zorvak
