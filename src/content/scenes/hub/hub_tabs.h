#pragma once

// The hub's tabs other than the camp home each build their content panel in a file of their own and register it
// here by tab number, so that the hub scene needs no list of them.

namespace zorvak {

class GameObject;
class SceneBuilder;

/// Builds the content panel of one tab on the hub's main canvas and returns it; the tab bar shows and hides it.
using HubTabBuild = GameObject& (*)(SceneBuilder& scene, GameObject& canvas);

/// What a tab does besides showing its panel when its button is pressed.
struct HubTabRules {
    /// Asked first; false leaves the hub as it is (the tab tells the player why).
    bool (*mayOpen)() = nullptr;
    /// The panel opens over the shown tab, which stays shown underneath, instead of replacing it.
    bool overlay = false;
    /// After the tab was opened by its button, also when it was shown already.
    void (*opened)() = nullptr;
    /// When another tab's button is pressed.
    void (*left)() = nullptr;
    /// Whether the tab's button shows a lock; asked when the hub opens.
    bool (*locked)() = nullptr;
};

struct HubTabEntry {
    HubTabEntry(int tab, HubTabBuild build, HubTabRules rules = {});
};

/// The registered builder of a tab, or null.
HubTabBuild findHubTab(int tab);

/// The rules of a tab; none for a tab without.
HubTabRules hubTabRules(int tab);

} // namespace zorvak
