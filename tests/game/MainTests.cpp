#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Global/ABTest.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/Analytics/StatsClient.h"
#include "Global/DataManager.h"
#include "Global/GameData.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Global/Social/SocialSdk.h"
#include "Localization/Localizator.h"
#include "Scenes/MainTemplate.h"
#include "Transactions/LevelCompleteTransaction.h"
#include "engine/Entity.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "support/ProgressionFixture.h"
#include "support/RootFixture.h"

namespace fs = std::filesystem;
using Orvik::Global::DataManager;
using Orvik::Global::GeneralData;
using Orvik::Global::LevelCoordination;
using Orvik::Global::Main;
using Orvik::Localization::Languages;
using Orvik::Localization::Localizator;

namespace {

class RootStartUp : public TestSupport::RootFixture {
protected:
    // Counts by entity name, so a duplicate shows up even if Instance() does not return it. Each
    // comparison adds 0 or 1.
    std::size_t RootsNamedMain() const {
        std::size_t count = 0;
        Engine::Scene& persistent = Engine::Scenes::Persistent();
        for (std::size_t i = 0; i < persistent.RootCount(); ++i) count += persistent.Root(i).Name() == "Main";
        return count;
    }
    // How often the social SDK was started: once per root start-up.
    std::size_t SocialStarts() const {
        std::size_t count = 0;
        // A record without a "call" field reads as an empty string and is not counted.
        for (const auto& r : TestSupport::ReadRecords(OutboxFile(Orvik::Global::Social::SocialSdk::OUTBOX_FILE)))
            count += r.value("call", "") == "start";
        return count;
    }
};

// At every log line, what the start-up has visibly done so far.
class StartUpProbe final : public Engine::LogSink {
public:
    struct Moment {
        std::string line;
        bool socialStarted;
        bool localizationUp;
    };

    explicit StartUpProbe(fs::path socialOutbox) : socialOutbox_(std::move(socialOutbox)) {}
    void Receive(Engine::LogLevel level, std::string_view text) override {
        moments.push_back({std::string(text), fs::exists(socialOutbox_), Localizator::Exists()});
        PassOn(level, text);
    }
    // The first moment whose line contains `fragment`; fails the test when there is none.
    const Moment* At(std::string_view fragment) const {
        for (const auto& m : moments)
            if (m.line.find(fragment) != std::string::npos) return &m;
        ADD_FAILURE() << "no log line with \"" << fragment << "\"";
        return nullptr;
    }
    std::size_t IndexOf(std::string_view fragment) const {
        for (std::size_t i = 0; i < moments.size(); ++i)
            if (moments[i].line.find(fragment) != std::string::npos) return i;
        return moments.size();
    }

    std::vector<Moment> moments;

private:
    fs::path socialOutbox_;
};

// Marks its owner when its OnCreate reaches the root, as any scene's component may.
struct RootReader : Engine::Component {
    Main* seen = nullptr;
    bool dataLoaded = false;
    void OnCreate() override {
        seen = &Main::Instance();
        // Read inside the hook, so it records whether the data was there at that moment and not
        // some frames later.
        dataLoaded = seen->Data().General().Levels() != nullptr;
    }
};

}  // namespace

