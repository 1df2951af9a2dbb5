#pragma once

// Counts every allocation of the benchmark program, so that a benchmark can say how many a piece of work made.

namespace zorvak {

long long allocationCount();

} // namespace zorvak
