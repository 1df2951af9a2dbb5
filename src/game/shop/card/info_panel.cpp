/*
 * Fills and shows one shared pop-up and passes its button presses to the current CardHost. The
 * card form of ShowInfo stores the card's object, name and ID, which the buttons later hand to the
 * host. The host is looked up afresh at every press, and without one the press does no shop
 * action. onFrame closes the panel when the time set by the card form has passed.
 */
#include "game/shop/card/info_panel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card_host.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"

namespace zorvak {
namespace {

void showIf(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

void setLabel(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

} // namespace

void InfoPanel::onCreate()
{
    instance_ = Ref<InfoPanel>(this);
    showIf(curPanel, false);
}

void InfoPanel::onDestroy()
{
    // Only the registered panel clears the reference, so destroying an older panel does not
    // unregister a newer one.
    if (instance_.get() == this)
        instance_ = {};
}

bool InfoPanel::isShown() const
{
    return curPanel && curPanel->activeSelf();
}

void InfoPanel::ShowInfo(GameObject& card, std::shared_ptr<SkillCard> shown, std::string title, int time, bool isShowUp,
                         bool isShowDel, bool isShowRongHe)
{
    if (!shown)
        return;
    cardObj = Ref<GameObject>(&card);
    skillCard = std::move(shown);
    curSkillName = skillCard->SkillName;
    setLabel(text_title, std::move(title));
    setLabel(text_content, skillCard->CardDescription);
    const CardHost* host = CardHost::current();
    // Without a host the further buttons are not held back; a host that offers only the level-up
    // hides all of them but btn_up.
    const bool more = !host || !host->offersOnlyLevelUp();
    showIf(curPanel, true);
    showIf(btn_up, isShowUp);
    showIf(btn_del, isShowDel && more);
    showIf(btn_ronghe, isShowRongHe && more);
    showIf(btn_showRHTable, more && RongHeRecMan::CheckSkill(skillCard->SkillName, skillCard->CardLv));
    showIf(btn_showSkillInfo, more);
    timerRunning_ = true;
    // A time of 5 set at gameTime 12 closes the panel in the first frame at 17 or later.
    hideAt_ = world().time().gameTime + static_cast<double>(time);
    curCardID = skillCard->CardID;
}

void InfoPanel::ShowInfo(std::string title, std::string content, std::string skillName)
{
    setLabel(text_title, std::move(title));
    setLabel(text_content, std::move(content));
    // Btn_ShowSkillInfo looks the skill up by this name, so the text form sets it although it has
    // no card.
    curSkillName = std::move(skillName);
    showIf(btn_up, false);
    showIf(btn_del, false);
    showIf(btn_ronghe, false);
    showIf(btn_showRHTable, false);
    showIf(curPanel, true);
}

void InfoPanel::closePanel()
{
    showIf(curPanel, false);
}

void InfoPanel::onFrame()
{
    if (timerRunning_ && world().time().gameTime >= hideAt_) {
        timerRunning_ = false;
        closePanel();
    }
}

void InfoPanel::Btn_Up()
{
    // Raising needs only a host, while deleting and fusing also require isVersusShop.
    if (CardHost* host = CardHost::current())
        host->Pub_CardUp(curCardID);
    closePanel();
}

void InfoPanel::Btn_Del()
{
    CardHost* host = CardHost::current();
    if (host && host->isVersusShop())
        host->Pub_CardDel(curCardID);
    closePanel();
}

void InfoPanel::Btn_RongHe()
{
    CardHost* host = CardHost::current();
    // The card shown may have been merged or fused away since the panel opened.
    if (host && host->isVersusShop() && cardObj && !cardObj->isDestroyPending())
        host->Pub_RongHe(*cardObj);
    closePanel();
}

void InfoPanel::Btn_ShowRHTable()
{
    CardHost* host = CardHost::current();
    if (host && host->isVersusShop() && skillCard)
        host->Pub_Btn_ShowRongHeTable(skillCard->SkillName, skillCard->CardLv);
}

void InfoPanel::Btn_ShowSkillInfo()
{
    CardHost* host = CardHost::current();
    if (!host || !host->isVersusShop())
        return;
    // A name without a model makes the press do nothing.
    if (auto model = GameMan::Instance().GetValue_cardModel_dic(curSkillName))
        host->Pub_ShowSkillInfo(*model);
}

} // namespace zorvak
