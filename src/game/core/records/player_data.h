#pragma once

#include "game/core/records/record_fields.h"
#include "game/data/gear.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvak {

/// One stack of items by item id.
struct InventoryItem {
    std::string ItemId;
    int Count = 0;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(InventoryItem, ItemId), RECORD_FIELD(InventoryItem, Count)};
    }
    bool operator==(const InventoryItem&) const = default;
};

struct Item;

/// The item stacks of the player record. Only ids of the item catalogue are taken.
struct Inventory {
    std::vector<InventoryItem> itemList;

    /// Adds to the stack of the id, or starts one; false for an amount of 0 or less or an id the catalogue lacks.
    bool AddItem(const std::string& itemId, int amount);
    /// Takes from a stack that holds enough, dropping it when it empties; false otherwise, changing nothing.
    bool RemoveItem(const std::string& itemId, int amount);
    int GetItemCount(const std::string& itemId) const;
    /// Each stack with its catalogue item, in order; stacks of unknown ids are skipped.
    std::vector<std::pair<std::shared_ptr<const Item>, int>> GetAllItems() const;

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(Inventory, itemList)}; }
    bool operator==(const Inventory&) const = default;
};

/// Every piece of gear the player owns, worn or not. Pieces are changed through references, which appends keep.
struct GearInventory {
    std::deque<Gear> itemList;

    bool AddItem(Gear gear);
    bool RemoveItem(const std::string& uuid);
    Gear* GetUUID(const std::string& uuid);
    /// The pieces of one big type, in stored order.
    std::vector<Gear*> GetAllItems(const std::string& bigType);
    std::deque<Gear>& GetAllItems() { return itemList; }

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(GearInventory, itemList)}; }
    bool operator==(const GearInventory&) const = default;
};

/// The strengthening level of each gear slot, and the totems placed on each.
struct PlayerGear {
    std::string Gear武器_ID;
    int Gear武器StrengLv = 0;
    std::string Gear副手_ID;
    int Gear副手StrengLv = 0;
    std::string Gear身体_ID;
    int Gear身体StrengLv = 0;
    std::string Gear腿_ID;
    int Gear腿StrengLv = 0;
    std::string Gear鞋_ID;
    int Gear鞋StrengLv = 0;
    std::string Gear首饰_ID;
    int Gear首饰StrengLv = 0;
    std::vector<std::string> Gear武器_宝石list;
    std::vector<std::string> Gear副手_宝石list;
    std::vector<std::string> Gear项链_宝石list;
    std::vector<std::string> Gear身体_宝石list;
    std::vector<std::string> Gear腿_宝石list;
    std::vector<std::string> Gear鞋_宝石list;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(PlayerGear, Gear武器_ID),       RECORD_FIELD(PlayerGear, Gear武器StrengLv),
                          RECORD_FIELD(PlayerGear, Gear副手_ID),       RECORD_FIELD(PlayerGear, Gear副手StrengLv),
                          RECORD_FIELD(PlayerGear, Gear身体_ID),       RECORD_FIELD(PlayerGear, Gear身体StrengLv),
                          RECORD_FIELD(PlayerGear, Gear腿_ID),         RECORD_FIELD(PlayerGear, Gear腿StrengLv),
                          RECORD_FIELD(PlayerGear, Gear鞋_ID),         RECORD_FIELD(PlayerGear, Gear鞋StrengLv),
                          RECORD_FIELD(PlayerGear, Gear首饰_ID),       RECORD_FIELD(PlayerGear, Gear首饰StrengLv),
                          RECORD_FIELD(PlayerGear, Gear武器_宝石list), RECORD_FIELD(PlayerGear, Gear副手_宝石list),
                          RECORD_FIELD(PlayerGear, Gear项链_宝石list), RECORD_FIELD(PlayerGear, Gear身体_宝石list),
                          RECORD_FIELD(PlayerGear, Gear腿_宝石list),   RECORD_FIELD(PlayerGear, Gear鞋_宝石list)};
    }
    bool operator==(const PlayerGear&) const = default;
};

