/*
 * Turns how the store opened, and whether its saves fail later, into notices queued through
 * addStartupNotice. announceStoreOpening starts the shared watch state afresh and marks it as
 * failing when the store opened read-only or in memory. watchSaves works from that state each
 * frame, so it has to run after the announcement; otherwise it would repeat the opening's notice.
 */
#include "game/core/state/save_watch.h"

#include "game/core/state/startup_notices.h"
#include "platform/preference_store.h"

#include <fmt/format.h>

namespace zorvak {

namespace {
// Frames of the fixed step between two reminders while saves fail.
constexpr int kReminderFrames = 30 * 60;

struct SaveWatchState {
    bool failing = false;
    int framesSinceTold = 0;
};

SaveWatchState& state()
{
    static SaveWatchState watch;
    return watch;
}
const char* failureNotice(PreferenceStore::Opening opening)
{
    switch (opening) {
    case PreferenceStore::Opening::ReadOnly:
        return store_notice::kReadOnly;
    case PreferenceStore::Opening::MemoryOnly:
        return store_notice::kMemoryOnly;
    default:
        return store_notice::kSavesFailing;
    }
}
} // namespace

std::string store_notice::keptAside(const std::string& keptAs)
{
    return fmt::format("⚠️ 存档文件无法读取，已另存为数据文件夹里的 {}，开始新的存档",
                       keptAs);
}

void announceStoreOpening(const PreferenceStore& store)
{
    state() = {};
    switch (store.opening()) {
    case PreferenceStore::Opening::Read:
        return;
    case PreferenceStore::Opening::KeptAside:
        addStartupNotice(store_notice::keptAside(store.keptAside()->filename().string()));
        return;
    case PreferenceStore::Opening::ReadOnly:
    case PreferenceStore::Opening::MemoryOnly:
        addStartupNotice(failureNotice(store.opening()));
        break;
    }
    // The opening's notice already says that nothing will be saved.
    state().failing = true;
}

void watchSaves(const PreferenceStore& store)
{
    SaveWatchState& watch = state();
    if (!store.savesFailing()) {
        if (watch.failing && store.opening() == PreferenceStore::Opening::Read)
            addStartupNotice(store_notice::kSavesResumed);
        watch = {};
        return;
    }
    // The first failing frame skips the count, because failing is still false, and tells the
    // player at once. Each later one adds 1: counts 1 to 1799 return here, and the 1800th raises
    // the notice again and restarts the count.
    if (watch.failing && ++watch.framesSinceTold < kReminderFrames)
        return;
    addStartupNotice(failureNotice(store.opening()));
    watch = {.failing = true, .framesSinceTold = 0};
}

} // namespace zorvak
