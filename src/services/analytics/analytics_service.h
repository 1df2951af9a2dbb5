#pragma once

// The analytics service that counts installations and starts by channel. Nothing is reported from this build: the
// service in use does nothing, and says so once in the log.

#include <string>

namespace zorvak {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void initialise(const std::string& appId, const std::string& channel) = 0;
    virtual void start() = 0;
};

/// The service in use: one that reports nothing, unless another was installed.
AnalyticsService& analyticsService();
void installAnalyticsService(AnalyticsService* service);

} // namespace zorvak
