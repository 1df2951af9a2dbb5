#pragma once

#include "platform/random.h"

#include <cstdint>
#include <mutex>

namespace zorvak::server {

/// The server's one random source, shared by its request threads. A request draws one number from it and makes its
/// own choices from a source seeded with that number, so that a seeded server that meets the same requests in the
/// same order makes the same choices, however long each request takes.
class SharedRandom {
public:
    explicit SharedRandom(std::uint64_t seed) : source_(seed) {}

    SharedRandom(const SharedRandom&) = delete;
    SharedRandom& operator=(const SharedRandom&) = delete;

    std::uint64_t bits()
    {
        std::lock_guard lock(mutex_);
        return source_.bits();
    }

    /// A source of its own for one request.
    Random fork() { return Random(bits()); }

private:
    std::mutex mutex_;
    Random source_;
};

/// A seed from the machine, for a server that was given none.
std::uint64_t systemSeed();

} // namespace zorvak::server
