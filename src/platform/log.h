#pragma once

#include <fmt/core.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The console log. Info lines are off unless the game runs with --verbose, and cost one test when off: their text is
/// formatted only if it will be written. Any thread may log.
enum class LogLevel { Info, Warning, Error, Off };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace detail {
inline std::atomic<LogLevel> logThreshold = LogLevel::Warning;
void writeFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);
} // namespace detail

/// Lines below this level are dropped.
void setLogLevel(LogLevel level);

/// Sends the lines somewhere else than to standard error; an empty sink restores that.
void setLogSink(LogSink sink);

/// Texts that no line may show, the values of secret settings: each is written as "********" wherever it appears.
void setLogRedactions(std::vector<std::string> secrets);

/// The text with every secret of `setLogRedactions` masked, for output that does not go through the log.
std::string redactSecrets(std::string_view text);

inline bool isLogged(LogLevel level)
{
    return level >= detail::logThreshold.load(std::memory_order_relaxed);
}

template <class... Args>
void logAt(LogLevel level, fmt::format_string<const Args&...> format, const Args&... arguments)
{
    if (isLogged(level))
        detail::writeFormatted(level, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logInfo(fmt::format_string<const Args&...> format, const Args&... arguments)
{
    logAt(LogLevel::Info, format, arguments...);
}

template <class... Args>
void logWarning(fmt::format_string<const Args&...> format, const Args&... arguments)
{
    logAt(LogLevel::Warning, format, arguments...);
}

template <class... Args>
void logError(fmt::format_string<const Args&...> format, const Args&... arguments)
{
    logAt(LogLevel::Error, format, arguments...);
}

} // namespace zorvak