TEST_F(RootStartUp, RunsItsStepsInOrderForANewPlayer) {
    WriteSettingsFile(R"({"Sound": true, "Music": true, "Language": "Rus"})");
    // A deployment without keys, so that back-end 1 says when it starts.
    TestSupport::ScopedEnv noAppId{Orvik::Global::Analytics::StatsAnalytic::ENV_APP_ID, std::nullopt};
    TestSupport::ScopedEnv noSecret{Orvik::Global::Analytics::StatsAnalytic::ENV_SECRET_KEY, std::nullopt};
    logWatch.Expect("[Analytics] statistics service keys are not set");
    StartUpProbe probe(OutboxFile(Orvik::Global::Social::SocialSdk::OUTBOX_FILE));
    Main& root = Main::Instance();

    // 1. The social start-up, then the player data: settings, then general data.
    const auto* settings = probe.At(SaveFile("SET").string());
    const auto* general = probe.At(SaveFile("DAT").string());
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(settings->socialStarted);
    EXPECT_LT(probe.IndexOf(SaveFile("SET").string()), probe.IndexOf(SaveFile("DAT").string()));
    // 2. Analytics only once the settings say the player consents: back-end 1
    // starts (and, without keys, says so) right after the data is loaded.
    const auto* analytics = probe.At("[Analytics] statistics service keys are not set");
    ASSERT_NE(analytics, nullptr);
    EXPECT_GT(probe.IndexOf("[Analytics]"), probe.IndexOf(SaveFile("DAT").string()));
    EXPECT_FALSE(analytics->localizationUp);
    // 3. Localization only after the data, which it takes its language from.
    EXPECT_FALSE(general->localizationUp);

    const auto stats = TestSupport::ReadRecords(OutboxFile(Orvik::Global::Analytics::StatsClient::OUTBOX_FILE));
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(stats.front()["call"], "start");
    const auto social = TestSupport::ReadRecords(OutboxFile(Orvik::Global::Social::SocialSdk::OUTBOX_FILE));
    ASSERT_FALSE(social.empty());
    EXPECT_EQ(social.front()["call"], "start");

    // The level progression is built over the loaded results and opened the first level.
    ASSERT_NE(root.Data().General().Levels(), nullptr);
    EXPECT_EQ(&root.LevelsManager().Data(), root.Data().General().Levels());
    EXPECT_EQ(TestSupport::Shape(root.LevelsManager().Data()), std::vector<std::size_t>{1});
    EXPECT_EQ(root.LevelsManager().StarsCollected(), 0);
    // The localization service came up in the player's language, not the system's.
    ASSERT_TRUE(Localizator::Exists());
    EXPECT_EQ(Localizator::Instance().Language(), Languages::Rus);
    // The experiment as configured: identity 0, the B variant.
    EXPECT_EQ(root.TimerTest().Identity(), 0);
    EXPECT_FALSE(root.Analytic().IgnoreEvents());

    // Loading alone writes no save file.
    EXPECT_FALSE(fs::exists(SaveFile("DAT")));
}

// What the program allows the run (--no-analytics) reaches the root's
// analytics through its runtime's services, before and after the consent.
TEST_F(RootStartUp, ARunThatForbidsAnalyticsKeepsThemOffWhateverTheConsent) {
    runtime.Services().Emplace<Orvik::Global::Analytics::RunPermissions>(
        Orvik::Global::Analytics::RunPermissions{.analyticsForbidden = true});
    Main& root = Main::Instance();
    EXPECT_TRUE(root.Analytic().IgnoreEvents());
    root.SetAnalyticsConsent(true);
    EXPECT_TRUE(root.Analytic().IgnoreEvents());
    EXPECT_TRUE(root.Analytic().Analytics().empty());
    EXPECT_FALSE(fs::exists(OutboxFile(Orvik::Global::Analytics::StatsClient::OUTBOX_FILE)));
}

TEST_F(RootStartUp, AReturningPlayersProgressIsWhatTheLevelProgressionSees) {
    {
        // Saved through a separate manager before the root exists, so the root finds the file as
        // it would after an earlier session.
        GeneralData general = Orvik::Global::GameData::DefaultGeneral();
        general.SetLevels(TestSupport::Results({{{3, 4}, {1, 9}}}));
        DataManager().SaveGeneral(general);
    }
    Main& root = Main::Instance();
    EXPECT_EQ(TestSupport::Shape(root.LevelsManager().Data()), std::vector<std::size_t>{2});
    // The two saved levels have 3 and 1 stars, which gives 4.
    EXPECT_EQ(root.LevelsManager().StarsCollected(), 4);
}

TEST_F(RootStartUp, InstanceGivesOneRootFromPlainCode) {
    Main& first = Main::Instance();
    Main& second = Main::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(Main::Exists());
    EXPECT_EQ(RootsNamedMain(), 1u);
    // Runs some frames so that a root created late or removed late would change the count.
    headless.RunFrames(2);
    EXPECT_EQ(&Main::Instance(), &first);
    EXPECT_EQ(RootsNamedMain(), 1u);
    // One start-up: the social SDK was started once.
    EXPECT_EQ(SocialStarts(), 1u);
}

