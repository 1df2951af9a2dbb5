/*
 * Does one unit's asking through the pathfinder's life handle: request() replaces a waiting
 * request, and receive() stores the answer before it calls the handler. The handle is read anew
 * for each use, as the pathfinder may go first.
 */
#include "engine/path/path_seeker.h"

#include <utility>

namespace zorvak {

PathSeeker::PathSeeker(Pathfinder& pathfinder) : pathfinder_(pathfinder.lifeHandle()) {}

PathSeeker::~PathSeeker()
{
    cancel();
}

void PathSeeker::cancel()
{
    if (waiting_ != 0 && *pathfinder_)
        (*pathfinder_)->cancel(waiting_);
    waiting_ = 0;
}

void PathSeeker::request(std::string_view grid, glm::vec3 from, glm::vec3 to, AnswerHandler onAnswer)
{
    cancel();
    onAnswer_ = std::move(onAnswer);
    // Capturing only the seeker keeps the callback small enough to be stored without allocating.
    Pathfinder* pathfinder = *pathfinder_;
    // Without a pathfinder nothing is waiting, and the last answer stays as it was.
    if (!pathfinder)
        return;
    waiting_ = pathfinder->requestPath(grid, from, to, [this](const PathAnswer& answer) { receive(answer); });
}

void PathSeeker::receive(const PathAnswer& answer)
{
    waiting_ = 0;
    points_.assign(answer.points.begin(), answer.points.end());
    status_ = answer.status;
    ++answers_;
    if (onAnswer_)
        onAnswer_(*this);
}

} // namespace zorvak
