#pragma once

// The question board ("2QandAList"): the first ten questions that players sent, each with the answer stored beside
// it, and a panel to send a question of one's own. Two hidden texts typed as a question give gold instead.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/versus/protocol/server_records.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

class GameObject;
class GameServerClient;
class InputField;
class Label;

/// One row of the board.
class QAItem final : public MonoBase {
public:
    Ref<Label> 问题;
    Ref<Label> 回答;

    void Pub_SetItem(const QandA& qa);

    std::string_view typeName() const override { return "QAItem"; }
};

class QAManage final : public MonoBase {
public:
    static constexpr std::string_view kSceneName = "2QandAList";
    static constexpr std::string_view kBackScene = "1Menu";
    static constexpr int kFirstEntry = 1;
    static constexpr int kLastEntry = 10;
    static constexpr int kCodeGold = 100;

    // --- Set by the scene
    Ref<InputField> input_发帖内容;
    Ref<GameObject> canvas_发帖;
    Ref<GameObject> bg_itemList;
    /// The template path of a row; its root carries a `QAItem`.
    std::string pref_qaItem;
    /// Shown while the board holds no question.
    Ref<GameObject> emptyNote;

    /// Where the requests go; tests hand in their own server. Empty: the game server of the settings.
    static inline std::function<GameServerClient()> clientSource;

    void RefreshList();
    void Btn_CreateQA();
    void Btn_ShowPanelAdd();
    void Btn_ClosePanelAdd();
    void Btn_Back();

    /// Whether a trimmed question is one of the two gold codes.
    static bool isGoldCode(std::string_view text);

    std::string_view typeName() const override { return "QAManage"; }

protected:
    void onCreate() override;

private:
    static void ClearChildren(GameObject& parent);
};

} // namespace zorvak