TEST_F(RootStartUp, AFirstAccessFromAComponentHookCreatesTheRoot) {
    RootReader* reader = nullptr;
    // The builder only adds the component, and the component's OnCreate is what reaches the root.
    // Calling Main::Instance() in the builder itself is refused, as the next test shows.
    Engine::Scenes::Register("Probe", [&reader](Engine::Scene& scene) {
        reader = &scene.CreateEntity("Reader").Add<RootReader>();
    });
    Engine::Scenes::Load("Probe");
    RunUntilScene("Probe");
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(Main::Exists());
    EXPECT_EQ(reader->seen, &Main::Instance());
    EXPECT_TRUE(reader->dataLoaded) << "the root's start-up had run when Instance() returned";
    EXPECT_EQ(RootsNamedMain(), 1u);
}

TEST_F(RootStartUp, ABuilderThatReachesTheRootFailsWithoutMakingOne) {
    logWatch.Expect("The application root was reached while a tree is being built");
    Engine::LogCapture log;
    Engine::Scenes::Register("Eager", [](Engine::Scene& scene) {
        scene.CreateEntity("Early");
        Main::Instance();
    });
    Engine::Scenes::Load("Eager");
    headless.RunFrames(2);
    EXPECT_TRUE(log.Contains("[Scenes] Building scene \"Eager\" failed: [Main] The application root was reached"));
    EXPECT_NE(Engine::Scenes::ActiveName(), "Eager");
    EXPECT_FALSE(Main::Exists());
    EXPECT_EQ(RootsNamedMain(), 0u);
    // Plain code still gets a root afterwards.
    EXPECT_NO_THROW(Main::Instance());
}

TEST_F(RootStartUp, ASecondCopyOfTheTemplateRemovesItselfAndStartsNothing) {
    Main& root = Main::Instance();
    logWatch.Expect("[Main] A second application root was created");
    Engine::LogCapture log;
    Engine::Entity& copy = Engine::Spawn(Main::TEMPLATE_NAME);
    const auto copyLifetime = copy.Lifetime();
    headless.RunFrames(1);
    EXPECT_TRUE(copyLifetime.expired());
    EXPECT_TRUE(log.Contains("[Main] A second application root was created; it is removed"));
    EXPECT_EQ(&Main::Instance(), &root);
    EXPECT_EQ(RootsNamedMain(), 1u);
    EXPECT_EQ(SocialStarts(), 1u);
}

TEST_F(RootStartUp, AFailedStartUpHandsOutNoRoot) {
    fs::remove(AssetRoot() / "Configs" / "LevelsStorage.json");
    logWatch.Expect("OnCreate of \"Main\" threw");
    Engine::LogCapture log;
    EXPECT_THROW(Main::Instance(), std::logic_error);
    EXPECT_FALSE(Main::Exists());
    EXPECT_TRUE(log.Contains("OnCreate of \"Main\" threw"));
    headless.RunFrames(1);
    EXPECT_EQ(RootsNamedMain(), 0u);
}

TEST_F(RootStartUp, TheRootSurvivesSceneChanges) {
    Engine::Scenes::Register("First", [](Engine::Scene& scene) { scene.CreateEntity("Thing"); });
    Engine::Scenes::Register("Second", [](Engine::Scene& scene) { scene.CreateEntity("Thing"); });
    Engine::Scenes::Load("First");
    RunUntilScene("First");
    Main& root = Main::Instance();
    const auto lifetime = root.GetEntity().Lifetime();
    Orvik::Global::GameData* data = &root.Data();

    Engine::Scenes::Load("Second");
    RunUntilScene("Second");
    // An ASSERT, because the checks below use the root reference, which would dangle if the entity
    // had been destroyed.
    ASSERT_FALSE(lifetime.expired());
    EXPECT_EQ(&Main::Instance(), &root);
    EXPECT_EQ(&Main::Instance().Data(), data);
    // Loading replaces the active scene and leaves the persistent one alone, which is what keeps
    // the root alive.
    EXPECT_EQ(&root.GetEntity().GetScene(), &Engine::Scenes::Persistent());
}

TEST_F(RootStartUp, TheLanguageGoesIntoTheSettingsInMemoryOnly) {
    WriteSettingsFile(R"({"Sound": true, "Music": true, "Language": "Rus"})");
    // The file's content is kept for comparison, so a write on the language switch would be
    // noticed if it changed anything.
    const auto before = Engine::Files::ReadAll(SaveFile("SET"));
    Main& root = Main::Instance();
    Localizator::Instance().SetLanguage(Languages::En);
    EXPECT_EQ(root.Data().Settings().Language(), Languages::En);
    EXPECT_EQ(Engine::Files::ReadAll(SaveFile("SET")), before);
    root.SaveSettings();
    // A manager of its own reads from the disk, so the check cannot be satisfied by the root's
    // copy in memory.
    DataManager manager;
    auto saved = manager.LoadSettings();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Language(), Languages::En);
}

