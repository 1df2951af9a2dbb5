#pragma once

// The chat lines that units say when a round ends: one speech row per unit next to a side's unit list, each shown
// after its own delay with the speaker's icon. A missing line leaves its row hidden but still takes up that row.

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;

/// One line of the end talk.
struct FightEndTalkInfo {
    /// The speaker's icon picture.
    std::string heroIconPath;
    /// Seconds of game time before the line shows.
    float delay = 0;
    std::string content;
};

class Panel_FightEndTalk : public Behaviour {
public:
    static constexpr std::string_view kTalkName = "Talk";
    static constexpr std::string_view kIconName = "Icon_英雄";

    /// The speech rows in order; each has a text "Talk" and an image "Icon_英雄".
    std::vector<Ref<GameObject>> itemList;

    /// Entry i belongs to row i; entries beyond the rows are dropped.
    void Setup(const std::vector<std::optional<FightEndTalkInfo>>& infoList);

    std::string_view typeName() const override { return "Panel_FightEndTalk"; }

protected:
    void onCreate() override;

private:
    Routine showAfterDelay(Ref<GameObject> row, FightEndTalkInfo info);
};

/// The built-in win and loss lines of the end talk.
namespace CommonFightEndTalk {
const std::vector<std::string>& winTexts();
const std::vector<std::string>& failTexts();
std::string RandomWinText();
std::string RandomFailText();
} // namespace CommonFightEndTalk

} // namespace zorvak
