#include "content/builder/scene_builder.h"
#include "content/scenes/campaign/offer_card.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/core_fixture.h"
#include "game/data/item_catalogue.h"

namespace zorvak {
namespace {

class OfferCardTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        world().buildThenCreate([&] {
            SceneBuilder scene(world().scene());
            placeOfferCard(
                scene, scene.canvas("Canvas_三选一"), {0, 0}, 0, [] {}, card);
        });
    }

    OfferCard card;
};

// A skill-up shown on the free-skill panel carries what it does in its memo line too; on its own panel it does not.
TEST_F(OfferCardTest, ASkillUpOnTheFreeSkillPanelLeadsItsMemoWithItsInfo)
{
    const auto item = findItem("狙击箭击杀刷新");
    ASSERT_TRUE(item);
    const RewardItem skillUp{.rewardType = RewardType::技能升级, .skillName = item->name, .skillUpCode = item->id};

    card.showReward(skillUp, RewardFace::SkillUps);
    EXPECT_EQ(card.memo->text, item->memo);
    EXPECT_EQ(card.info->text, item->info);

    card.showReward(skillUp, RewardFace::SkillUpsWithInfo);
    EXPECT_EQ(card.memo->text, item->info + " " + item->memo);
    EXPECT_EQ(card.title->text, item->name);
}

} // namespace
} // namespace zorvak
