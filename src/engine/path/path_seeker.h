#pragma once

#include "engine/path/pathfinder.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvak {

/// A unit's way of asking for paths: it keeps at most one request open, replacing an older one that is still
/// waiting, keeps the last answer for the unit to walk and to poll, and cancels what is still open when it goes.
/// The old path stays until the new answer arrives. A seeker whose pathfinder is gone asks nothing and cancels
/// nothing.
class PathSeeker {
public:
    using AnswerHandler = std::function<void(const PathSeeker&)>;

    explicit PathSeeker(Pathfinder& pathfinder);
    ~PathSeeker();
    PathSeeker(const PathSeeker&) = delete;
    PathSeeker& operator=(const PathSeeker&) = delete;

    void request(std::string_view grid, glm::vec3 from, glm::vec3 to, AnswerHandler onAnswer = {});
    void cancel();

    bool isWaiting() const { return waiting_ != 0; }
    const std::vector<glm::vec3>& points() const { return points_; }
    PathStatus status() const { return status_; }
    /// Counts the answers received, so that a poller can tell a new one from the last.
    std::uint64_t answers() const { return answers_; }

private:
    void receive(const PathAnswer& answer);

    std::shared_ptr<Pathfinder* const> pathfinder_;
    AnswerHandler onAnswer_;
    PathRequestId waiting_ = 0;
    std::vector<glm::vec3> points_;
    PathStatus status_ = PathStatus::Failed;
    std::uint64_t answers_ = 0;
};

} // namespace zorvak
