// The top hint banners, as templates: a red ribbon across the top of an upright screen, and a wider wooden bar for
// the landscape menu. Each carries its own canvas above the scene's, so a screen makes one at the root.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/widgets/panel_hint_text.h"

namespace zorvak {
namespace {

constexpr int kBannerCanvasOrder = 50;

struct BannerLook {
    theme::SlicedPicture picture;
    glm::vec2 size;
    float fromTop;
};

constexpr BannerLook kTopBanner{.picture = theme::picture::kRibbon, .size = {680, 120}, .fromTop = 152};
constexpr BannerLook kMenuBanner{.picture = theme::picture::kWood, .size = {960, 104}, .fromTop = 120};

void buildBanner(GameObject& root, const BannerLook& look)
{
    root.add<Canvas>().setSortOrder(kBannerCanvasOrder);
    SceneBuilder scene(world().scene());
    GameObject& banner = scene.place(root, Anchor::Top, {0, -look.fromTop}, panel(look.picture, look.size, "banner"));
    const glm::vec2 textSize{look.size.x - 200, look.size.y - 40};
    GameObject& words = scene.place(
        banner, Anchor::Center, {0, 4},
        text("", textSize,
             {.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false, .bestFit = true}, "text"));
    auto& hint = root.add<Panel_HintText>();
    hint.textComponent = Ref<Label>(words.get<Label>());
}

const TemplateRegistration kTopHint{std::string(Panel_HintText::kTopHint),
                                    [](GameObject& root) { buildBanner(root, kTopBanner); }};
const TemplateRegistration kMenuTopHint{std::string(Panel_HintText::kMenuTopHint),
                                        [](GameObject& root) { buildBanner(root, kMenuBanner); }};

} // namespace
} // namespace zorvak
