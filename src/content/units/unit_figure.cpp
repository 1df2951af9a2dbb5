#include "content/units/unit_figure.h"

#include "engine/skeleton/sample_figure.h"

namespace zorvak {

skeleton::SharedSkeletonData unitFigure(std::string_view /*key*/)
{
    static const skeleton::SharedSkeletonData standIn = skeleton::sampleTwoLegFigure();
    return standIn;
}

} // namespace zorvak
