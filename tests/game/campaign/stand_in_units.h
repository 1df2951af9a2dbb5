#pragma once

// Plain units and empty skills in place of the unit and skill templates that the catalogues name, for tests that
// play real stages before those templates exist. A template that exists keeps its own build.

#include "engine/scene/registry.h"
#include "game/core/state/game_man.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/recording_look.h"
#include "game/units/unit_fixture.h"

namespace zorvak::testing {

inline void standInForMissingTemplates()
{
    const GameMan& game = GameMan::Instance();
    for (const auto* table : {&game.heroModel_dic, &game.footmanModel_dic})
        for (std::size_t i = 0; i < table->size(); ++i)
            if (const auto& model = table->at(i); model && !findTemplate(model->PrefabPath))
                TemplateRegistration{model->PrefabPath, [](GameObject& root) {
                                         root.add<RecordingLook>();
                                         root.add<BoxCollider>();
                                         root.add<PlainUnit>();
                                     }};
    // A skill template without a skill gives its unit nothing.
    for (const auto& card : game.src_cardModelList)
        if (card && !card->PrefabPath.empty() && !findTemplate(card->PrefabPath))
            TemplateRegistration{card->PrefabPath, [](GameObject&) {}};
}

} // namespace zorvak::testing
