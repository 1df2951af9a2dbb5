#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace zorvak {

/// A list of work items drawn by a few threads at once, the caller's among them: each thread takes the next item
/// no one has taken, so the list ends when its total work divided by the threads is done, not its largest item
/// (give the larger items first). Each thread keeps a `State` of its own for all the items it takes (a
/// rasteriser's working memory, say). Returns the threads that took part: `threads`, or fewer when there are fewer
/// items.
template <typename State, typename Work>
std::size_t shareWork(std::size_t items, std::size_t threads, const Work& work)
{
    std::atomic<std::size_t> next = 0;
    const auto drawItems = [&] {
        State state;
        for (std::size_t at = next++; at < items; at = next++)
            work(at, state);
    };
    const std::size_t taking = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(items, 1));
    {
        std::vector<std::jthread> others;
        others.reserve(taking - 1);
        for (std::size_t i = 1; i < taking; ++i)
            others.emplace_back(drawItems);
        drawItems();
    }
    return taking;
}

} // namespace zorvak
