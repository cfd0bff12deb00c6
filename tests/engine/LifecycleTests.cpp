/*
 * Drives entities, components and routines through a headless frame loop and checks what ran, and
 * in which order. Recorder components and test routines append lines such as "Ship.OnFrame" to one
 * shared journal. A test notes the journal's size as a mark, changes something or runs frames, and
 * compares only the entries added after the mark, so the mark has to be taken before the action.
 * Most tests use the engine that the fixture owns; the last one builds a runtime of its own,
 * because it has to watch that runtime being torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Entity.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Templates.h"
#include "support/EngineFixture.h"
#include "support/HookJournal.h"

using namespace Engine;
using TestSupport::HookRecorder;
using TestSupport::Journal;
using TestSupport::Since;

namespace {

// The order of the bases matters: JournalOwner is constructed before EngineFixture and destroyed
// after it, so recorders that still run hooks while the engine goes down have a journal to write
// to.
class LifecycleTest : public TestSupport::JournalOwner, public TestSupport::EngineFixture {
protected:
    // A ship with a hull and a mast below the hull, each recording its hooks.
    void RegisterShip() {
        // Registering runs nothing; the builder runs at each Spawn("Ship"). It captures this to
        // reach the journal, so it may only be spawned while the fixture is alive.
        Templates::Register("Ship", [this](Entity& ship) {
            ship.Add<HookRecorder>(journal);
            Entity& hull = ship.CreateChild("Hull");
            hull.Add<HookRecorder>(journal);
            hull.CreateChild("Mast").Add<HookRecorder>(journal);
        });
    }
};

TEST_F(LifecycleTest, HooksRunCreateEnableBeginThenFramesInOrder) {
    RegisterShip();
    headless.SetFrameTime(0.02f);  // exactly one fixed step per frame
    Spawn("Ship");
    // The whole tree is created before anything is enabled; nothing begins
    // before the first frame.
    EXPECT_EQ(journal, (Journal{"Ship.OnCreate", "Hull.OnCreate", "Mast.OnCreate", "Ship.OnEnable",
                                "Hull.OnEnable", "Mast.OnEnable"}));
    // Six entries exist by now, so the mark is 6 and the next comparison sees only the twelve that
    // the frame adds: four hooks for each of three entities. Each hook goes through the whole
    // tree, parents first, before the next hook starts.
    std::size_t mark = journal.size();
    headless.RunFrames(1);
    EXPECT_EQ(Since(journal, mark),
              (Journal{"Ship.OnBegin", "Hull.OnBegin", "Mast.OnBegin", "Ship.OnPhysicsStep", "Hull.OnPhysicsStep",
                       "Mast.OnPhysicsStep", "Ship.OnFrame", "Hull.OnFrame", "Mast.OnFrame", "Ship.OnLateFrame",
                       "Hull.OnLateFrame", "Mast.OnLateFrame"}));
    mark = journal.size();
    headless.RunFrames(1);  // OnBegin only once
    // Looking at the first entry is enough: a repeated OnBegin would come ahead of the physics
    // step, as it did in the frame before.
    EXPECT_EQ(Since(journal, mark).front(), "Ship.OnPhysicsStep");
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndActivationEnablesItAgain) {
    RegisterShip();
    Entity& ship = Spawn("Ship");
    headless.RunFrames(1);
    Entity& hull = *ship.FindChild("Hull");
    Entity& mast = *ship.FindChild("Hull/Mast");

    std::size_t mark = journal.size();
    hull.SetActive(false);
    EXPECT_EQ(Since(journal, mark), (Journal{"Hull.OnDisable", "Mast.OnDisable"}));
    EXPECT_FALSE(hull.ActiveSelf());
    // ActiveSelf is the entity's own flag, while ActiveInHierarchy also depends on its ancestors.
    // The mast's own flag stays true, which is why activating the hull alone brings the mast back
    // later.
    EXPECT_TRUE(mast.ActiveSelf());
    EXPECT_FALSE(mast.ActiveInHierarchy());
    EXPECT_FALSE(mast.Get<HookRecorder>()->IsSwitchedOn());

    mark = journal.size();
    headless.RunFrames(1);
    // Searching with rfind from position 0 can only match at the start, so the result is 0 exactly
    // when the entry begins with "Ship.". The frame time is not set here, so the test checks whose
    // hooks ran rather than a full list that would depend on the number of fixed steps.
    for (const auto& entry : Since(journal, mark)) EXPECT_EQ(entry.rfind("Ship.", 0), 0u) << entry;

    // Switching a child of an inactive parent changes nothing for the hooks.
    mark = journal.size();
    mast.SetActive(false);
    // The mast's own flag has to end up true again. Left at false, activating the hull would yield
    // Hull.OnEnable alone. As nothing was journalled in between, the same mark serves for the next
    // comparison too.
    mast.SetActive(true);
    EXPECT_TRUE(Since(journal, mark).empty());

    hull.SetActive(true);
    EXPECT_EQ(Since(journal, mark), (Journal{"Hull.OnEnable", "Mast.OnEnable"}));
    EXPECT_TRUE(mast.ActiveInHierarchy());
}

TEST_F(LifecycleTest, InactiveEntitiesAreCreatedButEnableAndBeginOnlyWhenActivated) {
    Entity* panel = nullptr;
    Templates::Register("Panel", [&](Entity& root) {
        root.SetActive(false);  // stored inactive, shown later
        root.Add<HookRecorder>(journal);
        // The root's address stays good after the build, so the test can keep it and activate the
        // panel later.
        panel = &root;
    });
    headless.SetFrameTime(0.02f);
    Spawn("Panel");
    EXPECT_EQ(journal, (Journal{"Panel.OnCreate"}));
    headless.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"Panel.OnCreate"}));

    panel->SetActive(true);
    EXPECT_EQ(journal, (Journal{"Panel.OnCreate", "Panel.OnEnable"}));
    headless.RunFrames(1);
    // Two entries were there before the frame, so index 2 is the first hook of the first active
    // frame. The two frames spent inactive did not use up the panel's OnBegin.
    EXPECT_EQ(journal[2], "Panel.OnBegin");
    EXPECT_EQ(journal[3], "Panel.OnPhysicsStep");
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoFrameHooksButItsSiblingsDo) {
    Entity& e = Scenes::Active().CreateEntity("E");
    auto& a = e.Add<HookRecorder>(journal);
    // Both recorders sit on the same entity and write the same "E." prefix, so only the number of
    // entries tells them apart: two live ones would give E.OnFrame twice. Physics entries are
    // switched off to keep the lists independent of how many fixed steps a frame holds.
    e.Add<HookRecorder>(journal).recordPhysics = false;
    a.recordPhysics = false;
    headless.RunFrames(1);
    a.SetEnabled(false);
    EXPECT_EQ(journal.back(), "E.OnDisable");
    EXPECT_FALSE(a.IsSwitchedOn());
    std::size_t mark = journal.size();
    headless.RunFrames(1);
    EXPECT_EQ(Since(journal, mark), (Journal{"E.OnFrame", "E.OnLateFrame"}));
    a.SetEnabled(true);
    EXPECT_EQ(journal.back(), "E.OnEnable");
}

// A component that checks, at its creation, that the builder wired it.
struct Rudder : Component {
    int angle = 0;
};
struct Helm : Component {
    Rudder* rudder = nullptr;
    Transform* wheel = nullptr;
    bool wiredAtCreation = false;
    // The start value tells the failures apart: -1 means the hook did not run or found no rudder,
    // 0 that it ran before the builder set the angle, and 15 that it ran after the whole build.
    int angleAtCreation = -1;
    void OnCreate() override {
        wiredAtCreation = rudder && wheel;
        angleAtCreation = rudder ? rudder->angle : -1;
    }
};

TEST_F(LifecycleTest, EveryReferenceTheBuilderSetsIsThereWhenTheFirstCreationHookRuns) {
    Templates::Register("Boat", [](Entity& boat) {
        // The helm is created first but refers to things made after it.
        auto& helm = boat.Add<Helm>();
        Entity& stern = boat.CreateChild("Stern");
        auto& rudder = stern.Add<Rudder>();
        rudder.angle = 15;
        helm.rudder = &rudder;
        helm.wheel = &boat.CreateChild("Wheel").GetTransform();
    });
    Entity& boat = Spawn("Boat");
    ASSERT_NE(boat.Get<Helm>(), nullptr);
    EXPECT_TRUE(boat.Get<Helm>()->wiredAtCreation);
    EXPECT_EQ(boat.Get<Helm>()->angleAtCreation, 15);
    EXPECT_EQ(boat.FindBelow<Rudder>(), boat.Get<Helm>()->rudder);
    EXPECT_EQ(boat.Get<Rudder>(), nullptr);  // Get looks at siblings only
    boat.FindChild("Wheel")->Add<Rudder>();
    EXPECT_EQ(boat.FindAllBelow<Rudder>().size(), 2u);
    // The three are the helm and the two rudders. The helm sits on the boat itself, so the search
    // includes the entity it starts from, and asking for the base type matches every component
    // derived from it.
    EXPECT_EQ(boat.FindAllBelow<Component>().size(), 3u);
    EXPECT_EQ(boat.GetAll<Rudder>().size(), 0u);
}

TEST_F(LifecycleTest, ASpawnDuringAHookCreatesTheNewTreeBeforeItReturns) {
    RegisterShip();
    Entity& harbour = Scenes::Active().CreateEntity("Harbour");
    auto& recorder = harbour.Add<HookRecorder>(journal);
    Entity* spawned = nullptr;
    std::size_t journalAfterSpawn = 0;
    recorder.onFrame = [&] {
        // Spawns a single ship, however many frames run. The journal's size is read right after
        // Spawn returns, which splits the entries into those written inside the call and those
        // that came later.
        if (spawned) return;
        spawned = &Spawn("Ship", harbour);
        journalAfterSpawn = journal.size();
    };
    std::size_t mark = journal.size();
    headless.RunFrames(1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Parent(), &harbour);
    // Inside the hook: the harbour's OnFrame, then the ship's creation.
    Journal inHook(journal.begin() + static_cast<std::ptrdiff_t>(mark),
                   journal.begin() + static_cast<std::ptrdiff_t>(journalAfterSpawn));
    // There is no Harbour.OnPhysicsStep because the frame time is left at its default, and the
    // first frame does not yet fill a fixed step.
    EXPECT_EQ(inHook, (Journal{"Harbour.OnBegin", "Harbour.OnFrame", "Ship.OnCreate",
                               "Hull.OnCreate", "Mast.OnCreate", "Ship.OnEnable", "Hull.OnEnable",
                               "Mast.OnEnable"}));
    // The new ship has not begun: it gets no late frame in the frame it was born.
    EXPECT_EQ(Since(journal, journalAfterSpawn), (Journal{"Harbour.OnLateFrame"}));
    mark = journal.size();
    headless.RunFrames(1);
    // The harbour has already begun, and OnBegin comes before the physics step, so the ship's
    // overdue OnBegin leads the second frame.
    EXPECT_EQ(Since(journal, mark)[0], "Ship.OnBegin");
}

TEST_F(LifecycleTest, ComponentsAddedOutsideABuildGoLiveAtOnce) {
    Entity& e = Scenes::Active().CreateEntity("E");
    e.Add<HookRecorder>(journal);
    EXPECT_EQ(journal, (Journal{"E.OnCreate", "E.OnEnable"}));

    // Inside a build scope they wait for the scope to end.
    journal.clear();
    {
        // The end of the scope runs both creation hooks before either enable hook. Without the
        // scope each Add would go live by itself, giving F.OnCreate, F.OnEnable, G.OnCreate,
        // G.OnEnable.
        BuildScope scope;
        Entity& f = Scenes::Active().CreateEntity("F");
        f.Add<HookRecorder>(journal);
        f.CreateChild("G").Add<HookRecorder>(journal);
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (Journal{"F.OnCreate", "G.OnCreate", "F.OnEnable", "G.OnEnable"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    RegisterShip();
    // The watcher runs its frame before the ship would run its own.
    Entity& watcher = Scenes::Active().CreateEntity("Watcher");
    auto& recorder = watcher.Add<HookRecorder>(journal);
    recorder.recordPhysics = false;
    Entity& ship = Spawn("Ship");
    headless.RunFrames(1);
    // Weak pointers watch the entities without keeping them alive. They must be taken now: after
    // the frame that destroys the ship, the reference to it is dead and only these can still be
    // asked.
    std::weak_ptr<const void> shipAlive = ship.Lifetime();
    std::weak_ptr<const void> mastAlive = ship.FindChild("Hull/Mast")->Lifetime();
    bool validInFrame = false;
    recorder.onFrame = [&] {
        // Reads through the ship reference, so this callback may only run in frames that start
        // with the ship alive. The test runs a single frame with it set.
        if (!ship.IsBeingDestroyed()) {
            ship.Destroy();
            // Still a whole object for the rest of the frame.
            validInFrame = ship.FindChild("Hull") != nullptr && !shipAlive.expired();
        }
    };
    std::size_t mark = journal.size();
    // This second frame at the default frame time holds one fixed step. It comes before OnFrame,
    // so the ship still gets its physics hooks and is marked only afterwards.
    headless.RunFrames(1);
    EXPECT_TRUE(validInFrame);
    // The ship gets no frame hooks once marked; it ends after everyone's late frame.
    EXPECT_EQ(Since(journal, mark),
              (Journal{"Ship.OnPhysicsStep", "Hull.OnPhysicsStep", "Mast.OnPhysicsStep", "Watcher.OnFrame",
                       "Watcher.OnLateFrame", "Ship.OnDisable", "Hull.OnDisable", "Mast.OnDisable",
                       "Ship.OnDestroy", "Hull.OnDestroy", "Mast.OnDestroy"}));
    EXPECT_TRUE(shipAlive.expired());
    EXPECT_TRUE(mastAlive.expired());
    EXPECT_EQ(Scenes::Active().Find("Ship"), nullptr);
    EXPECT_EQ(Scenes::Active().RootCount(), 1u);
}

TEST_F(LifecycleTest, AChildMovedOutBeforeTheEndOfTheFrameSurvivesItsParent) {
    RegisterShip();
    Entity& ship = Spawn("Ship");
    Entity& hull = *ship.FindChild("Hull");
    ship.Destroy();
    EXPECT_TRUE(hull.IsBeingDestroyed());
    // The hull was marked only through its parent. Becoming a root takes it out of the doomed tree
    // and clears the mark, and this has to happen before the frame ends.
    hull.GetTransform().SetParent(nullptr);
    EXPECT_FALSE(hull.IsBeingDestroyed());
    auto hullAlive = hull.Lifetime();
    headless.RunFrames(1);
    EXPECT_FALSE(hullAlive.expired());
    // The path is resolved from the scene's roots, so a match shows that the hull is now a root
    // and that the mast moved along with it.
    EXPECT_EQ(Scenes::Active().Find("Hull/Mast"), hull.FindChild("Mast"));
}

TEST_F(LifecycleTest, DestroyingFromOnDestroyAndTwiceIsSafe) {
    Entity& a = Scenes::Active().CreateEntity("A");
    Entity& b = Scenes::Active().CreateEntity("B");
    Entity& child = b.CreateChild("Child");
    child.Add<HookRecorder>(journal);
    auto& recorder = a.Add<HookRecorder>(journal);
    // A takes B with it, and B's child asks for its own end on the way out.
    recorder.onDestroy = [&] { b.Destroy(); };
    child.Get<HookRecorder>()->onDestroy = [&] { child.Destroy(); };
    a.Destroy();
    a.Destroy();
    // Only A is marked at this point. B is marked from A's OnDestroy, while the end of the frame
    // is already being handled, and still has to be gone after that same frame.
    auto bAlive = b.Lifetime();
    headless.RunFrames(1);
    EXPECT_TRUE(bAlive.expired());
    EXPECT_EQ(Scenes::Active().RootCount(), 0u);
    // The child asks for its destruction again from inside its own OnDestroy; a count of 1 shows
    // that this does not run the hook a second time.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Child.OnDestroy"), 1);
}

struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("the mast broke"); }
};

TEST_F(LifecycleTest, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    Entity& e = Scenes::Active().CreateEntity("Broken");
    e.Add<Thrower>();
    Scenes::Active().CreateEntity("Fine").Add<HookRecorder>(journal).recordPhysics = false;
    logWatch.Expect("threw: the mast broke");
    LogCapture log;
    headless.RunFrames(2);
    // One line per frame: the throwing component stays enabled and throws again in the second
    // frame. This is an ASSERT because the checks below index into the lines.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("the mast broke"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("Broken"), std::string::npos);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Fine.OnLateFrame"), 2);
}

TEST_F(LifecycleTest, ABuilderThatThrowsLeavesNothingBehind) {
    Templates::Register("Bad", [this](Entity& root) {
        root.Add<HookRecorder>(journal);
        root.CreateChild("Half");
        throw std::runtime_error("no such sail");
    });
    EXPECT_THROW(Spawn("Bad"), std::runtime_error);
    EXPECT_THROW(Spawn("Missing"), std::out_of_range);
    // Hooks wait until the builder has finished, so the recorder on the half-built root saw
    // neither creation nor destruction. The frame run below shows that nothing was left queued
    // either.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Scenes::Active().RootCount(), 0u);
    headless.RunFrames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, NamesAndLayers) {
    Templates::Register("Tiles/straight", [](Entity&) {}, "the board");
    // The first registration stays; the error names both registrants.
    const struct {
        const char* registrant;
        const char* message;
    } twice[] = {
        {"the voyage",
         "[Templates] Template \"Tiles/straight\" is registered twice: by the board, and again by the voyage"},
        {"", "[Templates] Template \"Tiles/straight\" is registered twice: by the board, and again by an unnamed "
             "registrant"},
    };
    for (const auto& t : twice) {
        try {
            // This builder throws if it ever runs, so the Spawn further down would fail if the
            // second registration had replaced the first.
            Templates::Register("Tiles/straight", [](Entity&) { throw std::logic_error("the second builder ran"); },
                                t.registrant);
            // Reached only when Register does not throw; without it, a silently accepted duplicate
            // would pass.
            ADD_FAILURE() << "no error for: " << t.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), t.message);
        }
    }
    Entity& tile = Spawn("Tiles/straight");
    // The entity is named after the part of the template name behind the slash.
    EXPECT_EQ(tile.Name(), "straight");
    EXPECT_EQ(tile.Layer(), 0);
    tile.SetLayer(31);
    EXPECT_EQ(tile.Layer(), 31);
    EXPECT_THROW(tile.SetLayer(32), std::out_of_range);
    EXPECT_THROW(tile.SetLayer(-1), std::out_of_range);
    // Layers run from 0 to 31, and a refused value leaves the previous one in place.
    EXPECT_EQ(tile.Layer(), 31);
}

struct Plain : Component {};

// Counts the frames it lives through; optionally deactivates its own entity.
Routine Rowing(Journal& journal, int* strokes, Entity* sinkOnStroke3) {
    // Everything before the first co_await runs inside StartRoutine and counts no stroke. The loop
    // has no exit, so the routine ends only when something stops it, and the journal and the
    // counter must outlive it.
    journal.push_back("first step");
    for (;;) {
        co_await NextFrame();
        ++*strokes;
        if (sinkOnStroke3 && *strokes == 3) {
            // Stops the very routine that is running this line. The rest of the step still
            // executes up to the next co_await, from which it is not resumed, so the counter stays
            // at 3.
            sinkOnStroke3->SetActive(false);
            journal.push_back("rest of the step");
        }
    }
}

TEST_F(LifecycleTest, ARoutinesFirstStepRunsBeforeStartRoutineReturns) {
    auto& plain = Scenes::Active().CreateEntity("Boat").Add<Plain>();
    int strokes = 0;
    RoutineHandle handle = plain.StartRoutine(Rowing(journal, &strokes, nullptr));
    EXPECT_EQ(journal, (Journal{"first step"}));
    EXPECT_TRUE(plain.IsRoutineRunning(handle));
    headless.RunFrames(5);
    // The lower bound leaves open whether the first frame after the start already counts as a
    // stroke.
    EXPECT_GE(strokes, 4);
    plain.StopRoutine(handle);
    EXPECT_FALSE(plain.IsRoutineRunning(handle));
    int before = strokes;
    headless.RunFrames(2);
    EXPECT_EQ(strokes, before);
}

TEST_F(LifecycleTest, DeactivationStopsTheRoutinesOfTheEntityAndItsChildren) {
    Entity& ship = Scenes::Active().CreateEntity("Ship");
    auto& onShip = ship.Add<Plain>();
    auto& onOar = ship.CreateChild("Oar").Add<Plain>();
    Entity& other = Scenes::Active().CreateEntity("Other");
    auto& disabled = other.Add<Plain>();
    int shipStrokes = 0, oarStrokes = 0, otherStrokes = 0;
    RoutineHandle shipRoutine = onShip.StartRoutine(Rowing(journal, &shipStrokes, nullptr));
    RoutineHandle oarRoutine = onOar.StartRoutine(Rowing(journal, &oarStrokes, nullptr));
    RoutineHandle otherRoutine = disabled.StartRoutine(Rowing(journal, &otherStrokes, nullptr));
    // Disabling only the component leaves its routines running.
    disabled.SetEnabled(false);
    headless.RunFrames(3);
    ship.SetActive(false);
    EXPECT_FALSE(onShip.IsRoutineRunning(shipRoutine));
    EXPECT_FALSE(onOar.IsRoutineRunning(oarRoutine));
    // Counted after the deactivation, so that any later stroke on the ship or the oar would show
    // as a difference.
    int shipBefore = shipStrokes, oarBefore = oarStrokes, otherBefore = otherStrokes;
    ship.SetActive(true);  // they do not come back
    headless.RunFrames(3);
    EXPECT_EQ(shipStrokes, shipBefore);
    EXPECT_EQ(oarStrokes, oarBefore);
    EXPECT_TRUE(disabled.IsRoutineRunning(otherRoutine));
    // This routine was already waiting for the next frame when the count was taken, so three
    // frames add exactly three strokes.
    EXPECT_EQ(otherStrokes, otherBefore + 3);

    // A routine that deactivates its own entity finishes that step, then stops.
    journal.clear();
    int strokes = 0;
    onShip.StartRoutine(Rowing(journal, &strokes, &ship));
    // Six frames are more than three strokes need, so a routine that survived the deactivation
    // would count past 3.
    headless.RunFrames(6);
    EXPECT_EQ(journal, (Journal{"first step", "rest of the step"}));
    EXPECT_EQ(strokes, 3);
}

TEST_F(LifecycleTest, DestroyingStopsRoutinesAtOnceAndInactiveEntitiesRefuseThem) {
    Entity& boat = Scenes::Active().CreateEntity("Boat");
    auto& plain = boat.Add<Plain>();
    int strokes = 0;
    RoutineHandle handle = plain.StartRoutine(Rowing(journal, &strokes, nullptr));
    headless.RunFrames(2);
    boat.Destroy();
    EXPECT_FALSE(plain.IsRoutineRunning(handle));
    logWatch.Expect("[Routines] A routine was not started");
    LogCapture log;
    // The entity is marked but exists until the frame ends, so the component can still be called
    // here, though not after the next RunFrames. A refused start returns a handle that is none.
    EXPECT_TRUE(plain.StartRoutine(Rowing(journal, &strokes, nullptr)).IsNone());
    EXPECT_TRUE(log.Contains("[Routines]"));
    headless.RunFrames(1);
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);

    Entity& hidden = Scenes::Active().CreateEntity("Hidden");
    hidden.SetActive(false);
    journal.clear();
    // Calling Rowing only creates the routine; its body waits for StartRoutine. That is why a
    // refused start leaves the journal empty.
    EXPECT_TRUE(hidden.Add<Plain>().StartRoutine(Rowing(journal, &strokes, nullptr)).IsNone());
    EXPECT_TRUE(journal.empty());  // not even its first step ran
}

// A service that says when it goes.
struct Farewell {
    explicit Farewell(Journal& journal) : journal(journal) {}
    ~Farewell() { journal.push_back("services"); }
    Journal& journal;
};

TEST(RuntimeEnd, EndsEveryComponentBeforeTheServices) {
    // The journal and the folder are declared outside the inner block so that they outlive the
    // runtime, whose destruction writes the last entries.
    Journal journal;
    TestSupport::TempFolder folder;
    {
        Runtime runtime({.dataFolder = folder.Path()});
        Engine::Headless::HeadlessPlatform headless(runtime);
        Scenes::Active().CreateEntity("Level").Add<HookRecorder>(journal);
        Entity& root = Scenes::Active().CreateEntity("Main");
        root.Add<HookRecorder>(journal);
        // Covers both homes an entity can have at shutdown: Level stays in the active scene, while
        // Main is kept across scenes. Both must have ended before the services go.
        Scenes::KeepAcrossScenes(root);
        runtime.Services().Emplace<Farewell>(journal);
        headless.RunFrames(1);
        // Drops the entries from creation and the first frame, leaving only what the end of the
        // block produces.
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"Level.OnDisable", "Level.OnDestroy", "Main.OnDisable", "Main.OnDestroy", "services"}));
}

}  // namespace
