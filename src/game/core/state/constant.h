#pragma once

// The game's globals: the preference keys of the record and the history, the build kind, the deployment flag, the
// chosen entry of the older campaign list, and the display offset of effects on a unit.

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace zorvak {

/// The build kind; its name goes into event logs. Only the PC kind has local profiles and video settings.
enum class AppType { PC = 0, Android = 1 };

std::string_view appTypeName(AppType type);

struct Constant {
    static inline float Hp倍数 = 1;
    /// From a unit's position to where buff effects and many skill objects sit.
    static inline glm::vec3 offset{0.0f, 0.35f, 0.0f};
    /// False while units may still be placed.
    static inline bool isFightStart = true;
    static inline std::string PlayerRecordKey = "PCPlayerData5";
    static inline std::string PlayerLadderHisKey = "LadderHis";
    static inline std::string ZhanYi_CurDifficulty;
    static inline int ZhanYi_CurBtnLvIndex = 0;
    static inline std::string ZhanYi_CurMapName;

    /// The "appType" setting; anything but "PC" is the Android kind.
    static AppType appType();
    /// The placement id of the rewarded videos, a setting.
    static std::string mPlacementId_rewardvideo_all();
};

} // namespace zorvak
