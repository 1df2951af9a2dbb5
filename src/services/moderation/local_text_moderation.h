#pragma once

// The local stand-in for text moderation: it screens nothing away by itself (it says so in its answer's log line),
// and tests make it reject or fail.

#include "services/moderation/text_moderation_service.h"

namespace zorvak {

enum class LocalModerationMode { Allow, Reject, Fail };

class LocalTextModeration final : public TextModerationService {
public:
    static constexpr const char* kNotice = "本地审核：不连接任何审核服务，名字不做检查";

    std::shared_ptr<ModerationRequest> screen(const std::string& text) override;
    void setMode(LocalModerationMode mode) { mode_ = mode; }

private:
    LocalModerationMode mode_ = LocalModerationMode::Allow;
};

} // namespace zorvak
