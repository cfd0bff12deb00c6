#pragma once
// The application root: the one object that lives for the whole run and owns
// the game's services (player data, level progression, analytics, the timer
// experiment, the social start-up, the audio manager and scene switching).
//
// It is a component on the template "Main". Of() spawns that template on
// first access, or the template is placed in a scene; either way the root's
// start-up runs when the component is created, and the root moves into the
// persistent scene, which no scene change destroys. It goes when the runtime
// ends, and the next runtime starts from nothing again: the root lends itself
// to the runtime's services while it lives, and Of() finds it there. The
// game's components ask their own runtime's services (Main::Of(Services())).

#include <cstdint>
#include <memory>
#include <string>

#include "Global/SceneTransfer.h"
#include "Localization/Languages.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class ServiceContext;
}
namespace Engine::Files {
class FolderLock;
}
namespace Orvik::Global::Analytics {
class AnalyticManager;
}
namespace Orvik::Transactions {
class LevelCompleteTransaction;
}

namespace Orvik::Global {

class ABTest;
class AudioManager;
class DataManager;
class GameData;
class LevelsManager;
class SocialManager;
struct CombinedLevelData;

class Main : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "Main";

    Main();
    ~Main() override;

    // The root among `services` (those of the runtime that is current),
    // created with its whole start-up on first access. Works from plain code
    // and from any component hook. A builder (of a template or a scene) must
    // not reach it: the root's hooks could not run before the builder's tree
    // goes live, so that throws std::logic_error, as does a root whose
    // start-up failed (the failure itself is in the log).
    static Main& Of(Engine::ServiceContext& services);
    // The same for the current runtime, for code that has no owner to ask
    // (tests reaching into the game they play).
    static Main& Instance();
    // Whether a root exists among `services`, without creating one.
    static bool Exists(const Engine::ServiceContext& services);
    // The same for the current runtime; false without one.
    static bool Exists();
    // Points the localization service of `services` at the root, so that it
    // starts in the player's language. The game's set-up installs this before
    // anything can reach the service; the start-up installs it again in case
    // the template is spawned on its own. (The root lends its audio manager
    // to the runtime's services as the sound player while it lives.)
    static void InstallSources(Engine::ServiceContext& services);

    // Template data.
    SceneTransfer sceneTransfer;
    AudioManager* audioManager = nullptr;  // on the root's own tree
    bool ignoreEvents = false;             // true switches all analytics off

    SceneTransfer& Transfer() { return sceneTransfer; }
    AudioManager& Audio() const { return *audioManager; }
    GameData& Data() const { return *data_; }
    Global::LevelsManager& LevelsManager() const { return *levelsManager_; }
    Analytics::AnalyticManager& Analytic() const { return *analytic_; }
    SocialManager& Social() const { return *social_; }
    ABTest& TimerTest() const { return *timerTest_; }

    // Why this copy of the game does not save (another copy holds the data
    // folder); empty while saving works. Set at start-up, never changes.
    const std::string& SavingDisabledReason() const;

    void SaveSettings();
    void SaveGeneral();
    // Saves cannot be written (see DataManager::ReportSavesFailing): the
    // event comes once, the first time; the state stays for the run.
    Engine::OwnedEvent<DataManager>& OnSavesFailing() const;
    bool SavesFailing() const;
    // Deletes the general-data file and forgets the progress in memory too,
    // so the level map shows a new player's progress at once.
    void ClearData();
    // The settings' analytics switch: into the in-memory settings (the next
    // settings save writes it) and to the analytics at once.
    void SetAnalyticsConsent(bool consent);
    // The language goes into the in-memory settings; the next settings save writes it.
    void LanguageChanged(Localization::Languages language);

    // The completion rules for a won level, wired to this root's level
    // progression, analytics and general-data save; the caller executes it.
    Transactions::LevelCompleteTransaction LevelComplete(const CombinedLevelData& level,
                                                         std::int32_t turnsCount);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartUp();
    // Loads both records once, at start-up: the progression and the audio
    // manager keep references into them from then on.
    void LoadData();
    // Takes the data folder's lock; without it (another copy holds it) the
    // saves are disabled for this run.
    void TakeDataFolder();

    // Declared in start-up order, so they go in reverse: nothing outlives
    // what it was built over.
    std::unique_ptr<Analytics::AnalyticManager> analytic_;
    std::unique_ptr<ABTest> timerTest_;
    std::unique_ptr<SocialManager> social_;
    // Held for the whole run: two copies of the game saving into one folder
    // would each replace the other's progress with their own.
    std::unique_ptr<Engine::Files::FolderLock> dataLock_;
    std::unique_ptr<DataManager> dataManager_;
    std::unique_ptr<GameData> data_;
    std::unique_ptr<Global::LevelsManager> levelsManager_;
    Engine::Subscription languageSubscription_;
    Engine::Subscription backgroundSubscription_;
    Engine::Subscription quittingSubscription_;
};

}  // namespace Orvik::Global