/// Campaign progress: the highest stage cleared.
struct PlayerCampStageData {
    int 普通关卡通关进度 = 0;
    int Camp2StageNo = 0;
    int Camp3StageNo = 0;
    int Camp4StageNo = 0;
    int campCount = 0;

    static constexpr auto fields()
    {
        return std::tuple{
            RECORD_FIELD(PlayerCampStageData, 普通关卡通关进度), RECORD_FIELD(PlayerCampStageData, Camp2StageNo),
            RECORD_FIELD(PlayerCampStageData, Camp3StageNo), RECORD_FIELD(PlayerCampStageData, Camp4StageNo),
            RECORD_FIELD(PlayerCampStageData, campCount)};
    }
    bool operator==(const PlayerCampStageData&) const = default;
};

/// Which unlockable heroes and squads (`FM`) are owned.
struct PlayerHasHeros {
    bool hasBaiRenZhe = false;
    bool hasMeiDuSha = false;
    bool hasYueWei = false;
    bool hasMuNaiYi = false;
    bool hasKuLouWang = false;
    bool hasMengMa = false;
    bool hasBaiNiu = false;
    bool hasHoneEMo = false;
    bool hasFM_FaShi = false;
    bool hasFM_BaiNiu = false;
    bool hasFM_KuLou = false;
    bool hasFM_BaiHu = false;
    bool hasFM_HongEMo = false;
    bool hasBaiMao = false;
    bool hasXiaoHongMao = false;
    bool has_YuMaoYinDiAn = false;
    bool hasGuiMianJu = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(PlayerHasHeros, hasBaiRenZhe),   RECORD_FIELD(PlayerHasHeros, hasMeiDuSha),
                          RECORD_FIELD(PlayerHasHeros, hasYueWei),      RECORD_FIELD(PlayerHasHeros, hasMuNaiYi),
                          RECORD_FIELD(PlayerHasHeros, hasKuLouWang),   RECORD_FIELD(PlayerHasHeros, hasMengMa),
                          RECORD_FIELD(PlayerHasHeros, hasBaiNiu),      RECORD_FIELD(PlayerHasHeros, hasHoneEMo),
                          RECORD_FIELD(PlayerHasHeros, hasFM_FaShi),    RECORD_FIELD(PlayerHasHeros, hasFM_BaiNiu),
                          RECORD_FIELD(PlayerHasHeros, hasFM_KuLou),    RECORD_FIELD(PlayerHasHeros, hasFM_BaiHu),
                          RECORD_FIELD(PlayerHasHeros, hasFM_HongEMo),  RECORD_FIELD(PlayerHasHeros, hasBaiMao),
                          RECORD_FIELD(PlayerHasHeros, hasXiaoHongMao), RECORD_FIELD(PlayerHasHeros, has_YuMaoYinDiAn),
                          RECORD_FIELD(PlayerHasHeros, hasGuiMianJu)};
    }
    bool operator==(const PlayerHasHeros&) const = default;
};

/// Which advanced card forms are bought.
struct SuperSkill {
    bool has_Super_AnYeZhiRen = false;
    bool has_Super_YeManChongZhuang = false;
    bool has_Super_XuanFengZhan = false;
    bool has_Super_ChaoFeng = false;
    bool has_Super_JuJiJian = false;
    bool has_Super_DuYePengShe = false;
    bool has_Super_ZhaoHuanDongWu = false;
    bool has_Super_ZhaoHuanZongXiong = false;
    bool has_Super_RH_XiXue_FanJi = false;
    bool has_Super_RH_ChuanS_BianF = false;
    bool has_Super_RH_LeiYun = false;
    bool has_Super_RH_ChuanS_ChaoF = false;
    bool has_Super_RH_YeMCZ_ReL = false;
    bool has_Super_ZiYuDun = false;

