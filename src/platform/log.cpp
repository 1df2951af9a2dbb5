#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace zorvak {
namespace {

std::mutex sinkLock;
LogSink currentSink;

std::string_view prefixOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void detail::writeFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments)
{
    const std::string line = fmt::vformat(format, arguments);
    const std::scoped_lock lock(sinkLock);
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    const std::string output = fmt::format("{}{}\n", prefixOf(level), line);
    std::fwrite(output.data(), 1, output.size(), stderr);
}

void setLogLevel(LogLevel level)
{
    detail::logThreshold = level;
}

void setLogSink(LogSink sink)
{
    const std::scoped_lock lock(sinkLock);
    currentSink = std::move(sink);
}

} // namespace zorvak
