/*
 * Drives the world step by step and compares what behaviours, routines and delayed calls did with
 * the order the engine promises. Most tests build objects, call step, and read either the journal
 * shared by all Recorders or a list held by the behaviour itself. The world, the journal and the
 * fault count outlive a single test, so the fixture resets them before each one. Destruction and
 * scene changes asked for between steps take effect at the end of the next step, and many
 * expectations rest on that.
 */
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

// Shared by every Recorder in the program, so entries from several objects appear in the order
// their callbacks ran.
std::vector<std::string> journal;

/// Writes every callback it gets into the journal, under its label.
class Recorder : public Behaviour {
public:
    // Adding to a shown object runs create and enable inside add, so those two entries carry this
    // default even when the test sets a label on the next line.
    std::string label = "recorder";
    bool hideAtCreation = false;
    bool throwInFrame = false;

protected:
    void onCreate() override
    {
        note("create");
        if (hideAtCreation)
            object().setActive(false);
    }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override
    {
        // Noted before the throw, so a frame that fails still leaves its entry.
        note("frame");
        if (throwInFrame)
            throw std::runtime_error("broken");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* event) { journal.push_back(label + " " + event); }
};

// The builder runs before the copy's callbacks, which is why the journal reads "copy create" and
// not "recorder create".
const TemplateRegistration kRecorderTemplate{"Prefabs/Test/Recorder", [](GameObject& root) {
                                                 auto& recorder = root.add<Recorder>();
                                                 recorder.label = "copy";
                                                 world().createObject("child", &root);
                                             }};

const SceneRegistration kTestScene{"TestScene", Orientation::Landscape, [](Scene&) {
                                       auto& first = world().createObject("first").add<Recorder>();
                                       first.label = "first";
                                       auto& second = world().createObject("second").add<Recorder>();
                                       second.label = "second";
                                   }};

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The world is emptied before the journal is cleared, because objects being destroyed may
        // still write their farewell entries.
        world().clear();
        world().startEmptyScene();
        journal.clear();
        resetFaultCount();
    }
    void TearDown() override { world().clear(); }
};

TEST_F(LifeCycleTest, CallbacksRunInTheDesignedOrder)
{
    auto& recorder = world().createObject("unit").add<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"recorder create", "recorder enable"}));
    world().step();
    world().step();
    recorder.object().destroy();
    // Five entries are create, enable, start and two frames; destroy has added nothing yet.
    EXPECT_EQ(journal.size(), 5u) << "destruction waits for the end of the frame";
    world().step();
    // Three frames for three steps: an object marked for destruction between steps still gets the
    // frame of the next step, then disable and destroy at its end.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"recorder create", "recorder enable", "recorder start", "recorder frame",
                                        "recorder frame", "recorder frame", "recorder disable", "recorder destroy"}));
}

TEST_F(LifeCycleTest, TemplateValuesAreSetBeforeCreationAndCopiesAreNamedClone)
{
    Ref<GameObject> copy = world().instantiate("Prefabs/Test/Recorder");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Recorder(Clone)");
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->childCount(), 1);
    // No start yet, since that waits for the first step.
    EXPECT_EQ(journal, (std::vector<std::string>{"copy create", "copy enable"}));
}

TEST_F(LifeCycleTest, AMissingTemplateIsAFaultAndAnEmptyHandle)
{
    EXPECT_FALSE(world().instantiate("Prefabs/Nothing"));
    // Taking the faults also lets the test look at the message, which must name the missing
    // template.
    EXPECT_THAT(takeFaults(), ::testing::ElementsAre(::testing::HasSubstr("Prefabs/Nothing")));
}

TEST_F(LifeCycleTest, HiddenObjectsCreateAtFirstShowingAndStartBeforeTheirFirstFrame)
{
    auto& object = world().createObject("hidden");
    object.setActive(false);
    auto& recorder = object.add<Recorder>();
    world().step();
    EXPECT_TRUE(journal.empty());
    object.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"recorder create", "recorder enable"}));
    // Hiding and showing again before any step does not use up the start, which must still come
    // directly before the first frame.
    object.setActive(false);
    object.setActive(true);
    world().step();
    EXPECT_EQ(journal.back(), "recorder frame");
    EXPECT_EQ(journal[journal.size() - 2], "recorder start");
    EXPECT_TRUE(recorder.isActiveAndEnabled());
}

