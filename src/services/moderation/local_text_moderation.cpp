/*
 * Hands out the installed moderation service, or a built-in one when none is installed; the
 * built-in one finishes its request before screen() returns, so its callers never see Pending.
 */
#include "services/moderation/local_text_moderation.h"

#include "platform/log.h"

namespace zorvak {

namespace {

TextModerationService*& installed()
{
    static TextModerationService* service = nullptr;
    return service;
}

} // namespace

TextModerationService& textModerationService()
{
    static LocalTextModeration standIn;
    return installed() != nullptr ? *installed() : standIn;
}

void installTextModerationService(TextModerationService* service)
{
    installed() = service;
}

std::shared_ptr<ModerationRequest> LocalTextModeration::screen(const std::string& text)
{
    auto request = std::make_shared<ModerationRequest>();
    switch (mode_) {
    case LocalModerationMode::Allow:
        logInfo("{} ({} bytes)", kNotice, text.size());
        request->finish({.verdict = ModerationVerdict::Allowed, .reason = {}});
        break;
    case LocalModerationMode::Reject:
        request->finish({.verdict = ModerationVerdict::Rejected, .reason = "本地审核被设为拒绝"});
        break;
    case LocalModerationMode::Fail:
        request->finish({.verdict = ModerationVerdict::Failed, .reason = "本地审核被设为失败"});
        break;
    }
    return request;
}

} // namespace zorvak
