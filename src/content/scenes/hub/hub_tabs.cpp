#include "content/scenes/hub/hub_tabs.h"

#include <map>

namespace zorvak {
namespace {

std::map<int, HubTabBuild>& tabs()
{
    static std::map<int, HubTabBuild> registered;
    return registered;
}

} // namespace

HubTabEntry::HubTabEntry(int tab, HubTabBuild build)
{
    tabs()[tab] = build;
}

HubTabBuild findHubTab(int tab)
{
    const auto found = tabs().find(tab);
    return found == tabs().end() ? nullptr : found->second;
}

} // namespace zorvak
