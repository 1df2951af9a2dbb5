#pragma once

#include "content/builder/scene_builder.h"

#include <string>
#include <vector>

namespace zorvak {

/// One picture of a sheet with the name under it.
struct SheetCell {
    std::string picture;
    std::string caption;
    /// Drawn behind the picture, such as a rarity frame; empty for none.
    std::string backdrop;
};

/// Lays the cells out in rows over a landscape canvas on a parchment ground, as large as fits, for a picture that
/// shows a whole family of icons at once.
void buildIconSheet(SceneBuilder& scene, const std::string& heading, const std::vector<SheetCell>& cells);

} // namespace zorvak
