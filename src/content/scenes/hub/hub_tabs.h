#pragma once

// The hub's tabs other than the camp home each build their content panel in a file of their own and register it
// here by tab number, so that the hub scene needs no list of them. A tab with no registration shows a notice.

namespace zorvak {

class GameObject;
class SceneBuilder;

/// Builds the content panel of one tab on the hub's main canvas and returns it; the tab bar shows and hides it.
using HubTabBuild = GameObject& (*)(SceneBuilder& scene, GameObject& canvas);

struct HubTabEntry {
    HubTabEntry(int tab, HubTabBuild build);
};

/// The registered builder of a tab, or null.
HubTabBuild findHubTab(int tab);

} // namespace zorvak
