#pragma once

// Tells the player on screen what became of the preference store, where the player record lives: a file that could
// not be read and was kept aside, a store that can be read but not written, and saves that keep failing (a full
// disk). A failure that only the log mentions loses a session unseen.

#include <string>

namespace zorvak {

class PreferenceStore;

namespace store_notice {
inline constexpr const char* kReadOnly =
    "⚠️ 存档只能读取，无法写入（磁盘已满或只读？）：这次游戏的进度不会保存";
inline constexpr const char* kMemoryOnly = "⚠️ 存档无法打开：这次游戏的进度不会保存";
inline constexpr const char* kSavesFailing =
    "⚠️ 进度保存失败（磁盘已满？）：请腾出空间，游戏会一直再试";
inline constexpr const char* kSavesResumed = "✅ 进度又能保存了";
/// The notice of a store file kept aside under `keptAs` (a file name in the data folder).
std::string keptAside(const std::string& keptAs);
} // namespace store_notice

/// Adds the notice of how the store opened, if it is one to tell.
void announceStoreOpening(const PreferenceStore& store);

/// Called after each frame's commit: raises the failure notice when saves start failing and again every half minute
/// while they fail, and says when they work again.
void watchSaves(const PreferenceStore& store);

} // namespace zorvak
