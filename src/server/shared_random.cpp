/*
 * Joins two draws from the machine's random device into one 64-bit seed.
 */
#include "server/shared_random.h"

#include <random>

namespace zorvak::server {

std::uint64_t systemSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

} // namespace zorvak::server
