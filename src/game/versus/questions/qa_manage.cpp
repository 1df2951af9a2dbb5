/*
 * Fills the question board and sends the player's own question. `RefreshList` rebuilds the whole
 * board from a new fetch, at creation and again after a question was taken. `Btn_CreateQA` trims
 * the typed text, then pays out a gold code, stops on an empty text, or sends it. Each request
 * asks `client()` for its own `GameServerClient`.
 */
#include "game/versus/questions/qa_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/core/game_settings.h"
#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/versus/protocol/game_server_client.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
// The full-width blank that a Chinese keyboard types.
constexpr std::string_view kWideBlank = "\u3000";
constexpr std::string_view kNoAnswer = "(还没有回答)";

// Cuts at most one blank from each end per pass and stops after a pass that cut nothing, so mixed
// blanks go too: a space and a wide blank before a word take two cutting passes. The wide blank is
// several bytes long and has to go as a whole. The result is a view into the caller's text, so
// that text must outlive it.
std::string_view trimmed(std::string_view text)
{
    for (bool cut = true; cut;) {
        cut = false;
        if (text.starts_with(kWideBlank)) {
            text.remove_prefix(kWideBlank.size());
            cut = true;
        } else if (!text.empty() && kBlanks.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
            cut = true;
        }
        if (text.ends_with(kWideBlank)) {
            text.remove_suffix(kWideBlank.size());
            cut = true;
        } else if (!text.empty() && kBlanks.find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
            cut = true;
        }
    }
    return text;
}

GameServerClient client()
{
    return QAManage::clientSource ? QAManage::clientSource() : GameServerClient();
}

void show(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

} // namespace

void QAItem::Pub_SetItem(const QandA& qa)
{
    if (问题)
        问题->text = qa.Questions;
    // A question nobody has answered yet says so rather than leaving a blank line.
    if (回答)
        回答->text = qa.Answers.empty() ? std::string(kNoAnswer) : qa.Answers;
}

void QAManage::onCreate()
{
    RefreshList();
}

bool QAManage::isGoldCode(std::string_view text)
{
    return text == gameSetting(setting_key::kGoldCode1) || text == gameSetting(setting_key::kGoldCode2);
}

void QAManage::ClearChildren(GameObject& parent)
{
    const auto& children = parent.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->destroy();
}

void QAManage::RefreshList()
{
    if (bg_itemList)
        ClearChildren(*bg_itemList);
    std::optional<std::vector<QandA>> list = client().getQandAList(kFirstEntry, kLastEntry);
    // A failed fetch goes on as an empty list: the old rows are already cleared, and the empty
    // note shows.
    if (!list) {
        P("the question board could not be fetched");
        list.emplace();
    }
    for (const QandA& entry : *list) {
        if (!bg_itemList)
            break;
        Ref<GameObject> row = world().instantiate(pref_qaItem, bg_itemList.get());
        // A row whose root has no `QAItem` stays on the board with the texts of its template.
        if (QAItem* item = row ? row->get<QAItem>() : nullptr)
            item->Pub_SetItem(entry);
    }
    show(emptyNote, list->empty());
    P(fmt::format("count:{}", list->size()));
}

void QAManage::Btn_CreateQA()
{
    if (!input_发帖内容)
        return;
    const std::string text(trimmed(input_发帖内容->text()));
    // Checked before the send, so a code is not posted as a question. Without `playData` no gold
    // is paid, and the text is still not sent.
    if (isGoldCode(text)) {
        GameMan& game = GameMan::Instance();
        if (game.playData) {
            game.playData->gold += kCodeGold;
            game.UpdatePlayer();
        }
        return;
    }
    if (text.empty())
        return;
    // A question the server did not take stays typed and the panel open, so that the player can send it again.
    if (!client().addQandA(text)) {
        P("AddQandA: no answer, the question stays");
        Panel_HintText::Show(Panel_HintText::kMenuTopHint, "发送失败,请稍后再试");
        return;
    }
    P("AddQandA: sent");
    input_发帖内容->setText("");
    show(canvas_发帖, false);
    RefreshList();
}

void QAManage::Btn_ShowPanelAdd()
{
    show(canvas_发帖, true);
}

void QAManage::Btn_ClosePanelAdd()
{
    show(canvas_发帖, false);
}

void QAManage::Btn_Back()
{
    world().loadScene(kBackScene);
}

} // namespace zorvak
