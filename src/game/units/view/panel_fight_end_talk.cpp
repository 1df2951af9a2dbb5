/*
 * Hides the speech rows at creation, then starts one routine per line in Setup, so that the lines
 * wait side by side and each fills and shows its own row.
 */
#include "game/units/view/panel_fight_end_talk.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/log.h"

namespace zorvak {

void Panel_FightEndTalk::onCreate()
{
    for (const Ref<GameObject>& row : itemList)
        if (GameObject* shown = row.get())
            shown->setActive(false);
}

void Panel_FightEndTalk::Setup(const std::vector<std::optional<FightEndTalkInfo>>& infoList)
{
    logInfo("11111111111111111");
    if (infoList.size() > itemList.size())
        logWarning("end talk of {} lines for {} rows", infoList.size(), itemList.size());
    const std::size_t count = std::min(infoList.size(), itemList.size());
    for (std::size_t i = 0; i < count; ++i)
        if (infoList[i] && itemList[i])
            startRoutine(showAfterDelay(itemList[i], *infoList[i]));
}

// Row and line come by value: the routine outlives the call to Setup, and a reference into the
// caller's list could dangle after the wait.
Routine Panel_FightEndTalk::showAfterDelay(Ref<GameObject> row, FightEndTalkInfo info)
{
    co_await wait(info.delay);
    // The row may have gone during the wait, so it is tested only now.
    if (!row)
        co_return;
    row->setActive(true);
    if (GameObject* talk = row->find(kTalkName))
        if (auto* label = talk->get<Label>())
            label->text = info.content;
    if (GameObject* icon = row->find(kIconName))
        if (auto* image = icon->get<Image>())
            image->picture = info.heroIconPath;
}

} // namespace zorvak
