/*
 * Reduces the moderation service's answer to the three verdicts the account screens act on, and
 * hands two diagnostic calls to the HTTP service when that is the one in use.
 */
#include "game/menu/account/text_censor_manage.h"

#include "services/moderation/http_text_moderation.h"
#include "services/moderation/text_moderation_service.h"

#include <string>

namespace zorvak {

CensorVerdict TextCensorManage::TextCensor(std::string_view text)
{
    const auto request = textModerationService().screen(std::string(text));
    // A null request and an unfinished one both end as Failed, so answer() is read only once the
    // request is done.
    if (!request || !request->done())
        return CensorVerdict::Failed;
    switch (request->answer().verdict) {
    case ModerationVerdict::Allowed:
        return CensorVerdict::Passed;
    case ModerationVerdict::Rejected:
        return CensorVerdict::Refused;
    case ModerationVerdict::Pending:
    case ModerationVerdict::Failed:
        break;
    }
    return CensorVerdict::Failed;
}

namespace {

HttpTextModeration* outsideService()
{
    // The cast gives null when another implementation is in use.
    return dynamic_cast<HttpTextModeration*>(&textModerationService());
}

} // namespace

std::string TextCensorManage::TextCensor()
{
    HttpTextModeration* service = outsideService();
    return service ? service->TextCensor() : std::string();
}

std::string TextCensorManage::TextCensor2(std::string_view text)
{
    HttpTextModeration* service = outsideService();
    return service ? service->TextCensor2(text) : std::string();
}

} // namespace zorvak
