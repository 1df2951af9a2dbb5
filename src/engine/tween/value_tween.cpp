/*
 * Types text by precomputing the byte length at which each character ends, then cutting the text
 * at the length the eased progress calls for.
 */
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <cmath>

namespace zorvak::tween {
namespace {

bool continuesCharacter(char byte)
{
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuation;
}

// Keeps a character from appearing a frame late when the step sum falls a hair short of its time.
constexpr float kCountSlack = 1e-3f;

} // namespace

TextTween::TextTween(std::function<void(const std::string&)> set, std::string text, float duration)
    : set_(std::move(set)), text_(std::move(text)), duration_(duration)
{
    ease = Ease::Linear;
    // A character ends where the next byte does not continue it: a two-byte character followed by
    // "!" gives 2 and 3.
    for (std::size_t i = 1; i <= text_.size(); ++i)
        if (i == text_.size() || !continuesCharacter(text_[i]))
            ends_.push_back(i);
}

void TextTween::show(float passTime, int, bool)
{
    const auto count = static_cast<float>(ends_.size());
    const auto characters = static_cast<std::size_t>(std::floor(progress(passTime) * count + kCountSlack));
    // An ease such as OutBack passes 1, hence the limit.
    const std::size_t length = characters == 0 ? 0 : ends_[std::min(characters, ends_.size()) - 1];
    // The setter runs only when the visible length changes; the initial npos lets even an empty
    // first state through.
    if (length == shown_)
        return;
    shown_ = length;
    set_(text_.substr(0, length));
}

} // namespace zorvak::tween