TEST_F(RootStartUp, GoingToTheBackgroundOrQuittingSavesTheSettings) {
    // On the desktop the window's backend raises the background for a lost
    // focus or a minimised window, and quitting for a closed window, SIGTERM
    // and SIGINT.
    const struct {
        const char* name;
        void (Engine::Headless::HeadlessPlatform::*announce)();
    } cases[] = {{"background", &Engine::Headless::HeadlessPlatform::SendToBackground},
                 {"quitting", &Engine::Headless::HeadlessPlatform::CloseApplication}};
    Main& root = Main::Instance();
    bool music = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        music = !music;
        root.Data().Settings().SetMusic(music);
        (headless.*c.announce)();
        auto saved = DataManager().LoadSettings();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->Music(), music);
    }
}

TEST_F(RootStartUp, ATextAskingBeforeTheRootExistsStillGetsThePlayersLanguage) {
    WriteSettingsFile(R"({"Sound": true, "Music": true, "Language": "Rus"})");
    // This access sets off a chain: creating the service asks for a language, that creates the
    // root, and the root loads the settings and subscribes before Russian is returned.
    Localizator& localizator = Localizator::Instance();
    EXPECT_EQ(localizator.Language(), Languages::Rus);
    ASSERT_TRUE(Main::Exists());
    // The root subscribed during its start-up, which this first access set off.
    localizator.SetLanguage(Languages::En);
    EXPECT_EQ(Main::Instance().Data().Settings().Language(), Languages::En);
}

TEST_F(RootStartUp, AWinRecordedThroughTheRootIsSaved) {
    Main& root = Main::Instance();
    auto& levels = root.LevelsManager();
    // Only prepares the win for the first level. Results and the save file are read after Execute
    // has applied it.
    auto win = root.LevelComplete(levels.GetLevel(LevelCoordination(0, 0)), 4);
    win.Execute();
    EXPECT_EQ(win.StarsErned(), 3);
    auto saved = DataManager().LoadGeneral();
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(saved->Levels(), nullptr);
    // A new player has one level, so two show that the win opened the next one and that this was
    // saved together with the stars.
    EXPECT_EQ(TestSupport::Shape(*saved->Levels()), (std::vector<std::size_t>{2}));
    EXPECT_EQ(saved->Levels()->Locations()[0].Levels()[0].Stars(), 3);
}

TEST_F(RootStartUp, ClearingDeletesTheProgressFileAndForgetsItInMemory) {
    Main& root = Main::Instance();
    auto& levels = root.LevelsManager();
    root.LevelComplete(levels.GetLevel(LevelCoordination(0, 0)), 4).Execute();
    levels.SetSelectedLevel(levels.GetLevel(LevelCoordination(0, 1)));
    root.SaveSettings();
    ASSERT_TRUE(fs::exists(SaveFile("DAT")));
    ASSERT_EQ(TestSupport::Shape(levels.Data()), std::vector<std::size_t>{2});
    const GeneralData* const general = &root.Data().General();

    root.ClearData();
    EXPECT_FALSE(fs::exists(SaveFile("DAT")));
    EXPECT_TRUE(fs::exists(SaveFile("SET")));
    // A new player's progress, in the same records the services hold.
    EXPECT_EQ(&root.Data().General(), general);
    EXPECT_EQ(&levels.Data(), root.Data().General().Levels());
    EXPECT_EQ(TestSupport::Shape(levels.Data()), std::vector<std::size_t>{1});
    EXPECT_EQ(levels.Data().Locations()[0].Levels()[0].Stars(), 0);
    EXPECT_EQ(levels.StarsCollected(), 0);
    EXPECT_EQ(levels.SelectedLevel().levelData, nullptr);
}

