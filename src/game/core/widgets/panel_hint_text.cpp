/*
 * Show makes a banner from a template and stores its text and hold time; onStart then copies the
 * text to the label and schedules the object's removal. The text has to be set before onStart,
 * since a later SetHintText changes only the stored string.
 */
#include "game/core/widgets/panel_hint_text.h"

#include "engine/scene/fault.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

#include <fmt/format.h>

namespace zorvak {

void Panel_HintText::SetHintText(std::string_view text, float holdTime)
{
    P2(fmt::format("hintText {}", text));
    hintText = std::string(text);
    holdTime_ = holdTime;
}

void Panel_HintText::onStart()
{
    if (textComponent)
        textComponent->text = hintText;
    // Zero stands for unset, so Show called without a hold time gives 3.
    if (holdTime_ == 0)
        holdTime_ = kDefaultHoldTime;
    invoke(holdTime_, [this] { object().destroy(); });
}

Ref<Panel_HintText> Panel_HintText::Show(std::string_view path, std::string_view text, float holdTime)
{
    const Ref<GameObject> made = world().instantiate(path);
    if (!made)
        return {};
    auto* banner = made->getInChildren<Panel_HintText>(true);
    if (!banner) {
        reportFault(fmt::format("the template {} carries no hint banner", path));
        // Without this the bannerless copy would stay in the world, as nothing else would remove
        // it.
        made->destroy();
        return {};
    }
    banner->SetHintText(text, holdTime);
    return Ref<Panel_HintText>(banner);
}

} // namespace zorvak
