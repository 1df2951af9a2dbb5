// The local stand-in ad's panel, as a template: a veil over whatever screen is open, and on it a parchment sheet that
// says it is no real ad, the seconds until the reward, and a close button that ends it without one. Its canvas lies
// above the screen's and the hint banners, since an ad covers everything.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "services/ads/local_rewarded_ad.h"

namespace zorvak {
namespace {

constexpr int kAdCanvasOrder = 90;
constexpr glm::vec2 kSheet{560, 360};

void buildLocalAdPanel(GameObject& root)
{
    root.add<Canvas>().setSortOrder(kAdCanvasOrder);
    SceneBuilder scene(world().scene());
    GameObject& veil = scene.place(root, Anchor::Stretch, {0, 0}, shade("shade"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kSheet, "sheet"));
    scene.place(sheet, Anchor::Top, {0, -40},
                text(LocalAdPlayback::kNotice, {kSheet.x - 80, 144}, {.bold = true}, "text_notice"));
    GameObject& countdown = scene.place(sheet, Anchor::Bottom, {0, 56},
                                        text("", {kSheet.x - 80, 48}, {.color = theme::color::kMuted}, "text_seconds"));
    auto& playback = root.add<LocalAdPlayback>();
    playback.countdown = Ref<Label>(countdown.get<Label>());
    const Ref<LocalAdPlayback> shown(playback);
    scene.place(sheet, Anchor::TopRight, {24, 24},
                roundButton(
                    theme::picture::kClose,
                    [shown] {
                        if (shown)
                            shown->closeEarly();
                    },
                    "btn_close"));
}

const TemplateRegistration kLocalAdPanel{LocalAdPlayback::kPanelTemplate, buildLocalAdPanel};

} // namespace
} // namespace zorvak
