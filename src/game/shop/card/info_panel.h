#pragma once

// The pop-up that a tapped card or an offer's info control opens: the card's title and text, and the buttons that the
// current screen allows (raise, fuse, delete, the recipes it takes part in, the skill's detail). A card display hides
// itself after a few seconds, restarting at every card display; a text display stays until closed, unless an earlier
// card display's time runs out first. The buttons act through the screen of the current play mode (`CardHost`).

#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"

#include <memory>
#include <string>

namespace zorvak {

class GameObject;
class Label;

class InfoPanel final : public MonoBase {
public:
    static InfoPanel* instance() { return instance_.get(); }

    Ref<GameObject> curPanel;
    Ref<Label> text_title;
    Ref<Label> text_content;
    Ref<GameObject> btn_up;
    Ref<GameObject> btn_ronghe;
    Ref<GameObject> btn_del;
    Ref<GameObject> btn_showRHTable;
    Ref<GameObject> btn_showSkillInfo;

    Ref<GameObject> cardObj;
    std::string curSkillName;
    std::string curCardID;
    std::shared_ptr<SkillCard> skillCard;

    /// The card form, opened by a tap on a card.
    void ShowInfo(GameObject& card, std::shared_ptr<SkillCard> shown, std::string title, int time, bool isShowUp,
                  bool isShowDel, bool isShowRongHe);
    /// The text form, opened by an offer.
    void ShowInfo(std::string title, std::string content, std::string skillName);
    void closePanel();

    void Btn_Up();
    void Btn_Del();
    void Btn_RongHe();
    void Btn_ShowRHTable();
    void Btn_ShowSkillInfo();

    bool isShown() const;

    std::string_view typeName() const override { return "InfoPanel"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    static inline Ref<InfoPanel> instance_;
    bool timerRunning_ = false;
    double hideAt_ = 0;
};

} // namespace zorvak
