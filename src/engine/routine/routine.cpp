/*
 * Runs coroutines across frames by storing a condition in the promise at each wait and testing it
 * in step(). Awaiting another routine links its handle into the outer promise, which then owns it,
 * so stepping the outermost routine drives the whole chain.
 */
#include "engine/routine/routine.h"

#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <exception>

namespace zorvak {

// Once this returns, the coroutine goes to its final suspend and counts as done, so a routine that
// awaits it carries on as after a normal end.
void Routine::promise_type::unhandled_exception()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        reportFault("routine: {}", error.what());
    } catch (...) {
        reportFault("routine: unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

void Routine::await_suspend(Handle outer)
{
    Handle inner = release();
    outer.promise().inner = inner;
    outer.promise().ready = [inner] { return inner.done(); };
}

bool Routine::step()
{
    for (;;) {
        if (done())
            return false;
        Handle current = handle_;
        while (current.promise().inner && !current.promise().inner.done())
            current = current.promise().inner;
        auto& promise = current.promise();
        if (promise.ready && !promise.ready())
            return true;
        // The finished inner routine and the old condition are cleared before resuming, because
        // the resumed code may store new ones in the same promise.
        if (promise.inner) {
            promise.inner.destroy();
            promise.inner = {};
        }
        promise.ready = nullptr;
        current.resume();
        // A coroutine still running has reached a new wait, which the next step tests. One that
        // ended lets the loop go back to its outer routine within this same call.
        if (!current.done())
            return true;
    }
}

WaitCondition wait(float seconds)
{
    // The deadline is fixed when wait() is called: wait(0.5f) at game time 10 is over at the first
    // test at 10.5 or later.
    const double until = world().time().gameTime + seconds;
    return {[until] { return world().time().gameTime >= until; }};
}

WaitCondition waitReal(float seconds)
{
    const double until = world().time().realTime + seconds;
    return {[until] { return world().time().realTime >= until; }};
}

WaitCondition nextFrame()
{
    const auto frame = world().time().frameCount;
    return {[frame] { return world().time().frameCount > frame; }};
}

WaitCondition waitUntil(std::function<bool()> condition)
{
    return {std::move(condition)};
}

} // namespace zorvak
