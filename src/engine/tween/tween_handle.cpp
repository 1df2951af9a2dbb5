/*
 * Forwards set-up and control calls to a tween or sequence through weak pointers, locked anew for
 * each call, so a handle does not keep its tween alive. Setters write straight to the tween's
 * fields and return the handle for chaining; those a sequence handle inherits return the base
 * type, so pieces go first in a chain.
 */
#include "engine/tween/tween_handle.h"

namespace zorvak::tween {

const TweenHandle& TweenHandle::ease(Ease kind) const
{
    if (const auto tween = tween_.lock())
        tween->ease = kind;
    return *this;
}

const TweenHandle& TweenHandle::delay(float seconds) const
{
    // Measured from the tween's creation, not from this call.
    if (const auto tween = tween_.lock())
        tween->delay = seconds;
    return *this;
}

const TweenHandle& TweenHandle::loops(int count, LoopMode mode) const
{
    // kEndless loops forever; any other count below 1 plays one pass.
    if (const auto tween = tween_.lock()) {
        tween->loops = count;
        tween->loopMode = mode;
    }
    return *this;
}

const TweenHandle& TweenHandle::timeMode(TimeMode mode) const
{
    // Read by the runner alone, so a piece inside a sequence follows the sequence's clock.
    if (const auto tween = tween_.lock())
        tween->timeMode = mode;
    return *this;
}

const TweenHandle& TweenHandle::onComplete(std::function<void()> callback) const
{
    if (const auto tween = tween_.lock())
        tween->onComplete = std::move(callback);
    return *this;
}

const TweenHandle& TweenHandle::onStep(std::function<void()> callback) const
{
    if (const auto tween = tween_.lock())
        tween->onStep = std::move(callback);
    return *this;
}

void TweenHandle::kill() const
{
    // Only a flag: the runner drops the tween at the end of a step, so a callback may kill its own
    // tween.
    if (const auto tween = tween_.lock())
        tween->killed = true;
}

void TweenHandle::complete() const
{
    const auto tween = tween_.lock();
    if (!tween || !tween->alive() || tween->completed())
        return;
    tween->finish();
    // Keeps a sequence that holds the tween from seeking it again.
    tween->killed = true;
}

bool TweenHandle::active() const
{
    const auto tween = tween_.lock();
    return tween && tween->alive() && !tween->completed();
}

const SequenceHandle& SequenceHandle::append(const TweenHandle& piece) const
{
    const auto sequence = sequence_.lock();
    // The sequence becomes an owner here, which keeps the piece alive once the runner drops it as
    // nested.
    if (auto tween = piece.tween(); sequence && tween)
        sequence->append(std::move(tween));
    return *this;
}

const SequenceHandle& SequenceHandle::join(const TweenHandle& piece) const
{
    const auto sequence = sequence_.lock();
    if (auto tween = piece.tween(); sequence && tween)
        sequence->join(std::move(tween));
    return *this;
}

const SequenceHandle& SequenceHandle::insert(float time, const TweenHandle& piece) const
{
    const auto sequence = sequence_.lock();
    if (auto tween = piece.tween(); sequence && tween)
        sequence->insert(time, std::move(tween));
    return *this;
}

const SequenceHandle& SequenceHandle::appendInterval(float seconds) const
{
    if (const auto sequence = sequence_.lock())
        sequence->appendInterval(seconds);
    return *this;
}

const SequenceHandle& SequenceHandle::appendCallback(std::function<void()> callback) const
{
    if (const auto sequence = sequence_.lock())
        sequence->appendCallback(std::move(callback));
    return *this;
}

const SequenceHandle& SequenceHandle::insertCallback(float time, std::function<void()> callback) const
{
    if (const auto sequence = sequence_.lock())
        sequence->insertCallback(time, std::move(callback));
    return *this;
}

} // namespace zorvak::tween
