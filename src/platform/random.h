#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace zorvak {

/// A seedable source of uniform random numbers that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t bits();

    /// A whole number from `min` up to but not including `max`; `min` when the range is empty.
    int range(int min, int max);

    /// A number from `min` to `max`, both included.
    float range(float min, float max);

    /// A number from 0 to 1, both included.
    float value();

    /// One element of a list. Throws when the list is empty.
    template <class List>
    decltype(auto) pick(List& list)
    {
        if (std::empty(list))
            throw std::out_of_range("random pick from an empty list");
        return *std::next(std::begin(list), range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void shuffle(List& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[range(0, last + 1)]);
    }

private:
    std::uint64_t state_;
};

/// The one source that all game rules draw from, so that a seed fixes a whole game. Main thread only.
Random& rng();

} // namespace zorvak
