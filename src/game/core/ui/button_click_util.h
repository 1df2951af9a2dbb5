#pragma once

// One click guard for the whole game: a button that must not fire twice in quick succession (the fight-start button)
// asks whether enough game time has passed since the last accepted click of any guarded button.

namespace zorvak {

class ButtonClickUtil {
public:
    /// True, remembering the time, when at least `coolDown` seconds of game time passed since the last true answer;
    /// the first answer counts from the start of the game.
    static bool CanClick(float coolDown);
    /// Forgets the last click; for tests and a new game.
    static void reset() { lastClickTime_ = 0; }

private:
    static inline double lastClickTime_ = 0;
};

} // namespace zorvak
