#pragma once

// The template paths and sizes of the card shops' objects.

#include <glm/vec2.hpp>

#include <string_view>

namespace zorvak {

inline constexpr std::string_view kCardTemplatePath = "Prefabs/UI/SkillCard";
inline constexpr std::string_view kRecipeRowPath = "Prefabs/UI/Item_RHTable";
inline constexpr std::string_view kRecipeRow3Path = "Prefabs/UI/Item_RHTable3";
inline constexpr glm::vec2 kCardSize{100, 100};
inline constexpr float kRecipeRowHeight = 136;

} // namespace zorvak
