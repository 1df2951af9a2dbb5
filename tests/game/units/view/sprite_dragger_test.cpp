/*
 * Drags units across a battlefield with simulated pointer events and checks where they end up and
 * how they are coloured. A press picks up a unit of the player's side, moves carry it along and
 * tint it red while its collider overlaps something, and the release or Go() ends the drag. The
 * tests use dragThrough with world points, leaving the finger down when they need to look at a
 * drag in progress. Whose units may be dragged depends on the play mode and on the dragger's
 * curMePos.
 */
#include "battlefield_fixture.h"
#include "game/core/state/game_man.h"
#include "game/units/view/sprite_dragger.h"
#include "game/units/view/world_point.h"
#include "platform/machine.h"
#include "platform/temporary_folder.h"

namespace zorvak::testing {
namespace {

/// Presses land on the collider, which stands over the unit's feet.
constexpr glm::vec2 kGrip{0, 0.6f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

class SpriteDraggerTest : public BattlefieldFixture {
protected:
    void SetUp() override
    {
        BattlefieldFixture::SetUp();
        dragger = &world().createObject("SpriteDragger").add<SpriteDragger>();
        // One frame passes before a test presses anything, so the dragger has already been stepped
        // once when the first pointer event comes.
        world().step();
    }

    static Color colorOf(GameObject& unit) { return unit.get<SpriteRenderer>()->color; }

    /// A squad root with its drag box and two soldiers that carry the sprites.
    static GameObject& squadAt(glm::vec3 position)
    {
        // The root has a collider but no sprite, and the soldiers have sprites but no colliders. A
        // press therefore hits the root, while the warning colour has to be found on its children.
        GameObject& squad = world().createObject("squad");
        squad.setTag("P1_Group");
        squad.transform().setPosition(position);
        squad.add<BoxCollider>(glm::vec2(1.6f, 1.2f));
        for (float dx : {-0.4f, 0.4f}) {
            GameObject& soldier = world().createObject("soldier", &squad);
            soldier.transform().setLocalPosition({dx, 0, 0});
            soldier.add<SpriteRenderer>();
        }
        return squad;
    }

    SpriteDragger* dragger = nullptr;
};

TEST_F(SpriteDraggerTest, AUnitDroppedOnFreeGroundStaysThereAndTurnsWhite)
{
    GameObject& hero = unitAt("P1", {-4, 0});
    // The unit moves by as much as the finger does. Press and drop both carry the same kGrip
    // offset, so the feet end exactly at (-2, 2) and do not jump to the finger.
    dragThrough({glm::vec2(-4, 0) + kGrip, glm::vec2(-3, 1) + kGrip, glm::vec2(-2, 2) + kGrip});
    EXPECT_NEAR(at(hero).x, -2, 1e-3f);
    EXPECT_NEAR(at(hero).y, 2, 1e-3f);
    EXPECT_EQ(colorOf(hero), kWhite) << "whatever colour it had before the drag";
    EXPECT_FALSE(dragger->isDragging());
}

TEST_F(SpriteDraggerTest, AUnitOverAnObstacleTurnsRedAndSnapsBackToItsLastFreeSpot)
{
    GameObject& hero = unitAt("P1", {-4, 0});
    obstacleAt({0, 0.6f}, {2, 2});
    // The obstacle covers x from -1 to 1. The stop at -2.5 is free and becomes the spot to return
    // to, and the one at 0 overlaps. The finger stays down so that the red state can be seen
    // before the release.
    dragThrough({glm::vec2(-4, 0) + kGrip, glm::vec2(-2.5f, 0) + kGrip, glm::vec2(0, 0) + kGrip}, false);
    EXPECT_TRUE(dragger->isRed());
    EXPECT_EQ(colorOf(hero), kRed);
    eventSystem().pointerUp(0, screenAt(glm::vec2(0, 0) + kGrip));
    world().step();
    EXPECT_NEAR(at(hero).x, -2.5f, 1e-3f) << "the last spot where it overlapped nothing";
    EXPECT_EQ(colorOf(hero), kWhite);
    // The collider is checked apart from the transform, because a box left behind at the obstacle
    // would spoil later presses and overlap tests.
    const Rect box = hero.get<BoxCollider>()->bounds();
    EXPECT_NEAR(box.center().x, -2.5f, 1e-3f) << "its collider came back with it";
}

TEST_F(SpriteDraggerTest, OtherUnitsOfEitherSideBlockTheSpot)
{
    GameObject& hero = unitAt("P1", {-4, 0});
    unitAt("P2", {1, 0});
    // There is no free stop between the press and the blocked spot, so the last free position is
    // the starting point, -4.
    dragThrough({glm::vec2(-4, 0) + kGrip, glm::vec2(1.2f, 0.3f) + kGrip});
    EXPECT_NEAR(at(hero).x, -4, 1e-3f);
}

TEST_F(SpriteDraggerTest, TheFightStartPutsARedUnitBackWithItsOldColour)
{
    GameObject& hero = unitAt("P1", {-4, 0});
    obstacleAt({0, 0.6f}, {2, 2});
    dragThrough({glm::vec2(-4, 0) + kGrip, glm::vec2(0, 0) + kGrip}, false);
    ASSERT_TRUE(dragger->isRed());
    // Go() ends the drag while the finger is still down, and it is called before the fight flag
    // goes up.
    dragger->Go();
    Constant::isFightStart = true;
    EXPECT_NEAR(at(hero).x, -4, 1e-3f);
    // Go() gives back the colour unitAt painted, unlike a drop, which leaves the unit white.
    EXPECT_EQ(colorOf(hero), (Color{0.5f, 0.8f, 1, 1}));
    EXPECT_FALSE(dragger->isDragging());
    // No pointerUp was sent, so this move belongs to the same press. It must find no drag left to
    // continue.
    eventSystem().pointerMove(0, screenAt({3, 3}));
    world().step();
    EXPECT_NEAR(at(hero).x, -4, 1e-3f) << "nothing moves once the fight runs";
}

TEST_F(SpriteDraggerTest, AHeldNonRedUnitStaysWhereTheFingerLeftIt)
{
    GameObject& hero = unitAt("P1", {-4, 0});
    dragThrough({glm::vec2(-4, 0) + kGrip, glm::vec2(-1, 1) + kGrip}, false);
    // The spot at (-1, 1) overlaps nothing, so Go() has no reason to move the unit back and the
    // drag ends where it is.
    dragger->Go();
    EXPECT_NEAR(at(hero).x, -1, 1e-3f);
}

TEST_F(SpriteDraggerTest, EnemiesStayPutAndTheWorldPressNamesWhatWasHit)
{
    GameObject& enemy = unitAt("P2", {2, 0});
    dragThrough({glm::vec2(2, 0) + kGrip, glm::vec2(3, 1) + kGrip});
    EXPECT_NEAR(at(enemy).x, 2, 1e-3f);
    // Picking works for enemies as well: worldObjectAt names the unit under the point whichever
    // side it is on, and the refusal to drag is the dragger's own.
    EXPECT_EQ(worldObjectAt(screenAt(glm::vec2(2, 0) + kGrip)), &enemy);
    EXPECT_EQ(worldObjectAt(screenAt({-6, -4})), nullptr) << "empty ground";
}

TEST_F(SpriteDraggerTest, ASquadRootMovesWithItsSoldiersAndTintsTheFirst)
{
    GameObject& squad = squadAt({-4, -3, 0});
    obstacleAt({0, -2.4f}, {1, 1});
    dragThrough({glm::vec2(-4, -3) + kGrip, glm::vec2(0, -3) + kGrip}, false);
    EXPECT_TRUE(dragger->isRed());
    // With no sprite on the root the tint goes to the first soldier alone; the second stays white.
    EXPECT_EQ(squad.child(0).get<SpriteRenderer>()->color, kRed);
    EXPECT_EQ(squad.child(1).get<SpriteRenderer>()->color, kWhite);
    eventSystem().pointerUp(0, screenAt(glm::vec2(0, -3) + kGrip));
    world().step();
    EXPECT_NEAR(at(squad).x, -4, 1e-3f) << "back to its last free spot";
    dragThrough({glm::vec2(-4, -3) + kGrip, glm::vec2(-3, 1) + kGrip});
    EXPECT_NEAR(at(squad).x, -3, 1e-3f);
    // The soldier keeps its local offset of 0.4 from the root, so with the squad at -3 it stands
    // at -2.6.
    EXPECT_NEAR(at(squad.child(1)).x, -2.6f, 1e-3f);
}

TEST_F(SpriteDraggerTest, ASquadRootWithABlankSpriteOfItsOwnShowsTheWarningOnEverySoldier)
{
    GameObject& squad = squadAt({-4, -3, 0});
    auto& blank = squad.add<SpriteRenderer>();
    // Alpha 0 makes the root's sprite invisible. The dragger still finds it and colours it, but in
    // this case the soldiers have to be tinted too.
    blank.color = {1, 1, 1, 0};
    obstacleAt({0, -2.4f}, {1, 1});
    dragThrough({glm::vec2(-4, -3) + kGrip, glm::vec2(0, -3) + kGrip}, false);
    ASSERT_TRUE(dragger->isRed());
    EXPECT_EQ(blank.color, kRed);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(squad.child(i).get<SpriteRenderer>()->color, kRed) << "soldier " << i;
    dragger->Go();
    // The transparent colour must come back exactly. White with full alpha, as after a drop, would
    // leave a visible picture on the root.
    EXPECT_EQ(blank.color, (Color{1, 1, 1, 0})) << "the root's own colour from before the drag";
    EXPECT_EQ(squad.child(1).get<SpriteRenderer>()->color, kWhite);
    EXPECT_NEAR(at(squad).x, -4, 1e-3f);
}

TEST_F(SpriteDraggerTest, OnTheRightOfATournamentMapThePlayersUnitsAreTaggedP2)
{
    // The play mode is the game state's: it must reach the dragger from there (the stage file goes to a scratch
    // folder).
    TemporaryFolder data;
    // The folder is in place before the play mode is assigned, as the assignment is what writes
    // the stage file, and it is taken out again while the temporary folder still exists.
    installDataFolderPath(data.path());
    GameMan::Instance().playType = PlayType::锦标赛模式;
    installDataFolderPath({});
    // In tournament mode this picks the draggable tag: with 右 the player owns P2, so the P1 unit
    // stays at -4 and the P2 unit moves to 3. With 中 neither tag can be dragged.
    dragger->curMePos = "右";
    GameObject& mine = unitAt("P2", {2, 0});
    GameObject& theirs = unitAt("P1", {-4, 0});
    dragThrough({glm::vec2(-4, 0) + kGrip, glm::vec2(-3, 2) + kGrip});
    dragThrough({glm::vec2(2, 0) + kGrip, glm::vec2(3, 2) + kGrip});
    EXPECT_NEAR(at(theirs).x, -4, 1e-3f);
    EXPECT_NEAR(at(mine).x, 3, 1e-3f);
    dragger->curMePos = "中";
    dragThrough({glm::vec2(3, 2) + kGrip, glm::vec2(4, 2) + kGrip});
    EXPECT_NEAR(at(mine).x, 3, 1e-3f) << "with no side nothing is draggable";
}

TEST_F(SpriteDraggerTest, TwoControllersShareOneScene)
{
    auto& second = world().createObject("SpriteDragger2").add<SpriteDragger>();
    world().step();
    GameObject& hero = unitAt("P1", {-4, 0});
    dragThrough({glm::vec2(-4, 0) + kGrip, glm::vec2(-2, 0) + kGrip}, false);
    // Two bools that differ mean exactly one controller holds the unit. If both took the press,
    // both would move the same unit and end the drag.
    EXPECT_NE(dragger->isDragging(), second.isDragging()) << "one press belongs to one controller";
    eventSystem().pointerUp(0, screenAt(glm::vec2(-2, 0) + kGrip));
    world().step();
    dragThrough({glm::vec2(-2, 0) + kGrip, glm::vec2(0, 2) + kGrip});
    EXPECT_NEAR(at(hero).x, 0, 1e-3f) << "and the next press may go to either";
}

} // namespace
} // namespace zorvak::testing