    static constexpr auto fields()
    {
        return std::tuple{
            RECORD_FIELD(SuperSkill, has_Super_AnYeZhiRen),     RECORD_FIELD(SuperSkill, has_Super_YeManChongZhuang),
            RECORD_FIELD(SuperSkill, has_Super_XuanFengZhan),   RECORD_FIELD(SuperSkill, has_Super_ChaoFeng),
            RECORD_FIELD(SuperSkill, has_Super_JuJiJian),       RECORD_FIELD(SuperSkill, has_Super_DuYePengShe),
            RECORD_FIELD(SuperSkill, has_Super_ZhaoHuanDongWu), RECORD_FIELD(SuperSkill, has_Super_ZhaoHuanZongXiong),
            RECORD_FIELD(SuperSkill, has_Super_RH_XiXue_FanJi), RECORD_FIELD(SuperSkill, has_Super_RH_ChuanS_BianF),
            RECORD_FIELD(SuperSkill, has_Super_RH_LeiYun),      RECORD_FIELD(SuperSkill, has_Super_RH_ChuanS_ChaoF),
            RECORD_FIELD(SuperSkill, has_Super_RH_YeMCZ_ReL),   RECORD_FIELD(SuperSkill, has_Super_ZiYuDun)};
    }
    bool operator==(const SuperSkill&) const = default;
};

/// Which cards are unlocked in the coin shop.
struct PlayerHasSkill {
    bool has_AnYeZhiRen = false;
    bool has_XianJin = false;
    bool has_Test = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(PlayerHasSkill, has_AnYeZhiRen), RECORD_FIELD(PlayerHasSkill, has_XianJin),
                          RECORD_FIELD(PlayerHasSkill, has_Test)};
    }
    bool operator==(const PlayerHasSkill&) const = default;
};

/// Tutorial steps and one-time offers that have happened.
struct GuideInfo {
    bool isFirstPassStage1 = false;
    bool isFirstPassStage2 = false;
    bool isShowShopUIGuide = false;
    bool isSkillInfoGuide = false;
    bool isJBSCameraGuide = false;
    bool isFirstRename = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(GuideInfo, isFirstPassStage1), RECORD_FIELD(GuideInfo, isFirstPassStage2),
                          RECORD_FIELD(GuideInfo, isShowShopUIGuide), RECORD_FIELD(GuideInfo, isSkillInfoGuide),
                          RECORD_FIELD(GuideInfo, isJBSCameraGuide),  RECORD_FIELD(GuideInfo, isFirstRename)};
    }
    bool operator==(const GuideInfo&) const = default;
};

/// The progress of one hero: level, shards, quality and experience.
struct HeroData {
    /// The experience that a record made by lookup needs for its second level.
    static constexpr int kFirstLevelNeed = 100;

    std::string HeroCode;
    int Lv = 1;
    int 碎片Count = 0;
    int 品质Lv = 1;
    bool HasEvolution1 = false;
    bool HasEvolution2 = false;
    int CurExp = 0;
    int MaxExp = 0;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(HeroData, HeroCode),      RECORD_FIELD(HeroData, Lv),
                          RECORD_FIELD(HeroData, 碎片Count),     RECORD_FIELD(HeroData, 品质Lv),
                          RECORD_FIELD(HeroData, HasEvolution1), RECORD_FIELD(HeroData, HasEvolution2),
                          RECORD_FIELD(HeroData, CurExp),        RECORD_FIELD(HeroData, MaxExp)};
    }
    bool operator==(const HeroData&) const = default;
};

/// A stack of food or another item kept by name.
struct PlayerItem {
    std::string itemName;
    int itemCount = 0;
    std::string itemType;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(PlayerItem, itemName), RECORD_FIELD(PlayerItem, itemCount),
                          RECORD_FIELD(PlayerItem, itemType)};
    }
    bool operator==(const PlayerItem&) const = default;
};

