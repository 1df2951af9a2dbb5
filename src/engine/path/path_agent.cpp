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
    waiting_ = pathfinder_.requestPath(grid, from, to, [this, handler = std::move(onAnswer)](const PathAnswer& answer) {
        waiting_ = 0;
        points_.assign(answer.points.begin(), answer.points.end());
        status_ = answer.status;
        ++answers_;
        if (handler)
            handler(*this);
    });
}

} // namespace zorvak
