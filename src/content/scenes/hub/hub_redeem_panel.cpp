/*
 * Builds the panel where a code is typed and confirmed: a veil over the whole parent, a sheet on
 * it, and a Panel_兑换码 component that gets the input field and answers both buttons. The caller
 * keeps the returned veil and shows it, since nothing here opens it.
 */
#include "content/scenes/hub/hub_redeem_panel.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "game/menu/redeem/panel_duihuanma.h"

namespace zorvak {
namespace {

constexpr int kCodeLimit = 32;

} // namespace

GameObject& addRedeemPanel(SceneBuilder& scene, GameObject& parent)
{
    GameObject& veil = scene.place(parent, Anchor::Stretch, {0, 0}, shade("Panel_兑换码"));
    auto& redeem = veil.add<Panel_兑换码>();
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 80}, panel(theme::picture::kParchment, {600, 440}));
    scene.place(sheet, Anchor::Top, {0, -40}, text("兑换码", {400, 64}, {.size = theme::text::kTitle, .bold = true}));
    // The action may hold `redeem` by reference, as the component sits on the veil that also
    // carries this button.
    scene.place(sheet, Anchor::TopRight, {-16, -16},
                roundButton(
                    theme::picture::kClose, [&redeem] { redeem.Btn_Close(); }, "Btn_Close"));
    GameObject& field =
        scene.place(sheet, Anchor::Center, {0, 16}, inputField("请输入兑换码", 480, kCodeLimit, "input"));
    redeem.input = field.get<InputField>();
    scene.place(sheet, Anchor::Bottom, {0, 32}, primaryButton("兑换", [&redeem] { redeem.Btn_Ok(); }));
    veil.setActive(false);
    return veil;
}

} // namespace zorvak