// Each runtime has its own root: ending the runtime ends the root and the next
// runtime starts a new one from scratch.
TEST(RootLifetime, EndsWithTheRuntimeAndStartsAfreshInTheNext) {
    TestSupport::ScopedEnv noAppId{Orvik::Global::Analytics::StatsAnalytic::ENV_APP_ID, std::nullopt};
    TestSupport::ScopedEnv noSecret{Orvik::Global::Analytics::StatsAnalytic::ENV_SECRET_KEY, std::nullopt};
    const fs::path assets = fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    const fs::path catalogue = fs::path(__FILE__).parent_path() / "fixtures" / "progression";
    TestSupport::TempFolder folder;
    fs::copy(catalogue, folder.Path() / "assets", fs::copy_options::recursive);
    for (const char* config : {"LocaleConfig.json", "TilesConfig.json"})
        fs::copy_file(assets / "Configs" / config, folder.Path() / "assets" / "Configs" / config);

    for (int run = 0; run < 2; ++run) {
        Engine::Runtime runtime{{.assetRoot = folder.Path() / "assets", .dataFolder = folder.Path() / "data"}};
        Orvik::Scenes::GameContent::Register();
        EXPECT_FALSE(Main::Exists()) << "run " << run;
        Main& root = Main::Instance();
        EXPECT_EQ(TestSupport::Shape(root.LevelsManager().Data()), std::vector<std::size_t>{1}) << "run " << run;
        // The running root holds its data folder; the runtime before gave it up.
        EXPECT_TRUE(root.SavingDisabledReason().empty()) << "run " << run;
        EXPECT_TRUE(Engine::Files::FolderLock(folder.Path() / "data").HeldElsewhere()) << "run " << run;
    }
    EXPECT_FALSE(Main::Exists());
    EXPECT_TRUE(Engine::Files::FolderLock(folder.Path() / "data").Held());
}

TEST_F(RootStartUp, TheTemplatePlacedInASceneBecomesTheRootAndOutlivesTheScene) {
    Engine::Scenes::Register("WithRoot", [](Engine::Scene& scene) {
        scene.CreateEntity("Thing");
        // Spawning the template in a builder is accepted, unlike calling Main::Instance() there:
        // the copy becomes the root once the scene is up.
        Engine::Spawn(Main::TEMPLATE_NAME);
    });
    Engine::Scenes::Register("After", [](Engine::Scene& scene) { scene.CreateEntity("Thing"); });
    Engine::Scenes::Load("WithRoot");
    RunUntilScene("WithRoot");
    ASSERT_TRUE(Main::Exists());
    Main& root = Main::Instance();
    // The root has moved out of the scene that built it, so replacing that scene below does not
    // destroy it.
    EXPECT_EQ(&root.GetEntity().GetScene(), &Engine::Scenes::Persistent());
    const auto lifetime = root.GetEntity().Lifetime();

    Engine::Scenes::Load("After");
    RunUntilScene("After");
    EXPECT_FALSE(lifetime.expired());
    EXPECT_EQ(&Main::Instance(), &root);
    EXPECT_EQ(SocialStarts(), 1u);
}

