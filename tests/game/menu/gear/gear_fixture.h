#pragma once

#include "engine/scene/game_object.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/data/gear_catalogue.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/gear_slot_item.h"

#include "platform/json_record.h"

#include <memory>
#include <string>

namespace zorvak {

/// A fresh record and a gear tab whose slots and bags exist but show nothing.
class GearTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
    }

    PlayerData& player() { return *GameMan::Instance().playData; }

    /// Adds a piece of a template with the given rarity and team stats, and answers the stored piece.
    Gear& own(const std::string& id, ItemRarity rarity = ItemRarity::Uncommon, int life = 0, int attack = 0)
    {
        Gear piece = *createGear(id, false);
        piece.itemRarity = rarity;
        piece.团队生命 = life;
        piece.团队攻击 = attack;
        player().gearInventory.AddItem(piece);
        return player().gearInventory.itemList.back();
    }

    GearListManage& openTab()
    {
        GameObject& tab = world().createObject("Panel_Gear");
        tab.setActive(false);
        auto& gear = tab.add<GearListManage>();
        for (std::size_t i = 0; i < kGearSlotCount; ++i) {
            auto& slot = world().createObject("slot", &tab).add<PutOnGearItem>();
            slot.useType = std::string(kGearSlots[i].useType);
            gear.slots[i] = slot;
        }
        gear.装备itemList = world().createObject("装备itemList", &tab);
        gear.魔石itemList = world().createObject("魔石itemList", &tab);
        gear.材料itemList = world().createObject("材料itemList", &tab);
        gear.perf_item = "Prefabs/Item/PrefGearItem";
        gear.perf_item魔石 = "Prefabs/Item/PrefGearItem";
        gear.perf_item材料 = "Prefabs/Item/PrefItem";
        tab.setActive(true);
        return gear;
    }

    /// The record as the store holds it, as the next start would read it.
    PlayerData saved()
    {
        PlayerData read;
        EXPECT_TRUE(readRecord(store->getString(Constant::PlayerRecordKey), read).ok());
        return read;
    }
};

} // namespace zorvak
