#include "game/core/state/player_record_loader.h"

#include "game/core/accounts/binary_file_data_storage.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/record_backup.h"
#include "game/core/state/record_ranges.h"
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

void holdStoredRecordToRanges(PlayerData& record, std::string_view text)
{
    const std::vector<std::string> repairs = holdRecordToRanges(record);
    if (repairs.empty())
        return;
    for (const std::string& repair : repairs)
        writeConsoleError("record repaired: " + repair);
    const bool kept = keepUnreadableOrHold(Constant::PlayerRecordKey, text, "numbers out of range");
    addStartupNotice(kept ? startup_notice::kRecordRepaired : startup_notice::kRecordNotKept);
}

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
        const bool kept = keepUnreadableOrHold(Constant::PlayerRecordKey, text, status.error());
        addStartupNotice(kept ? startup_notice::kRecordUnreadable : startup_notice::kRecordNotKept);
        *record = newStartRecord();
    } else {
        holdStoredRecordToRanges(*record, text);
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
    for (const std::string& repair : holdRecordToRanges(*game.playData))
        writeConsoleError("profile record repaired: " + repair);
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
