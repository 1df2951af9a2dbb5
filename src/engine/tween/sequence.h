#pragma once

#include "engine/tween/tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvak::tween {

/// Tweens and callbacks laid out on one time line and played as one tween: it can be delayed, looped, killed and
/// completed as a whole. Each piece plays at its place whatever the step size; callbacks run when the play passes
/// their time going forwards, so a backward yoyo pass runs none. A piece's timing is read when it is added, so set
/// a tween up before adding it.
class Sequence final : public Tween {
public:
    /// Places a tween after everything added so far.
    void append(std::shared_ptr<Tween> piece);

    /// Places a tween at the same start as the one added last.
    void join(std::shared_ptr<Tween> piece);

    /// Places a tween at `time` seconds from the sequence's start.
    void insert(float time, std::shared_ptr<Tween> piece);

    void appendInterval(float seconds);
    void appendCallback(std::function<void()> callback);
    void insertCallback(float time, std::function<void()> callback);

    float passDuration() const override { return duration_; }

private:
    struct Piece {
        float start = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    void place(float start, std::shared_ptr<Tween> piece);
    void show(float passTime, int pass, bool forward) override;
    void playTo(float passTime, bool forward);
    void rewind();

    std::vector<Piece> pieces_;
    float duration_ = 0;
    float lastStart_ = 0;
    float cursor_ = 0;
    int pass_ = 0;
    float lastTime_ = -1; ///< below every piece's start, so that pieces at 0 run in the first step
    bool lastForward_ = true;
};

} // namespace zorvak::tween
