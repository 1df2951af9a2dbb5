#pragma once

// Tells whether this is a debug build: never, so code that asks always takes its release path.

namespace zorvak {

struct DebugChecker {
    static constexpr bool IsDebugBuild() { return false; }
};

} // namespace zorvak
