#include "game/menu/hub/unlock_notice.h"

#include "game/campaign/wait_to_do_man.h"
#include "game/core/state/game_man.h"

namespace zorvak {

namespace {

std::string heroName(const std::string& code)
{
    GameMan* game = GameMan::Existing();
    const auto model = game ? game->heroModel_dic.find(code) : nullptr;
    return model && !model->Nickname.empty() ? model->Nickname : code;
}

std::string skillName(const std::string& code)
{
    GameMan* game = GameMan::Existing();
    const auto model = game ? game->GetCardModel_dic().find(code) : nullptr;
    return model && !model->CardNickName.empty() ? model->CardNickName : code;
}

} // namespace

std::optional<UnlockNotice> takeUnlockNotice()
{
    std::optional<UnlockNotice> notice;
    if (!WaitToDoMan::unlockHeroList.empty()) {
        const std::string code = WaitToDoMan::unlockHeroList.front();
        WaitToDoMan::unlockHeroList.clear();
        notice = UnlockNotice{.type = "解锁英雄", .code = code, .title = "解锁英雄", .content = heroName(code)};
    }
    if (!WaitToDoMan::unlock肉鸽SkillList.empty()) {
        const std::string code = WaitToDoMan::unlock肉鸽SkillList.front();
        WaitToDoMan::unlock肉鸽SkillList.clear();
        notice = UnlockNotice{.type = "解锁自由技能",
                              .code = code,
                              .title = "自由技能",
                              .content = skillName(code) + "\r\n局内可给英雄，组合技能构筑多变玩法。"};
    }
    return notice;
}

} // namespace zorvak
