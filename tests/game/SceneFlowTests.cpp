/*
 * Drives scene changes frame by frame and watches the name of the active scene. A request goes
 * through the root's SceneTransfer, which records the scene's name, and the loader scene then runs
 * before the requested one replaces it. Most tests start with LoadFirstScene and wait for the main
 * menu, since the root they use is created on the way there. Around that path they check what the
 * loader paints and what outlives a change: the root, its level selection, the music and the last
 * valid request.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Global/SceneName.h"
#include "Global/SceneTransfer.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/BannerIcons.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"
#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/RootFixture.h"

using Orvik::Global::Main;
using Orvik::Global::SceneName;
using Orvik::Global::SceneTransfer;
using Orvik::Scenes::LevelScene;
using Orvik::Scenes::LoaderScene;
using Orvik::Scenes::MainMenuScene;

namespace {

class SceneFlow : public TestSupport::RootFixture {
protected:
    // Runs frames until `scene` comes up after some other scene, and gives
    // every scene that was active on the way, each once, in order (the one
    // active at the start first).
    std::vector<std::string> ScenesUntil(const std::string& scene) {
        // Seeded with the current scene, so back() is valid from the first check and the list
        // shows where the run began.
        std::vector<std::string> seen{Engine::Scenes::ActiveName()};
        const bool reached = headless.RunUntil(
            [&] {
                // A name is added only when it differs from the last one, so a scene that stays up
                // for many frames is listed once, while one that returns after the loader is
                // listed again.
                if (Engine::Scenes::ActiveName() != seen.back()) seen.push_back(Engine::Scenes::ActiveName());
                // The size check matters when the target is already active, as in a level restart:
                // without it the run would end before the scene was ever left.
                return seen.size() > 1 && seen.back() == scene;
            },
            120);
        // A non-fatal check, because ASSERT_TRUE can't be used in a function that returns a value.
        // On a timeout the caller still gets the scenes seen so far.
        EXPECT_TRUE(reached) << "scene \"" << scene << "\" never came up";
        return seen;
    }
};

}  // namespace

TEST_F(SceneFlow, TheLoaderAsFirstSceneBringsUpTheDefaultScene) {
    Orvik::Scenes::GameContent::LoadFirstScene();
    EXPECT_EQ(ScenesUntil(MainMenuScene::NAME),
              (std::vector<std::string>{"", LoaderScene::NAME, MainMenuScene::NAME}));
    // The root was created by the loader on the way, and the request stays unset.
    ASSERT_TRUE(Main::Exists());
    EXPECT_EQ(Main::Instance().Transfer().SceneForLoad(), MainMenuScene::NAME);
}

TEST_F(SceneFlow, RequestingAScenePassesThroughTheLoader) {
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(MainMenuScene::NAME);
    SceneTransfer& transfer = Main::Instance().Transfer();

    const struct {
        SceneName request;
        const char* scene;
    } cases[] = {
        {SceneName::Game, LevelScene::NAME},
        {SceneName::Game, LevelScene::NAME},  // a restart of the level from scratch
        {SceneName::MainMenu, MainMenuScene::NAME},
    };
    // The rounds build on each other, each starting in the scene the last one reached: menu to
    // level, level to level, level to menu. The second one therefore expects the level, the loader
    // and the level again.
    for (const auto& c : cases) {
        const std::string from = Engine::Scenes::ActiveName();
        transfer.LoadScene(c.request);
        EXPECT_EQ(transfer.SceneForLoad(), c.scene);
        EXPECT_EQ(Engine::Scenes::ActiveName(), from) << "the switch waits for the end of the frame";
        EXPECT_EQ(ScenesUntil(c.scene), (std::vector<std::string>{from, LoaderScene::NAME, c.scene}));
        // The request stays set after its scene is up.
        EXPECT_EQ(transfer.SceneForLoad(), c.scene);
    }
}

TEST_F(SceneFlow, TheLoaderWaitsAFrameOrMoreBeforeTheSceneReplacesIt) {
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(MainMenuScene::NAME);
    Main::Instance().Transfer().LoadScene(SceneName::Game);
    int loaderFrames = 0;
    ASSERT_TRUE(headless.RunUntil(
        [&] {
            // The comparison adds 1 for each check that finds the loader active and 0 otherwise.
            loaderFrames += Engine::Scenes::ActiveName() == LoaderScene::NAME;
            return Engine::Scenes::ActiveName() == LevelScene::NAME;
        },
        120));
    // The level scene is built in the background while the loader is shown.
    EXPECT_GE(loaderFrames, 1);
}

TEST_F(SceneFlow, TheLoaderPaintsTheSpritesAFewEachFrameAndTheFirstFrameWaitsForNone) {
    // Set before the first scene loads, so it already holds when the loader starts painting.
    headless.SetShowsSprites(true);
    // Counts the registered sprites that are already painted. The names are read afresh on each
    // call, so sprites registered in the meantime are included.
    auto made = [&] {
        std::size_t count = 0;
        for (const std::string& name : runtime.Sprites().Names()) count += runtime.Sprites().IsMade(name) ? 1 : 0;
        return count;
    };
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(LoaderScene::NAME);
    // The first frame paints within its budget, far from all of them.
    const std::size_t first = made();
    EXPECT_LT(first, runtime.Sprites().Names().size());
    // The loader's later frames go on where it stopped.
    headless.RunFrames(1);
    // Strictly more than before: a single further frame has to make progress.
    EXPECT_GT(made(), first);
    // A menu panel, and a banner icon that only the level's templates register.
    EXPECT_TRUE(runtime.Sprites().Has(Orvik::Scenes::Sprites::WINDOW_PANEL));
    // Has asks only whether a name is registered, whereas IsMade, used in the count above, asks
    // whether the sprite has been painted.
    EXPECT_TRUE(runtime.Sprites().Has(Orvik::Scenes::BannerIcons::POWER));
}

TEST_F(SceneFlow, WhereNoSpriteIsShownTheLoaderPaintsNone) {
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(MainMenuScene::NAME);
    // Checked once the main menu is up, when the loader has already had its turn.
    EXPECT_FALSE(runtime.Sprites().IsMade(Orvik::Scenes::Sprites::WINDOW_PANEL));
}

TEST_F(SceneFlow, TheRootAndItsDataSurviveTheSceneChanges) {
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(MainMenuScene::NAME);
    Main& root = Main::Instance();
    // A handle that can expire doesn't keep the entity alive. It also tells a surviving root from
    // a new one that happened to be created at the same address, which comparing pointers alone
    // could not.
    const auto lifetime = root.GetEntity().Lifetime();
    // The selection is stored in the root's LevelsManager before the switch, so finding its level
    // data afterwards shows that the data survived along with the object.
    root.LevelsManager().SetSelectedLevel(root.LevelsManager().GetLevel({0, 0}));

    root.Transfer().LoadScene(SceneName::Game);
    RunUntilScene(LevelScene::NAME);
    ASSERT_FALSE(lifetime.expired());
    EXPECT_EQ(&Main::Instance(), &root);
    EXPECT_NE(Main::Instance().LevelsManager().SelectedLevel().levelData, nullptr)
        << "the level chosen in the menu reaches the level scene";
}

TEST_F(SceneFlow, TheMusicPlaysOnThroughSceneChanges) {
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(MainMenuScene::NAME);
    Main::Instance().Transfer().LoadScene(SceneName::Game);
    RunUntilScene(LevelScene::NAME);
    Main::Instance().Transfer().LoadScene(SceneName::MainMenu);
    RunUntilScene(MainMenuScene::NAME);
    // Started once by the root's start-up, never stopped or restarted.
    EXPECT_EQ(headless.AudioRecorder().CallTexts(), (std::vector<std::string>{"Music Start music 1 loop"}));
}

TEST_F(SceneFlow, ASceneNameWithoutAnEntryFailsAndChangesNothing) {
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(MainMenuScene::NAME);
    SceneTransfer& transfer = Main::Instance().Transfer();
    // A valid request comes first, so there is a recorded scene name that the failing one could
    // wrongly overwrite.
    transfer.LoadScene(SceneName::Game);
    RunUntilScene(LevelScene::NAME);

    // No entry exists for the value 7, so the lookup throws, and it must do so before the stored
    // request or the active scene changes.
    EXPECT_THROW(transfer.LoadScene(static_cast<SceneName>(7)), std::out_of_range);
    EXPECT_EQ(transfer.SceneForLoad(), LevelScene::NAME);
    // Switches are carried out at the end of a frame, so a few frames have to pass before an
    // unchanged scene proves that none was queued.
    headless.RunFrames(3);
    EXPECT_EQ(Engine::Scenes::ActiveName(), LevelScene::NAME);
}

// Uses a bare SceneTransfer with a table filled by hand, so no scene has to run. The default is
// looked up in the table when SceneForLoad is called, giving "Play"; once SetSceneForLoad has
// stored a name, that name is returned instead.
TEST(SceneTransferRecord, GivesTheDefaultSceneUntilARequestIsMade) {
    SceneTransfer transfer;
    transfer.scenes.Set(SceneName::MainMenu, "Menu");
    transfer.scenes.Set(SceneName::Game, "Play");
    transfer.defaultScene = SceneName::Game;
    EXPECT_EQ(transfer.SceneForLoad(), "Play");
    transfer.SetSceneForLoad("Menu");
    EXPECT_EQ(transfer.SceneForLoad(), "Menu");

    // Creating a transfer with an empty table is fine; the exception comes only when the default
    // scene is asked for.
    SceneTransfer empty;
    EXPECT_THROW(empty.SceneForLoad(), std::out_of_range) << "a default scene without an entry fails the lookup";
}
