#pragma once

// Unlock notices waiting for the hub: heroes newly obtained and free skills newly unlocked. Stage results and the
// shop fill it; the hub announces the first of each and empties it. It lives for the process.

#include <string>
#include <vector>

namespace zorvak {

struct WaitToDoMan {
    static inline std::vector<std::string> unlockHeroList;
    static inline std::vector<std::string> unlock肉鸽SkillList;
};

} // namespace zorvak
