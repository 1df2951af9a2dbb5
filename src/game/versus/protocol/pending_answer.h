#pragma once

// An answer of the game server that is on its way while the game goes on: a routine polls `done()` frame by frame and
// then takes `answer()`, which is nothing when the request failed or its answer could not be read.

#include "game/versus/protocol/answer_reader.h"
#include "platform/http_client.h"

#include <optional>
#include <string>
#include <utility>

namespace zorvak {

template <class Answer>
class PendingAnswer {
public:
    PendingAnswer(std::string action, HttpCall call) : action_(std::move(action)), call_(std::move(call)) {}

    bool done() const { return call_.done(); }
    /// Why the request failed once `done()`: the client's error; empty for an answer that came.
    std::string failure() const { return call_.done() && !call_.response().ok() ? call_.response().error : ""; }

    /// Nothing until `done()`, and nothing after a failure.
    std::optional<Answer> answer() const
    {
        if (!call_.done())
            return std::nullopt;
        const HttpResponse& response = call_.response();
        if (!response.ok()) {
            logWarning("game server: {} failed: {}", action_, response.error);
            return std::nullopt;
        }
        return readAnswer<Answer>(action_, response.body);
    }

private:
    std::string action_;
    HttpCall call_;
};

} // namespace zorvak
