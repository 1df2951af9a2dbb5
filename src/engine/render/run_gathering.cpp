/*
 * Reorders draws into runs that share a texture and clip, searching back from the newest run for
 * one to join. The result holds indices into the given items, run after run, with the given order
 * kept inside each run.
 */
#include "engine/render/run_gathering.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace zorvak {
namespace {

bool overlap(const glm::vec4& a, const glm::vec4& b)
{
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

glm::vec4 around(const glm::vec4& a, const glm::vec4& b)
{
    return {glm::min(glm::vec2{a.x, a.y}, glm::vec2{b.x, b.y}), glm::max(glm::vec2{a.z, a.w}, glm::vec2{b.z, b.w})};
}

struct Run {
    const void* texture;
    int clip;
    glm::vec4 box;
    std::vector<std::size_t> items;
};

} // namespace

std::vector<std::size_t> gatherRuns(std::span<const RunItem> items)
{
    std::vector<Run> runs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RunItem& item = items[i];
        Run* joined = nullptr;
        for (std::size_t back = runs.size(); back-- > 0;) {
            Run& run = runs[back];
            if (run.texture == item.texture && run.clip == item.clip) {
                joined = &run;
                break;
            }
            // A match is tested before overlap, since an item may cover its own run and still be
            // drawn after it. The run's whole box counts, so even a gap between its items blocks.
            if (overlap(run.box, item.box))
                break;
        }
        if (joined)
            joined->box = around(joined->box, item.box);
        else
            joined = &runs.emplace_back(Run{item.texture, item.clip, item.box, {}});
        joined->items.push_back(i);
    }
    std::vector<std::size_t> order;
    order.reserve(items.size());
    for (const auto& run : runs)
        order.insert(order.end(), run.items.begin(), run.items.end());
    return order;
}

} // namespace zorvak
