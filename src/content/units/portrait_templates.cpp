// The menus' portraits ("0UI/Skel/UI/skelUI_<n>"): the unit's own figure, breathing, filling whatever holder it is put
// under. It takes no presses, so a portrait on a card leaves the card's buttons free.

#include "content/figures/figure_table.h"
#include "content/figures/figures.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/figure_graphic.h"
#include "engine/ui/rect_transform.h"

#include <string>
#include <vector>

namespace zorvak {
namespace {

constexpr std::string_view kPortraitFolder = "0UI/Skel/UI/";
constexpr std::string_view kPortraitPrefix = "skelUI_";

void buildPortrait(GameObject& root, content::figures::FigureLook look)
{
    root.add<RectTransform>().stretch();
    auto& figure = root.add<FigureGraphic>();
    figure.raycastTarget = false;
    figure.setFigure(content::figures::figure(look.figure));
    if (!look.skin.empty())
        figure.player().setSkin(look.skin);
}

std::vector<TemplateRegistration> registerPortraits()
{
    std::vector<TemplateRegistration> registrations;
    for (const content::figures::GameName& name : content::figures::gameNames()) {
        if (!name.name.starts_with(kPortraitPrefix))
            continue;
        const content::figures::FigureLook look{name.figure, name.skin};
        registrations.emplace_back(std::string(kPortraitFolder).append(name.name),
                                   [look](GameObject& root) { buildPortrait(root, look); });
    }
    return registrations;
}

const std::vector<TemplateRegistration> kPortraits = registerPortraits();

} // namespace
} // namespace zorvak
