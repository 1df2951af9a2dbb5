#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// A fault is a bug: an exception that ended a callback, or a template, picture or animation that was asked for and
/// is missing. A player carries on after one; a test or a play script fails on any. Faults are logged as errors and
/// counted for the life of the process.
void reportFault(std::string_view what);

template <class... Args>
void reportFault(fmt::format_string<const Args&...> format, const Args&... arguments)
{
    reportFault(std::string_view(fmt::vformat(format, fmt::make_format_args(arguments...))));
}

/// Runs one callback and turns whatever it throws into a fault, so that one broken behaviour ends only its own call.
template <class Callback>
void guarded(std::string_view where, Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        reportFault("{}: {}", where, error.what());
    } catch (...) {
        reportFault("{}: unknown exception", where);
    }
}

int faultCount();

/// Forgets the count and the texts.
void resetFaultCount();

/// The texts of the faults counted since the last reset, oldest first (the first few dozen), and forgets them: for a
/// test that expects a fault, since a test that ends with a fault counted fails.
std::vector<std::string> takeFaults();

} // namespace zorvak
