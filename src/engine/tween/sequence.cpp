/*
 * Lays tweens and callbacks on one time line and plays them by seeking each tween to its local
 * time. Adding a tween pushes forward the cursor, where the next append goes, and the total
 * duration. Playing compares each piece's start with the time last shown to decide what runs.
 */
#include "engine/tween/sequence.h"

#include "platform/log.h"

#include <algorithm>

namespace zorvak::tween {

void Sequence::place(float start, std::shared_ptr<Tween> piece)
{
    // An infinite duration would leave no place for later pieces.
    if (piece->loops == kEndless) {
        logWarning("an endless tween in a sequence plays one pass");
        piece->loops = 1;
    }
    piece->nested = true;
    // A later join starts here: after a 1 s append and a 2 s join, both start at 0 and the next
    // append goes to 2.
    lastStart_ = start;
    const float end = start + piece->totalDuration();
    cursor_ = std::max(cursor_, end);
    duration_ = std::max(duration_, end);
    pieces_.push_back({.start = start, .tween = std::move(piece)});
}

void Sequence::append(std::shared_ptr<Tween> piece)
{
    place(cursor_, std::move(piece));
}

void Sequence::join(std::shared_ptr<Tween> piece)
{
    place(lastStart_, std::move(piece));
}

void Sequence::insert(float time, std::shared_ptr<Tween> piece)
{
    place(time, std::move(piece));
}

void Sequence::appendInterval(float seconds)
{
    cursor_ += seconds;
    duration_ = std::max(duration_, cursor_);
}

void Sequence::appendCallback(std::function<void()> callback)
{
    insertCallback(cursor_, std::move(callback));
}

void Sequence::insertCallback(float time, std::function<void()> callback)
{
    duration_ = std::max(duration_, time);
    pieces_.push_back({.start = time, .callback = std::move(callback)});
}

void Sequence::show(float passTime, int pass, bool forward)
{
    if (pass != pass_) {
        // Finish the pass that ended within this step before starting the new one.
        playTo(lastForward_ ? duration_ : 0, lastForward_);
        pass_ = pass;
        if (forward)
            rewind();
        lastTime_ = forward ? -1 : duration_ + 1;
    }
    playTo(passTime, forward);
}

// A pass that starts over puts every piece back to its start, so that each one plays and completes again.
void Sequence::rewind()
{
    for (const Piece& piece : pieces_)
        if (piece.tween && piece.tween->alive())
            piece.tween->seek(0);
}

void Sequence::playTo(float passTime, bool forward)
{
    for (const Piece& piece : pieces_) {
        if (piece.callback) {
            // Start exclusive, end inclusive, so a callback on a step boundary runs once.
            if (forward && piece.start > lastTime_ && piece.start <= passTime)
                invokeSafely(piece.callback);
            continue;
        }
        const float local = passTime - piece.start;
        // Seeking a piece not yet reached would read its starting value too early. One the play
        // has moved back past is still put to its start: with start 2, last time 2.5 and now 1.5,
        // it seeks to 0.
        const bool reached = local >= 0 || piece.start <= std::max(lastTime_, 0.0f);
        if (piece.tween->alive() && reached)
            piece.tween->seek(std::clamp(local, 0.0f, piece.tween->totalDuration()));
    }
    lastTime_ = passTime;
    lastForward_ = forward;
}

} // namespace zorvak::tween
