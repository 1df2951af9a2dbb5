#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace zorvak {

/// A routine is a piece of behaviour that spans frames, written as a C++ coroutine: it runs at once up to its first
/// wait, then the world resumes it once its wait is over, after the frame step of the behaviours. Hand it to
/// `Behaviour::startRoutine`, which ties it to the behaviour's object; awaiting a routine from another runs it to its
/// end first.
///
///     Routine blink(SpriteRenderer& sprite)
///     {
///         for (int i = 0; i < 3; ++i) {
///             sprite.setVisible(false);
///             co_await wait(0.1f);
///             sprite.setVisible(true);
///             co_await wait(0.1f);
///         }
///     }
class Routine {
public:
    struct promise_type {
        /// Tested once a frame while the routine is suspended; it resumes when this answers true.
        std::function<bool()> ready;
        /// The routine that this one is awaiting, if any: it runs first.
        std::coroutine_handle<promise_type> inner;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        /// A routine ended while it awaits another ends that one too.
        ~promise_type()
        {
            if (inner)
                inner.destroy();
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }

    /// Resumes the innermost awaited routine whose wait is over, and keeps going while waits end at once. Answers
    /// whether the routine is still running.
    bool step();

    /// Awaiting a routine from another routine.
    bool await_ready() const { return done(); }
    void await_suspend(Handle outer);
    void await_resume() const {}

    /// Gives up the coroutine without destroying it; the caller owns it.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Waits for a condition; answering true at once still costs one frame, as every wait does.
///
/// GCC 12 releases the captures of a lambda twice when the lambda is made inside the `co_await` expression and
/// captures something with a destructor (a shared_ptr, a string). Name the wait first in that case:
///     WaitCondition answered = waitUntil([call] { return call->done(); });
///     co_await answered;
struct WaitCondition {
    std::function<bool()> ready;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().ready = std::move(ready); }
    void await_resume() const {}
};

/// Seconds of game time, which the time scale stretches and pause stops.
WaitCondition wait(float seconds);
/// Seconds of real time, which goes on under pause.
WaitCondition waitReal(float seconds);
WaitCondition nextFrame();
WaitCondition waitUntil(std::function<bool()> condition);

} // namespace zorvak
