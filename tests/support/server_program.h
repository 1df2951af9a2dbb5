#pragma once

#include <cstdint>
#include <filesystem>
#include <sys/types.h>

namespace zorvak {

/// Starts the server program `program` in a process of its own on `database`, listening on a free loopback port,
/// and gives that port. A fresh program, not a fork of the caller: a forked copy of a process with threads may hang,
/// as it does under the sanitizers. Throws when the server does not say where it listens.
pid_t startServerProgram(const char* program, const std::filesystem::path& database, std::uint16_t& port);

} // namespace zorvak
