#pragma once

// The unit templates: every hero, monster, squad soldier, giant, castle and summon as "Prefabs/..." paths that
// `world().instantiate` copies. Each copy is untagged; the fight scene tags and registers it.

#include <string_view>
#include <vector>

namespace zorvak {

/// Every unit template path, in table order.
std::vector<std::string_view> unitTemplatePaths();

/// The nickname a template's unit shows; empty for one without.
std::string_view unitTemplateNickname(std::string_view path);

/// The first template that carries the class; empty when none does.
std::string_view unitTemplateOf(std::string_view className);

} // namespace zorvak
