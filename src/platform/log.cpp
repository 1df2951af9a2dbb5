/*
 * Formats log lines, masks the secrets in them and writes them, under one mutex that also guards
 * the sink and the secrets. Lines go to the sink if one is set, otherwise to standard error.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace zorvak {
namespace {

constexpr std::string_view kMask = "********";

std::mutex sinkLock;
LogSink currentSink;
std::vector<std::string> redactions;

std::string masked(std::string text)
{
    // The caller holds sinkLock. The search resumes behind the inserted mask, so a secret of *
    // cannot match its own mask again and again.
    for (const std::string& secret : redactions) {
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size()))
            text.replace(at, secret.size(), kMask);
    }
    return text;
}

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
    const std::scoped_lock lock(sinkLock);
    const std::string line = masked(fmt::vformat(format, arguments));
    if (currentSink) {
        // Called with the lock held, so a sink must not log or replace the sink itself: the mutex
        // is not recursive.
        currentSink(level, line);
        return;
    }
    const std::string output = fmt::format("{}{}\n", prefixOf(level), line);
    std::fwrite(output.data(), 1, output.size(), stderr);
}

void setLogRedactions(std::vector<std::string> secrets)
{
    // An empty text matches at any position, so masked would insert masks without end.
    std::erase(secrets, std::string());
    const std::scoped_lock lock(sinkLock);
    redactions = std::move(secrets);
}

std::string redactSecrets(std::string_view text)
{
    const std::scoped_lock lock(sinkLock);
    return masked(std::string(text));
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
