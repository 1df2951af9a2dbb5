/*
 * Keeps a process-wide table from tab number to build function and rules, filled by constructing
 * `HubTabEntry` objects and read by the two lookups.
 */
#include "content/scenes/hub/hub_tabs.h"

#include <map>

namespace zorvak {
namespace {

struct RegisteredTab {
    HubTabBuild build = nullptr;
    HubTabRules rules;
};

std::map<int, RegisteredTab>& tabs()
{
    // Created on first use, so an entry constructed during static initialisation in another file
    // finds the map ready, whatever the order.
    static std::map<int, RegisteredTab> registered;
    return registered;
}

} // namespace

HubTabEntry::HubTabEntry(int tab, HubTabBuild build, HubTabRules rules)
{
    // A second entry for the same number replaces the first.
    tabs()[tab] = {.build = build, .rules = rules};
}

HubTabBuild findHubTab(int tab)
{
    const auto found = tabs().find(tab);
    return found == tabs().end() ? nullptr : found->second.build;
}

HubTabRules hubTabRules(int tab)
{
    const auto found = tabs().find(tab);
    return found == tabs().end() ? HubTabRules{} : found->second.rules;
}

} // namespace zorvak
