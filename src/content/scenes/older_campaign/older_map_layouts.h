#pragma once

// What the three older campaign maps hold: their ground, title, boss and markers. Each map leads along one road from
// the player's start through a chest, a stage, a chest and so on to its boss stage; only the first chest is open at
// the start, and every chest opens the markers after it. A fight never comes back to the map, so chests are all
// that the map itself opens, and they refill at every visit: they hold little.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace zorvak {

struct OlderMarker {
    /// The object name; a chest's holds "宝箱".
    std::string objectName;
    std::string id;
    /// The ids a chest opens, joined by "|".
    std::string next;
    std::string nickname;
    std::string info;
    std::string chestText;
    bool presetFightable = false;
    glm::vec2 position{0, 0};
};

struct OlderMapLayout {
    std::string sceneName;
    std::string title;
    std::string ground;
    std::string bossLook;
    glm::vec2 start{0, 0};
    glm::vec2 boss{0, 0};
    std::vector<OlderMarker> markers;
};

/// The layout of map 1 to 3.
const OlderMapLayout& olderMapLayout(int mapNo);

} // namespace zorvak