/// The highest stage level passed on one map of the older campaign.
struct PlayerStageProgress {
    std::string MapName;
    int CurPassLv = 0;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(PlayerStageProgress, MapName), RECORD_FIELD(PlayerStageProgress, CurPassLv)};
    }
    bool operator==(const PlayerStageProgress&) const = default;
};

struct PlayerDifficultyStageInfo {
    std::string difficultyName;
    std::vector<PlayerStageProgress> pspList;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(PlayerDifficultyStageInfo, difficultyName),
                          RECORD_FIELD(PlayerDifficultyStageInfo, pspList)};
    }
    bool operator==(const PlayerDifficultyStageInfo&) const = default;
};

/// The player's saved record: currencies, level, heroes and their progress, items and gear, campaign progress,
/// ladder counters, and unlock and tutorial flags. It is saved whole, as one JSON text whose keys are the field names
/// in this order, after every change.
struct PlayerData {
    int PlayerLv = 1;
    int PlayerExp = 0;
    int diamond = 1000;
    int actionCount = 9999;
    int gold = 1000;
    int ADSeeCount = 0;
    int energy = 0;
    std::vector<std::string> useDuiHuanMas;
    Inventory itemInventory;
    GearInventory gearInventory;
    std::vector<std::string> useChestsID;
    std::vector<std::string> HeroNames{"Hero_001", "Hero_002", "Hero_003"};
    std::string name;
    int score = 0;
    PlayerGear playerGear;
    int ladderCount = 0;
    int ladderWin = 0;
    int ladderFail = 0;
    int JBSTicketCount = 3;
    PlayerCampStageData playerCampStageData;
    PlayerHasHeros hasHeros;
    SuperSkill superSkills;
    GuideInfo guideInfo;
    /// Progress records are changed through references, which appends keep.
    std::deque<HeroData> heroDataList;
    int 局内ADCount = 0;
    PlayerHasSkill hasSkills;
    std::vector<PlayerItem> foodList;
    std::vector<PlayerDifficultyStageInfo> diffiStageInfoList;
    bool isCheck1 = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(PlayerData, PlayerLv),       RECORD_FIELD(PlayerData, PlayerExp),
                          RECORD_FIELD(PlayerData, diamond),        RECORD_FIELD(PlayerData, actionCount),
                          RECORD_FIELD(PlayerData, gold),           RECORD_FIELD(PlayerData, ADSeeCount),
                          RECORD_FIELD(PlayerData, energy),         RECORD_FIELD(PlayerData, useDuiHuanMas),
                          RECORD_FIELD(PlayerData, itemInventory),  RECORD_FIELD(PlayerData, gearInventory),
                          RECORD_FIELD(PlayerData, useChestsID),    RECORD_FIELD(PlayerData, HeroNames),
                          RECORD_FIELD(PlayerData, name),           RECORD_FIELD(PlayerData, score),
                          RECORD_FIELD(PlayerData, playerGear),     RECORD_FIELD(PlayerData, ladderCount),
                          RECORD_FIELD(PlayerData, ladderWin),      RECORD_FIELD(PlayerData, ladderFail),
                          RECORD_FIELD(PlayerData, JBSTicketCount), RECORD_FIELD(PlayerData, playerCampStageData),
                          RECORD_FIELD(PlayerData, hasHeros),       RECORD_FIELD(PlayerData, superSkills),
                          RECORD_FIELD(PlayerData, guideInfo),      RECORD_FIELD(PlayerData, heroDataList),
                          RECORD_FIELD(PlayerData, 局内ADCount),    RECORD_FIELD(PlayerData, hasSkills),
                          RECORD_FIELD(PlayerData, foodList),       RECORD_FIELD(PlayerData, diffiStageInfoList),
                          RECORD_FIELD(PlayerData, isCheck1)};
    }
    bool operator==(const PlayerData&) const = default;
};

} // namespace zorvak