// A second copy of the game on the same data folder finds the first one's
// lock: it says so, plays on what it loaded, and neither saves nor clears
// nor moves the first copy's files.
TEST_F(RootStartUp, ASecondCopyOnTheSameDataFolderPlaysWithoutSaving) {
    ASSERT_TRUE(Engine::Files::WriteAtomically(SaveFile("DAT"), "not a progress file at all, digest or not"));
    WriteSettingsFile(R"({"Sound": true, "Music": true, "Language": "Rus"})");
    ASSERT_TRUE(Engine::Files::WriteAtomically(SaveFile("DAT").string() + ".q1W2e3.tmp", "the first copy's save under way"));
    const Engine::Files::FolderLock firstCopy(DataFolder());
    ASSERT_TRUE(firstCopy.Held());
    const std::string progress = Engine::Files::ReadAll(SaveFile("DAT")).value_or("");
    const std::string settings = Engine::Files::ReadAll(SaveFile("SET")).value_or("");

    for (const char* line : {"another copy of the game is using", "Saving is disabled", "Progress cannot be saved"}) logWatch.Expect(line);
    Engine::LogCapture log;
    Main& root = Main::Instance();
    EXPECT_EQ(root.SavingDisabledReason(), "another copy of the game is using " + DataFolder().string());
    EXPECT_TRUE(log.Contains("[Main] Saving is disabled"));
    EXPECT_EQ(root.Data().Settings().Language(), Languages::Rus) << "it still plays on what it loaded";
    root.Data().Settings().SetMusic(false);
    root.SaveSettings();
    root.SaveGeneral();
    root.ClearData();
    EXPECT_EQ(Engine::Files::ReadAll(SaveFile("DAT")).value_or(""), progress) << "not kept aside, not replaced";
    EXPECT_EQ(Engine::Files::ReadAll(SaveFile("SET")).value_or(""), settings);
    EXPECT_FALSE(fs::exists(SaveFile("DAT").string() + ".bad"));
    EXPECT_TRUE(fs::exists(SaveFile("DAT").string() + ".q1W2e3.tmp")) << "the other copy's save under way stays";
    // The player is told as for any save that fails, from the start.
    Engine::Entity* canvas = root.GetEntity().FindChild("NoticeCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->FindChild(Orvik::Scenes::MainTemplate::SAVE_NOTICE_NAME)->ActiveInHierarchy());
}

namespace {

// The notice is on the root's own tree: it outlasts every scene.
Engine::Entity* SaveNotice(Main& root) {
    Engine::Entity* canvas = root.GetEntity().FindChild("NoticeCanvas");
    return canvas ? canvas->FindChild(Orvik::Scenes::MainTemplate::SAVE_NOTICE_NAME) : nullptr;
}

std::size_t Count(const Engine::LogCapture& log, std::string_view fragment) {
    std::size_t count = 0;
    for (const std::string& line : log.Texts()) count += line.find(fragment) != std::string::npos;
    return count;
}

// With the save folder blocked (the way in), a save fails: the player is told
// once, on screen, and the game goes on.
void ExpectToldOnce(Engine::Headless::HeadlessPlatform& backend, TestSupport::LogWatch& logWatch) {
    for (const char* line : {"An error occured while saving", "Progress cannot be saved"}) logWatch.Expect(line);
    Engine::LogCapture log;
    Main& root = Main::Instance();
    Engine::Entity* notice = SaveNotice(root);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->ActiveInHierarchy()) << "nothing failed yet";

    root.SaveSettings();
    EXPECT_TRUE(root.SavesFailing());
    EXPECT_TRUE(notice->ActiveInHierarchy());
    const Engine::Text* text = notice->FindChild("Text")->Get<Engine::Text>();
    EXPECT_NE(text->text.find("cannot be saved"), std::string::npos) << text->text;
    // It takes no taps: the game under it goes on as before.
    for (const Engine::Image* image : notice->FindAllBelow<Engine::Image>()) EXPECT_FALSE(image->raycastTarget);

    // Real seconds, so it also goes while a menu holds the game still.
    Engine::Time::SetScale(0.0f);
    backend.RunFrames(7 * 60);
    EXPECT_FALSE(notice->ActiveInHierarchy());
    root.SaveSettings();
    root.SaveGeneral();
    backend.RunFrames(1);
    EXPECT_FALSE(notice->ActiveInHierarchy()) << "told once a run";
    EXPECT_EQ(Count(log, "Progress cannot be saved"), 1u);
}

TEST_F(RootStartUp, AFileWhereTheSaveFolderGoesIsToldOnce) {
    ASSERT_TRUE(Engine::Files::WriteAtomically(DataFolder() / "Data", "not a folder"));
    ExpectToldOnce(headless, logWatch);
}

TEST_F(RootStartUp, AFolderWhereTheSettingsFileGoesIsToldOnce) {
    fs::create_directories(SaveFile("SET") / "inside");
    ExpectToldOnce(headless, logWatch);
}

}  // namespace

// Saves cut short by a crash leave their temporary files; the copy of the
// game that owns the folder clears them at start, and nothing else.
TEST_F(RootStartUp, TheRootClearsWhatInterruptedSavesLeft) {
    const std::vector<std::string> leftovers = {"DAT.save.a1B2c3.tmp", "SET.save.Zz0099.tmp"};
    const std::vector<std::string> kept = {"notes.tmp", "DAT.save.bad", "x.save.tmp"};
    for (const auto& name : leftovers) ASSERT_TRUE(Engine::Files::WriteAtomically(SaveFile("DAT").parent_path() / name, "half"));
    for (const auto& name : kept) ASSERT_TRUE(Engine::Files::WriteAtomically(SaveFile("DAT").parent_path() / name, "mine"));
    Main::Instance();
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(SaveFile("DAT").parent_path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(SaveFile("DAT").parent_path() / name)) << name;
}
