/*
 * Hands out the installed analytics service, or a fallback that sends nothing and only logs its
 * channel when initialised.
 */
#include "services/analytics/analytics_service.h"

#include "platform/log.h"

namespace zorvak {

namespace {

class NoAnalytics final : public AnalyticsService {
public:
    void initialise(const std::string&, const std::string& channel) override
    {
        logInfo("analytics: local build, nothing is reported (channel {})", channel);
    }
    void start() override {}
};

AnalyticsService*& installed()
{
    static AnalyticsService* service = nullptr;
    return service;
}

} // namespace

AnalyticsService& analyticsService()
{
    static NoAnalytics none;
    // An install takes effect from the next call; installing null brings the fallback back.
    return installed() != nullptr ? *installed() : none;
}

void installAnalyticsService(AnalyticsService* service)
{
    installed() = service;
}

} // namespace zorvak
