#pragma once

// The user panel's ladder history: one row per finished ladder match, the player's side and the opponent's with
// their names, who won, and the heroes each fielded; a row replays its match. The newest nine matches are listed.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/records/ladder_history.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zorvak {

class Image;

class ItemLadderHis final : public Behaviour {
public:
    enum class Side { Left, Right };
    /// A side's name line: the name, whether it is the opponent's (shown muted) and whether that side won.
    using NameSink = std::function<void(std::string_view name, bool opponent, bool won)>;

    // Bound by the row.
    std::vector<Ref<Image>> leftHeroList;
    std::vector<Ref<Image>> rightHeroList;
    NameSink text_leftUserName;
    NameSink text_rightUserName;
    LadderResult ladderResult;
    /// Shows a hint when the replay cannot open.
    std::function<void(std::string_view)> hint;

    void Setup(const LadderResult& result);
    void LeftInit(const SamllStagePlayerData& data, std::string_view name, bool opponent, bool won);
    void RightInit(const SamllStagePlayerData& data, std::string_view name, bool opponent, bool won);
    void Btn_OK();

    std::string_view typeName() const override { return "ItemLadderHis"; }

private:
    static void showHeroes(const std::vector<Ref<Image>>& portraits, const SamllStagePlayerData& data);
};

class Panel_ladderHis final : public Behaviour {
public:
    static constexpr std::size_t kShownMatches = 9;

    /// Bound by the scene: removes every row, and adds one row, answering its controller.
    std::function<void()> clearRows;
    std::function<ItemLadderHis*()> addRow;
    /// Shown while there is no match to list.
    Ref<GameObject> emptyNote;

    void Setup();

    std::string_view typeName() const override { return "Panel_ladderHis"; }
};

} // namespace zorvak
