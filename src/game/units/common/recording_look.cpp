/*
 * Keeps animation requests as text entries in call order and the bars' latest values, and holds a
 * single completion callback that completeAnimation runs.
 */
#include "game/units/common/recording_look.h"

namespace zorvak {

void RecordingLook::play(int /*track*/, std::string_view name, bool loop, std::function<void()> onComplete)
{
    played.push_back(std::string(name) + (loop ? " loop" : ""));
    pendingComplete_ = loop ? nullptr : std::move(onComplete);
}

void RecordingLook::showShieldBar(bool shown, int value)
{
    shieldBarShown = shown;
    shieldValue = value;
}

void RecordingLook::showStunBar(bool shown, int value)
{
    stunBarShown = shown;
    stunValue = value;
}

void RecordingLook::completeAnimation()
{
    // Emptied before the call, so a callback that plays again can leave its own successor waiting.
    auto complete = std::move(pendingComplete_);
    pendingComplete_ = nullptr;
    if (complete)
        complete();
}

} // namespace zorvak
