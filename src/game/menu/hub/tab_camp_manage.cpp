/*
 * Fills the camp home from the player's record and turns its buttons into stage starts and scene
 * changes. The first start sets time scale and play type, writes the header, then either launches
 * the next stage at once or shows the map, chat and notices. The shown stage number is the shared
 * state: the up and down buttons move it, ChangeBG draws it and GoStage launches it. Texts and art
 * leave through callbacks that may be unbound, and an unbound one drops only its own output.
 */
#include "game/menu/hub/tab_camp_manage.h"

#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/camp_list_manage.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/log/mono_base.h"
#include "game/core/state/game_man.h"
#include "game/core/state/play_type.h"
#include "game/data/map_catalogue.h"
#include "game/data/player_level.h"
#include "game/menu/hub/unlock_notice.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {

namespace {

void say(const std::function<void(std::string_view)>& sink, std::string_view text)
{
    if (sink)
        sink(text);
}

} // namespace

const std::vector<std::string>& TabCampManage::chatLines()
{
    static const std::vector<std::string> lines{
        "[全服] <color=#73D4FF>松果队长</color> 第三关的骷髅兵一定要先打掉！",
        "[全服] <color=#73D4FF>小米粥</color> 自由技能给射手，真的好用",
        "[全服] <color=#73D4FF>铁锅炖</color> 有人组队打第五章吗",
        "[全服] <color=#73D4FF>晚风</color> 兵团放前排，英雄放后面，稳",
        "[全服] <color=#73D4FF>阿土</color> 刚抽到新英雄，碎片还差两个",
    };
    return lines;
}

void TabCampManage::onCreate()
{
    instance_ = this;
}

void TabCampManage::onDestroy()
{
    // Only the registered object clears the pointer, so a newer camp home that has already taken
    // over stays reachable when the older one goes.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void TabCampManage::onStart()
{
    // A repeated start would launch or redraw again and add a second chat timer beside the running
    // one.
    if (created_)
        return;
    created_ = true;
    // A paused fight left behind keeps time stopped; the hub always runs.
    world().setTimeScale(1);
    // Set before ShowCurStage, which may launch a stage straight away.
    GameMan::Instance().playType = PlayType::战役模式;
    Pub_RefrPlayerData();
    ShowCurStage();
}

void TabCampManage::Pub_RefrPlayerData()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    const PlayerData& record = *game.playData;
    say(Text_gold, std::to_string(record.gold));
    say(Text_diamond, std::to_string(record.diamond));
    say(Text_actionCount, std::to_string(record.actionCount));
    say(Text_palyerLv, std::to_string(record.PlayerLv));
    const int need = levelUpExperience(record.PlayerLv);
    // Widened to 64 bits before the multiplication, which could overflow an int. With 50 of 200
    // experience the bar is 50 * 162 / 200 = 40 pixels, rounded down. A need of zero or less gives
    // an empty bar instead of a division by zero.
    const int width = need > 0 ? static_cast<int>(static_cast<long long>(record.PlayerExp) * kExpBarWidth / need) : 0;
    if (setExpBarWidth)
        setExpBarWidth(std::clamp(width, 0, kExpBarWidth));
}

void TabCampManage::ShowCurStage()
{
    GameMan& game = GameMan::Instance();
    const int progress = game.playData ? game.playData->playerCampStageData.普通关卡通关进度 : 0;
    // Progress 4 offers stage 5, and a player who has cleared the last stage stays on it. Without
    // a record progress counts as 0, which leads to stage 1.
    maxStage = std::min(progress + 1, CampStageMan::kLastStage);
    curStageNo = maxStage;
    // Progress 0 or 1 launches stage 1 or 2 and returns, so this path draws no map, starts no chat
    // and takes no notice from the queues.
    if (progress < kForcedStartProgress) {
        GoStage();
        return;
    }
    ChangeBG();
    AutoTalk();
    // Tutorials first: a waiting unlock replaces them in the one pop-up, and they stay seen all the same.
    if (const auto tutorial = takeTutorialNotice(progress)) {
        if (showHeroTabDot)
            showHeroTabDot();
        if (showNotice)
            showNotice(*tutorial);
    }
    if (const auto notice = takeUnlockNotice(); notice && showNotice)
        showNotice(*notice);
}

void TabCampManage::ChangeBG()
{
    say(Text_curIndex, "第" + std::to_string(curStageNo) + "关");
    const std::shared_ptr<MapInfo> map = mapOfStage(curStageNo);
    // Neighbouring stages may share a map, compared here by pointer. The label above still
    // changes, but the score and art are left alone; an unknown map also keeps the art already
    // shown.
    if (!map || map == curMapInfo_)
        return;
    curMapInfo_ = map;
    say(Text_关卡分数, "关卡分数 " + std::to_string(map->score));
    if (showMap)
        showMap(*map, curStageNo);
}

void TabCampManage::Btn_StageUp()
{
    if (curStageNo < maxStage)
        ++curStageNo;
    ChangeBG();
}

void TabCampManage::Btn_StageDown()
{
    if (curStageNo != 1)
        --curStageNo;
    ChangeBG();
}

void TabCampManage::Btn_GoFight()
{
    const GameMan& game = GameMan::Instance();
    MonoBase::P2(std::to_string(game.playData ? game.playData->playerCampStageData.普通关卡通关进度 : 0));
    GoStage();
}

void TabCampManage::GoStage()
{
    launchStage("", curStageNo);
}

void TabCampManage::Btn_ZhanYi_1()
{
    openOlderMap(1);
}

void TabCampManage::Btn_ZhanYi_2()
{
    openOlderMap(2);
}

void TabCampManage::Btn_ZhanYi_3()
{
    openOlderMap(3);
}

void TabCampManage::AutoTalk()
{
    talkList = chatLines();
    talkIndex_ = 0;
    if (!Text_talk || talkList.empty()) {
        logWarning("文本组件未赋值或对话列表为空！");
        return;
    }
    showTalk();
}

void TabCampManage::showTalk()
{
    if (talkList.empty() || !Text_talk)
        return;
    // The index only grows and the remainder wraps it: with five lines, index 5 shows the first
    // line again.
    say(Text_talk, talkList[talkIndex_ % talkList.size()]);
    ++talkIndex_;
    // Each call books the next one, so the chat runs on until the list is empty or the text is
    // unbound.
    invoke(kTalkSeconds, [this] { showTalk(); });
}

void TabCampManage::Btn_Quit()
{
    world().loadScene(CampListManage::kMenuScene);
}

void TabCampManage::Btn_Go_HeroList()
{
    world().loadScene(CampListManage::kCollectionScene);
}

void TabCampManage::Btn_Go_CionShop()
{
    GameMan& game = GameMan::Instance();
    game.record().energy += CampListManage::kEnergyGift;
    game.UpdatePlayer();
}

void TabCampManage::Pub_ZhanYiClick(const ZhanYiData& data, int BtnLvIndex)
{
    CampListManage::launchChapter(*this, data, curDifficulty, BtnLvIndex);
}

void TabCampManage::SendLog(std::string_view code)
{
    CampListManage::sendChapterLog(*this, code);
}

void TabCampManage::ShowHint(std::string_view text)
{
    CampListManage::showHintUnder(object(), text);
}

} // namespace zorvak