TEST_F(LifeCycleTest, AnObjectMayHideItselfAtCreation)
{
    auto& object = world().createObject("shy");
    // The object is hidden first so that the flag can be set before onCreate reads it; on a shown
    // object add would already have run the callback.
    object.setActive(false);
    auto& recorder = object.add<Recorder>();
    recorder.hideAtCreation = true;
    object.setActive(true);
    world().step();
    // Hiding inside onCreate cancels the enable that would follow, and with it start, frame and
    // disable.
    EXPECT_EQ(journal, (std::vector<std::string>{"recorder create"}));
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(LifeCycleTest, HandlesTestFalseOnlyAfterTheEndOfTheFrame)
{
    GameObject& object = world().createObject("target");
    Ref<GameObject> handle = object;
    Ref<Recorder> behaviour = object.add<Recorder>();
    object.destroy();
    // The object is only marked so far, so code running later in the same frame can still use it
    // through its handles.
    EXPECT_TRUE(handle);
    world().step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(behaviour);
    EXPECT_TRUE(handle == nullptr);
    // Access through an empty handle throws instead of following a dangling pointer.
    EXPECT_THROW(handle->name(), EmptyRefError);
}

TEST_F(LifeCycleTest, ABehaviourWithNoObjectGetsOnlyItsConstructorAndIsNotEmptyToAHandle)
{
    // Lives on the stack and belongs to no object, so the world never steps it, yet a handle to it
    // counts as full.
    Recorder prototype;
    const Ref<Recorder> handle = prototype;
    world().step();
    world().step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(prototype.hasObject());
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle.get(), &prototype);
}

TEST_F(LifeCycleTest, AnExceptionEndsOnlyItsCallbackAndCountsAsAFault)
{
    auto& broken = world().createObject("broken").add<Recorder>();
    broken.throwInFrame = true;
    broken.label = "broken";
    // Added after the broken one, so its frame entry at the end of the journal shows that the walk
    // went on past the exception.
    world().createObject("sound").add<Recorder>().label = "sound";
    world().step();
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_EQ(journal.back(), "sound frame");
}

TEST_F(LifeCycleTest, SceneLoadsReplaceTheSceneAtTheEndOfTheFrameAndKeepKeptObjects)
{
    GameObject& kept = world().createObject("GameManager");
    world().keepAcrossScenes(kept);
    world().createObject("old");
    world().loadScene("TestScene");
    // loadScene only records the request; the old scene stays usable until the step ends.
    EXPECT_NE(world().find("old"), nullptr);
    world().step();
    EXPECT_EQ(world().scene().name(), "TestScene");
    EXPECT_EQ(world().scene().orientation(), Orientation::Landscape);
    EXPECT_EQ(world().find("old"), nullptr);
    EXPECT_NE(world().find("GameManager"), nullptr);
    // All creations of a scene come after all of its objects are built.
    EXPECT_EQ(journal, (std::vector<std::string>{"first create", "first enable", "second create", "second enable"}));
}

TEST_F(LifeCycleTest, AnAsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed)
{
    auto load = world().loadSceneAsync("TestScene");
    load->allowActivation = false;
    // Far more steps than the load needs, to show that it waits for permission and not for time.
    for (int i = 0; i < 60; ++i)
        world().step();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    load->allowActivation = true;
    world().step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world().scene().name(), "TestScene");
}

class Waiter : public Behaviour {
public:
    std::vector<std::string> steps;

    // The label is taken by value so that the coroutine frame owns a copy; a reference to the
    // caller's temporary would dangle after the first suspension.
    Routine waitThenNote(float seconds, std::string label)
    {
        steps.push_back(label + " began");
        co_await wait(seconds);
        steps.push_back(label + " done");
    }

    Routine outer()
    {
        // The caller resumes only once the awaited routine has finished, so "inner done" precedes
        // "outer done".
        co_await waitThenNote(0.1f, "inner");
        steps.push_back("outer done");
    }
};

TEST_F(LifeCycleTest, RoutinesRunAtOnceThenOnGameTime)
{
    auto& waiter = world().createObject("waiter").add<Waiter>();
    waiter.startRoutine(waiter.waitThenNote(0.5f, "half"));
    // startRoutine runs the body up to its first wait before returning, with no step needed.
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"half began"}));
    world().setTimeScale(0);
    for (int i = 0; i < 60; ++i)
        world().step();
    EXPECT_EQ(waiter.steps.size(), 1u) << "pause stops game time";
    world().setTimeScale(1);
    // Half a second takes thirty steps of a sixtieth each: 29 leave the routine waiting and the
    // next one ends it. The sixty paused steps count for nothing.
    for (int i = 0; i < 29; ++i)
        world().step();
    EXPECT_EQ(waiter.steps.size(), 1u);
    world().step();
    EXPECT_EQ(waiter.steps.back(), "half done");
}

TEST_F(LifeCycleTest, AwaitingARoutineRunsItFirstAndHidingEndsRoutines)
{
    auto& waiter = world().createObject("waiter").add<Waiter>();
    waiter.startRoutine(waiter.outer());
    // The wait of 0.1 seconds takes about six steps, so seven leave one to spare.
    for (int i = 0; i < 7; ++i)
        world().step();
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"inner began", "inner done", "outer done"}));

    waiter.startRoutine(waiter.waitThenNote(0.1f, "cut"));
    // Hiding drops the routine for good; showing the object again does not resume it, though
    // twenty steps are well past its wait.
    waiter.object().setActive(false);
    waiter.object().setActive(true);
    for (int i = 0; i < 20; ++i)
        world().step();
    EXPECT_EQ(waiter.steps.back(), "cut began");
}

