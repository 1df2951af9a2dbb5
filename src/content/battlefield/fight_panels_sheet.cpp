// The fight widgets at a glance: one side's statistics after a round and its end talk, for a picture.

#include "content/battlefield/fight_panels.h"
#include "content/builder/scene_builder.h"
#include "content/theme/theme.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "game/units/hero/unit_class.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "game/units/view/panel_fight_total.h"

#include <array>

namespace zorvak {
namespace {

// All the demo units share this recipe; what sets their rows apart is the totals written over them
// afterwards.
constexpr UnitRecipe kDemoUnit{.name = "示范", .career = "战士", .maxHp = 1000, .damage = 10, .attackType = 1};

// One unit's totals for a round, copied field by field into the unit before the panel reads them.
struct DemoTotals {
    int dealt;
    int taken;
    float stun;
    int kills;
};

constexpr std::array kDemoTotals{
    DemoTotals{4210, 1320, 3.5f, 3},
    DemoTotals{2875, 3980, 0, 1},
    DemoTotals{960, 610, 7.25f, 0},
    DemoTotals{1530, 2240, 1, 0},
};

/// Fills both panels once the scene stands, as a fight scene does when a round is decided.
class FightPanelsDemo : public Behaviour {
public:
    // Both references have to be set before onStart, which uses them without a check; the scene's
    // builder does so right after placing the panels.
    Ref<Panel_FightTotal> total;
    Ref<Panel_FightEndTalk> talk;

    std::string_view typeName() const override { return "FightPanelsDemo"; }

protected:
    void onStart() override
    {
        // Raw pointers to components that belong to objects in the world; the vector itself lasts
        // only for this call.
        std::vector<HeroBase*> units;
        for (const DemoTotals& row : kDemoTotals) {
            auto& unit = world().createObject("unit").add<UnitClass>(kDemoUnit);
            unit.TotalRealDamage = row.dealt;
            unit.TotalBeRealDamage = row.taken;
            unit.TotalStunTime = row.stun;
            unit.TotalKillCount = row.kills;
            units.push_back(&unit);
        }
        // The last argument holds the highest figure of each column in kDemoTotals: 4210 from the
        // first row, 3980 from the second and 7.25 from the third. A change to the table has to be
        // carried over here.
        total->Setup(units, "晨风小队", {.输出 = 4210, .承伤 = 3980, .控制 = 7.25f});
        // One slot for each of the end talk's five rows. Slots 2 and 4 stay without a value, so
        // the picture also covers rows with nothing to say.
        std::vector<std::optional<FightEndTalkInfo>> lines(5);
        for (std::size_t i : {0u, 1u, 3u})
            lines[i] = FightEndTalkInfo{.heroIconPath = "0UI/UI/Battlefield/fighter_blue",
                                        .content = CommonFightEndTalk::winTexts()[i * 7]};
        talk->Setup(lines);
    }
};

void buildFightPanelsSheet(SceneBuilder& scene)
{
    scene.object("Main Camera").add<SceneCamera>().background = theme::color::kShade;
    GameObject& canvas = scene.canvas();
    auto& demo = canvas.add<FightPanelsDemo>();
    demo.total = scene.place(canvas, Anchor::Left, {48, 0}, fightTotalPanel()).get<Panel_FightTotal>();
    demo.talk = scene.place(canvas, Anchor::Right, {-48, 0}, fightEndTalkPanel()).get<Panel_FightEndTalk>();
}

const SceneEntry kFightPanelsSheet{"sheet/fightpanels", Orientation::Landscape, buildFightPanelsSheet};

} // namespace
} // namespace zorvak
