/*
 * Keeps one path request open for its owner: request() cancels the waiting one, and receive()
 * stores the answer before calling the handler. Cancelling goes through the reference, even on
 * destruction, so the pathfinder must outlive the agent.
 */
#include "engine/path/path_agent.h"

#include <utility>

namespace zorvak {

PathAgent::PathAgent(Pathfinder& pathfinder) : pathfinder_(pathfinder) {}

PathAgent::~PathAgent()
{
    cancel();
}

void PathAgent::cancel()
{
    if (waiting_ != 0)
        pathfinder_.cancel(waiting_);
    waiting_ = 0;
}

void PathAgent::request(std::string_view grid, glm::vec3 from, glm::vec3 to, AnswerHandler onAnswer)
{
    cancel();
    onAnswer_ = std::move(onAnswer);
    // Capturing only the agent keeps the callback small enough to be stored without allocating.
    waiting_ = pathfinder_.requestPath(grid, from, to, [this](const PathAnswer& answer) { receive(answer); });
}

void PathAgent::receive(const PathAnswer& answer)
{
    // Cleared before the handler runs, so the handler may call request() again.
    waiting_ = 0;
    points_.assign(answer.points.begin(), answer.points.end());
    status_ = answer.status;
    ++answers_;
    if (onAnswer_)
        onAnswer_(*this);
}

} // namespace zorvak
