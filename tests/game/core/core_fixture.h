#pragma once

#include "app/game_links.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/core/game_settings.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/state/card_prototypes.h"
#include "game/core/state/game_man.h"
#include "game/core/state/startup_notices.h"
#include "game/units/roster/roster_links.h"
#include "platform/machine.h"
#include "platform/preference_store.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvak {

/// A fresh world, data folder, preference store and settings for each test, with the links between the game's folders
/// that the app makes at start (without the card texts, every passive card would be taken for an active one).
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
        installDataFolderPath(folder.path());
        store = std::make_unique<PreferenceStore>(folder / "preferences.db");
        installPreferences(store.get());
        declareGameSettings(testSettings);
        installSettings(&testSettings);
        TKSDK::instance().reset();
        takeStartupNotices();
        rng().seed(7);
        linkGameState();
        resetFaultCount();
    }

    void TearDown() override
    {
        world().clear();
        rosterLinks() = {};
        GameMan::setTowerAnswerReader({});
        registerCardTextSource({});
        installPreferences(nullptr);
        installSettings(nullptr);
        installDataFolderPath({});
    }

    TemporaryFolder folder;
    std::unique_ptr<PreferenceStore> store;
    Settings testSettings;
};

} // namespace zorvak
