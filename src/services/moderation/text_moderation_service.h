#pragma once

// The outside service that screens a name a player types before the game takes it: a token request with the client
// credentials, then a moderation request of the text. Its answer comes later, so a call gives a request to wait on.

#include <memory>
#include <string>

namespace zorvak {

enum class ModerationVerdict { Pending, Allowed, Rejected, Failed };

struct ModerationAnswer {
    ModerationVerdict verdict = ModerationVerdict::Pending;
    /// Why a text was rejected or the check failed, for the player's toast.
    std::string reason;
};

class ModerationRequest {
public:
    bool done() const { return answer_.verdict != ModerationVerdict::Pending; }
    const ModerationAnswer& answer() const { return answer_; }
    void finish(ModerationAnswer answer) { answer_ = std::move(answer); }

private:
    ModerationAnswer answer_;
};

class TextModerationService {
public:
    virtual ~TextModerationService() = default;
    virtual std::shared_ptr<ModerationRequest> screen(const std::string& text) = 0;
};

/// The service in use: the local stand-in unless another was installed.
TextModerationService& textModerationService();
void installTextModerationService(TextModerationService* service);

} // namespace zorvak
