/*
 * Drives scene loading frame by frame and checks which scene is live and in what order component
 * hooks run. Registered builders put recorders on their entities, and these append "Entity.Hook"
 * entries to one shared journal; tests note its length and compare what was added since. Loads are
 * requests that take effect at the end of a frame, so a test asks, runs frames, then looks.
 * Background loads split that into building and activating, with a handle that tells when the
 * first is done and allows the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "support/EngineFixture.h"
#include "support/HookJournal.h"

using namespace Engine;
using TestSupport::HookRecorder;
using TestSupport::Journal;
using TestSupport::Since;

namespace {

// Matches only at the start of an entry, and the added dot ends the name there: "Menu" does not
// match "MenuRoot.OnEnable".
bool Mentions(const Journal& journal, const std::string& entity) {
    return std::any_of(journal.begin(), journal.end(),
                       [&](const std::string& entry) { return entry.rfind(entity + ".", 0) == 0; });
}

// The journal's base is listed first so that it is built before the engine fixture and destroyed
// after it, since recorders on live entities write to it.
class ScenesTest : public TestSupport::JournalOwner, public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        Templates::Register("Ship", [this](Entity& ship) { ship.Add<HookRecorder>(journal); });
        // Physics entries are switched off so that whole stretches of the journal can be compared
        // exactly. The last argument says who registered the name and is quoted when it is taken
        // twice.
        Scenes::Register(
            "Menu",
            [this](Scene& scene) { scene.CreateEntity("MenuRoot").Add<HookRecorder>(journal).recordPhysics = false; },
            "the test's set-up");
        // The order the builder creates things in is the order of the
        // creation hooks; a template spawned by the builder joins the scene.
        Scenes::Register("Level", [this](Scene& scene) {
            scene.CreateEntity("Rewind").Add<HookRecorder>(journal).recordPhysics = false;
            scene.CreateEntity("Driver").Add<HookRecorder>(journal).recordPhysics = false;
            // The ship's recorder keeps its physics entries, so frames that run with a ship alive
            // are not compared entry by entry.
            Spawn("Ship");
        });
        // Throws after making an entity, so the failure leaves a partly built scene to be
        // discarded.
        Scenes::Register("Broken", [](Scene& scene) {
            scene.CreateEntity("Half");
            throw std::runtime_error("missing board");
        });
    }

    // Neither lookup is checked: the root must exist in the active scene and carry a recorder.
    HookRecorder& Recorder(const char* root) { return *Scenes::Active().Find(root)->Get<HookRecorder>(); }
};

TEST_F(ScenesTest, LoadReplacesTheActiveSceneAtTheEndOfTheFrame) {
    EXPECT_EQ(Scenes::ActiveName(), "");
    Scenes::Load("Menu");
    EXPECT_EQ(Scenes::ActiveName(), "");
    EXPECT_TRUE(journal.empty());
    headless.RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    // No OnBegin yet. The scene goes live at the end of the frame, and OnBegin waits for the next
    // one.
    EXPECT_EQ(journal, (Journal{"MenuRoot.OnCreate", "MenuRoot.OnEnable"}));

    // Asks for the load in the middle of a frame. MenuRoot must still get its OnLateFrame before
    // it is disabled and destroyed, and the new scene creates all three entities before enabling
    // the first.
    Recorder("MenuRoot").onFrame = [] { Scenes::Load("Level"); };
    std::size_t mark = journal.size();
    headless.RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Level");
    EXPECT_EQ(Since(journal, mark),
              (Journal{"MenuRoot.OnBegin", "MenuRoot.OnFrame", "MenuRoot.OnLateFrame", "MenuRoot.OnDisable",
                       "MenuRoot.OnDestroy", "Rewind.OnCreate", "Driver.OnCreate", "Ship.OnCreate", "Rewind.OnEnable",
                       "Driver.OnEnable", "Ship.OnEnable"}));
    EXPECT_NE(Scenes::Active().Find("Ship"), nullptr);
    EXPECT_EQ(Scenes::Active().Find("MenuRoot"), nullptr);
}

TEST_F(ScenesTest, ABackgroundLoadWaitsUnseenUntilActivationIsAllowed) {
    Scenes::Load("Menu");
    headless.RunFrames(1);
    SceneLoading loading = Scenes::LoadInBackground("Level");
    // The call only files the request; building happens while the next frame runs.
    EXPECT_FALSE(loading.IsDone());
    EXPECT_EQ(loading.SceneName(), "Level");
    headless.RunFrames(1);
    EXPECT_TRUE(loading.IsDone());

    // Built, but not live: none of its hooks run however long it waits.
    headless.RunFrames(5);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_FALSE(Mentions(journal, "Rewind"));
    EXPECT_FALSE(Mentions(journal, "Ship"));
    EXPECT_EQ(Scenes::Active().Find("Rewind"), nullptr);

    loading.AllowActivation();
    // Permission does not swap scenes on the spot either, so code running after this call still
    // sees the old one.
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    std::size_t mark = journal.size();
    headless.RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Level");
    Journal frame = Since(journal, mark);
    auto menuEnd = std::find(frame.begin(), frame.end(), "MenuRoot.OnDestroy");
    auto levelStart = std::find(frame.begin(), frame.end(), "Rewind.OnCreate");
    // Both entries must be present before their positions are compared; a missing one would be
    // end() and make the order check meaningless.
    ASSERT_NE(menuEnd, frame.end());
    ASSERT_NE(levelStart, frame.end());
    EXPECT_LT(menuEnd, levelStart);
    EXPECT_TRUE(loading.IsDone());
    mark = journal.size();
    headless.RunFrames(1);
    EXPECT_EQ(Since(journal, mark).front(), "Rewind.OnBegin");
}

// The loader pattern: ask for the scene, poll once a frame, allow it in.
struct Loader : Component {
    SceneLoading loading;
    int framesWaited = 0;
    void OnCreate() override { loading = Scenes::LoadInBackground("Level"); }
    void OnFrame() override {
        // A scene that is built but waiting counts as done. If done meant active, this loader
        // would wait for a swap that only it can permit.
        if (!loading.IsDone()) {
            ++framesWaited;
            return;
        }
        loading.AllowActivation();
    }
};

TEST_F(ScenesTest, ALoaderThatWaitsForDoneAndThenAllowsActivationArrives) {
    Scenes::Register("Loader", [](Scene& scene) { scene.CreateEntity("Loader").Add<Loader>(); });
    Scenes::Load("Loader");
    // The limit of ten frames turns a load that never arrives into a failure instead of an endless
    // loop.
    EXPECT_TRUE(headless.RunUntil([] { return Scenes::ActiveName() == "Level"; }, 10));
    EXPECT_GE(headless.FramesRun(), 2);
}

TEST_F(ScenesTest, AllowingActivationBeforeTheLoadIsDoneActivatesOnceBuilt) {
    SceneLoading loading = Scenes::LoadInBackground("Level");
    loading.AllowActivation();
    // One frame is enough to both build and activate when permission was given beforehand.
    headless.RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Level");
    EXPECT_TRUE(Mentions(journal, "Driver"));
}

TEST_F(ScenesTest, AnEntityKeptAcrossScenesSurvivesAndOthersDoNot) {
    Scenes::Load("Menu");
    headless.RunFrames(1);
    Entity& main = Scenes::Active().CreateEntity("Main");
    main.Add<HookRecorder>(journal).recordPhysics = false;
    Entity& audio = main.CreateChild("Audio");
    Entity& holder = Scenes::Active().CreateEntity("Holder");
    holder.GetTransform().SetLocalPosition({4, 0, 0});
    Entity& banner = holder.CreateChild("Banner");
    banner.GetTransform().SetLocalPosition({0, 1, 0});
    Scenes::KeepAcrossScenes(main);
    // Holder at (4, 0, 0) plus the local (0, 1, 0) gives (4, 1, 0), which has to become the
    // banner's own position once it has no parent.
    Scenes::KeepAcrossScenes(banner);  // a child leaves its parent, staying where it is
    EXPECT_EQ(banner.Parent(), nullptr);
    EXPECT_EQ(banner.GetTransform().WorldPosition(), (Vec3{4, 1, 0}));
    // Weak handles taken beforehand let the test ask whether an entity is gone without touching a
    // reference that may be dangling.
    auto mainAlive = main.Lifetime();
    auto audioAlive = audio.Lifetime();
    auto bannerAlive = banner.Lifetime();
    auto menuAlive = Scenes::Active().Find("MenuRoot")->Lifetime();
    auto holderAlive = holder.Lifetime();

    Scenes::Load("Level");
    std::size_t mark = journal.size();
    // The first frame ends with the swap and the second runs in the new scene, hence the two
    // OnFrame entries expected of Main.
    headless.RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Level");
    EXPECT_FALSE(mainAlive.expired());
    EXPECT_FALSE(audioAlive.expired());
    EXPECT_FALSE(bannerAlive.expired());
    EXPECT_TRUE(menuAlive.expired());
    EXPECT_TRUE(holderAlive.expired());
    EXPECT_EQ(&main.GetScene(), &Scenes::Persistent());
    EXPECT_EQ(&audio.GetScene(), &Scenes::Persistent());
    Journal after = Since(journal, mark);
    // Moving to the persistent scene and outliving the swap must not look like being switched off
    // and on.
    EXPECT_EQ(std::count(after.begin(), after.end(), "Main.OnDisable"), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), "Main.OnFrame"), 2);  // it keeps running
}

TEST_F(ScenesTest, ALoadDropsASceneWaitingInTheBackground) {
    SceneLoading loading = Scenes::LoadInBackground("Level");
    headless.RunFrames(1);
    ASSERT_TRUE(loading.IsDone());
    Scenes::Load("Menu");
    headless.RunFrames(1);
    // The handle outlives the scene it stood for and goes back to not done; allowing activation on
    // it afterwards must have no effect.
    EXPECT_FALSE(loading.IsDone());
    loading.AllowActivation();
    headless.RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_FALSE(Mentions(journal, "Driver"));
}

TEST_F(ScenesTest, UnknownNamesFailAtTheCallAndABrokenBuilderKeepsTheActiveScene) {
    // Names are checked when asked for, so the exception reaches the caller and not some later
    // frame.
    EXPECT_THROW(Scenes::Load("Nowhere"), std::out_of_range);
    EXPECT_THROW(Scenes::LoadInBackground("Nowhere"), std::out_of_range);
    // Caught by hand because the message matters: it has to name both registrations.
    try {
        Scenes::Register("Menu", [](Scene&) {}, "the settings");
        ADD_FAILURE() << "a scene name was taken twice";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[Scenes] Scene \"Menu\" is registered twice: by the test's set-up, and again by the settings");
    }

    Scenes::Load("Menu");
    headless.RunFrames(1);
    logWatch.Expect("[Scenes] Building scene \"Broken\" failed: missing board");
    LogCapture log;
    Scenes::Load("Broken");
    // The builder's exception is logged inside the frame and does not come out of RunFrames().
    headless.RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_TRUE(log.Contains("[Scenes] Building scene \"Broken\" failed: missing board"));
    SceneLoading loading = Scenes::LoadInBackground("Broken");
    headless.RunFrames(1);
    // A background build that failed never reports done, so code polling the handle needs its own
    // way to stop.
    EXPECT_FALSE(loading.IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

}  // namespace
