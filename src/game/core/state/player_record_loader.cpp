#include "game/core/state/player_record_loader.h"

#include "game/core/accounts/binary_file_data_storage.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/record_backup.h"
#include "game/core/state/startup_notices.h"
#include "platform/json_record.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

#include <fmt/format.h>

namespace zorvak {

namespace {
constexpr const char* kNewPlayerName = "玩家";
constexpr int kNewPlayerScore = 1000;
} // namespace

PlayerData newStartRecord()
{
    PlayerData record;
    record.name = kNewPlayerName;
    record.gold = 0;
    record.score = kNewPlayerScore;
    record.diamond = 0;
    return record;
}

std::shared_ptr<PlayerData> LoadCurUser_PC()
{
    MonoBase::P2(fmt::format("Constant.appType:{}", appTypeName(Constant::appType())));
    const std::string text = preferences().getString(Constant::PlayerRecordKey);
    MonoBase::P2("PlayInfo" + text);
    auto record = std::make_shared<PlayerData>();
    if (text.empty()) {
        MonoBase::P2("没有用户");
        *record = newStartRecord();
    } else if (const JsonStatus status = readRecord(text, *record); !status.ok()) {
        keepUnreadableText(Constant::PlayerRecordKey, text, status.error());
        addStartupNotice(startup_notice::kRecordUnreadable);
        *record = newStartRecord();
    }
    GameMan& game = GameMan::Instance();
    game.playData = record;
    // On the PC kind the stored record is the current profile's, so play goes on into that profile's file.
    if (Constant::appType() == AppType::PC && game.currentAccountName.empty())
        game.currentAccountName = BinaryFileDataStorage().listedCurrentUser().value_or("");
    return record;
}

std::string LoadCurUser()
{
    if (Constant::appType() != AppType::PC)
        return {};
    const BinaryFileDataStorage storage;
    std::string account = storage.LoadCurrentUser();
    MonoBase::P2("当前帐号:" + account);
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(storage.LoadPlayerData(account));
    MonoBase::P2(writeRecord(*game.playData));
    // Every sub-record is a value of the record, so the repair of a profile has nothing to add; only its line stays.
    MonoBase::P2("playData:" + writeRecord(*game.playData));
    game.currentAccountName = account;
    game.UpdatePlayer();
    return account;
}

void wipeAllProgress()
{
    MonoBase::P2("  Btn_Restart");
    preferences().deleteAll();
    if (TagManager* tags = TagManager::Instance())
        tags->forgetAll();
    if (AdLimitManager* limits = AdLimitManager::Instance())
        limits->forgetAll();
    GameMan::Instance().ladderHis.reset();
    LoadCurUser_PC();
}

void prepareGameStart()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        LoadCurUser_PC();
    const int progress = game.playData->playerCampStageData.普通关卡通关进度;
    MonoBase::P2(fmt::format("当前关卡进度  Camp1StageNo {}", progress));
    MonoBase::P2(fmt::format("  curStageNo {}", progress));
    game.Init();
}

} // namespace zorvak