TEST_F(LifeCycleTest, DelayedCallsStackRunOnGameTimeAndEndWithTheirObject)
{
    auto& waiter = world().createObject("caller").add<Waiter>();
    // Scheduled first but due last: calls run by due time, and those with equal delays in the
    // order they were made.
    waiter.invoke(0.1f, [&] { waiter.steps.push_back("second"); });
    waiter.invoke(0.05f, [&] { waiter.steps.push_back("first"); });
    waiter.invoke(0.05f, [&] { waiter.steps.push_back("first again"); });
    for (int i = 0; i < 7; ++i)
        world().step();
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"first", "first again", "second"}));

    auto& doomed = world().createObject("doomed").add<Waiter>();
    bool called = false;
    doomed.invoke(0.05f, [&] { called = true; });
    // The object goes at the end of the first step below, before the call falls due at about the
    // third.
    doomed.object().destroy();
    for (int i = 0; i < 10; ++i)
        world().step();
    EXPECT_FALSE(called);
}

TEST_F(LifeCycleTest, ObjectsMadeAndDestroyedWhileOthersAreWalked)
{
    class Spawner : public Behaviour {
    protected:
        void onFrame() override
        {
            // Both the creation and the destruction happen while the world is walking its objects,
            // so neither may disturb that walk.
            world().createObject("spawned").add<Recorder>().label = "spawned";
            object().destroy();
        }
    };
    world().createObject("spawner").add<Spawner>();
    world().step();
    world().step();
    // The first step runs the spawner and removes it. The new object gets no frame in the step
    // that made it; its start and single frame come from the second.
    EXPECT_EQ(world().scene().roots().size(), 1u);
    EXPECT_EQ(world().scene().roots()[0]->name(), "spawned");
    // Adding to a shown object creates at once, before the caller sets the label.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"recorder create", "recorder enable", "spawned start", "spawned frame"}));
}

} // namespace
} // namespace zorvak

namespace zorvak {
namespace {

TEST_F(LifeCycleTest, ObjectsDestroyedTogetherAllSayGoodbyeBeforeAnyIsFreed)
{
    // A screen's controller on one root, and a panel on another whose farewell calls into it: neither the order in
    // which the roots are destroyed nor a scene change that takes both may free the controller first.
    class Controller : public Behaviour {
    public:
        // Points at a local of the test, which must outlive the controller because the destructor
        // writes through it.
        bool* freed = nullptr;
        ~Controller() override { *freed = true; }
    };
    class Farewell : public Behaviour {
    public:
        const bool* controllerFreed = nullptr;
        std::vector<std::string>* seen = nullptr;

    protected:
        void onDestroy() override { seen->push_back(*controllerFreed ? "controller gone" : "controller there"); }
    };
    for (const bool wholeScene : {false, true}) {
        bool freed = false;
        std::vector<std::string> seen;
        world().createObject("screen").add<Controller>().freed = &freed;
        GameObject& panel = world().createObject("panel");
        Farewell& farewell = world().createObject("row", &panel).add<Farewell>();
        farewell.controllerFreed = &freed;
        farewell.seen = &seen;
        if (wholeScene) {
            world().clear();
            world().startEmptyScene();
        } else {
            // The controller's root goes first, the order most likely to free it too early. The
            // row is destroyed both by itself and through its parent, yet must say goodbye once.
            world().find("screen")->destroy();
            farewell.object().destroy();
            panel.destroy();
            world().step();
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"controller there"})) << "scene change: " << wholeScene;
        EXPECT_TRUE(freed);
    }
}

TEST_F(LifeCycleTest, DestroyingAnObjectWhileItsRoutineAwaitsAnotherEndsBoth)
{
    // Lives in the coroutine's frame, so its destructor reports when that frame is released,
    // whether the routine finished or was cut off.
    struct Flag {
        bool* ended;
        ~Flag() { *ended = true; }
    };
    class Nested : public Behaviour {
    public:
        Routine inner(bool& ended)
        {
            Flag flag{&ended};
            // Ten seconds is far beyond the three steps taken, so the flag can be set only by the
            // frame being destroyed and not by the wait running out.
            co_await wait(10);
        }
        Routine outer(bool& ended) { co_await inner(ended); }
    };
    bool innerEnded = false;
    auto& nested = world().createObject("nested").add<Nested>();
    nested.startRoutine(nested.outer(innerEnded));
    world().step();
    nested.object().destroy();
    world().step();
    world().step();
    EXPECT_TRUE(innerEnded) << "the awaited routine's frame is released with its caller";
}

} // namespace
} // namespace zorvak
