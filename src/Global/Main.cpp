#include "Global/Main.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Global/ABTest.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/Analytics/EventIds.h"
#include "Global/Analytics/RunPermissions.h"
#include "Global/AudioManager.h"
#include "Global/DataManager.h"
#include "Global/DisplaySettings.h"
#include "Global/GameData.h"
#include "Global/ISoundPlayer.h"
#include "Global/LevelsManager.h"
#include "Global/SocialManager.h"
#include "Localization/Localizator.h"
#include "Transactions/LevelCompleteTransaction.h"
#include "engine/App.h"
#include "engine/Entity.h"
#include "engine/Files.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Templates.h"

namespace Orvik::Global {

Main::Main() = default;
Main::~Main() = default;

Main& Main::Of(Engine::ServiceContext& services) {
    if (Main* root = services.Find<Main>()) return *root;
    // There is one runtime at a time: the one whose services these are.
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (runtime.Components().Building())
        throw std::logic_error(
            "[Main] The application root was reached while a tree is being built; reach it from OnCreate or later");
    // Straight into the persistent scene: the root never belongs to a scene
    // that is about to end.
    Engine::Spawn(TEMPLATE_NAME, runtime.Scenes().Persistent());
    Main* root = services.Find<Main>();
    if (!root) throw std::logic_error("[Main] The application root did not start");
    return *root;
}

Main& Main::Instance() { return Of(Engine::Runtime::Current().Services()); }

bool Main::Exists(const Engine::ServiceContext& services) { return services.Find<Main>() != nullptr; }

bool Main::Exists() { return Engine::Runtime::Exists() && Exists(Engine::Runtime::Current().Services()); }

void Main::InstallSources(Engine::ServiceContext& services) {
    Localization::Localizator::SetLanguageSource(services,
                                                 [&services] { return Of(services).Data().Settings().Language(); });
}

void Main::OnCreate() {
    if (Main* root = Services().Find<Main>(); root && root != this) {
        // A second copy of the template (say, one placed in a scene that is
        // loaded again) must not start a second set of services.
        Engine::Log::Warning("[Main] A second application root was created; it is removed");
        GetEntity().Destroy();
        return;
    }
    // The root among the runtime's services while it lives.
    Services().Lend(*this);
    Engine::Scenes::KeepAcrossScenes(GetEntity());
    try {
        StartUp();
    } catch (...) {
        // Half a root would hand out services that were never made.
        Services().Withdraw(this);
        Services().Withdraw<ISoundPlayer>(audioManager);
        languageSubscription_.Reset();
        backgroundSubscription_.Reset();
        quittingSubscription_.Reset();
        GetEntity().Destroy();
        throw;
    }
}

void Main::StartUp() {
    // Template data, but every sound of the game depends on it: say so at once.
    if (!audioManager) throw std::logic_error("[Main] The root's template gives it no audio manager");
    // Off until the settings say whether the player consents: nothing is
    // recorded before that is known.
    const Analytics::RunPermissions* permissions = Services().Find<Analytics::RunPermissions>();
    const Analytics::RunPermissions run = permissions ? *permissions : Analytics::RunPermissions{};
    analytic_ = std::make_unique<Analytics::AnalyticManager>(true, run);
    timerTest_ = std::make_unique<ABTest>(*analytic_);
    social_ = std::make_unique<SocialManager>();
    dataManager_ = std::make_unique<DataManager>();
    TakeDataFolder();
    LoadData();
    // Only the copy that holds the data folder sends its outboxes: two
    // uploaders trimming one file would each undo the other's work.
    if (run.uploads && dataLock_ && dataLock_->Held()) analytic_->EnableUploads();
    analytic_->SetConsent(!ignoreEvents && data_->Settings().Analytics());
    levelsManager_ = std::make_unique<Global::LevelsManager>(data_->General(), *analytic_);
    InstallSources(Services());
    languageSubscription_ = Localization::Localizator::Of(Services()).OnLanguageChanged.SubscribeScoped(
        [this](Localization::Languages language) { LanguageChanged(language); });
    audioManager->Init(data_->Settings());
    // The board, its contents and the voyage find their sound player among
    // the runtime's services, for as long as the root lives.
    Services().Lend<ISoundPlayer>(*audioManager);
    DisplaySettings::Apply(data_->Settings());
    // A phone may kill an app in the background without another word: what the
    // player switched in the menus must be on disk before that.
    // The same on the desktop when the window loses the focus, and when the
    // window is closed or the program is told to end (SIGTERM, SIGINT).
    backgroundSubscription_ = Engine::App::ToBackground().SubscribeScoped([this] { SaveSettings(); });
    quittingSubscription_ = Engine::App::Quitting().SubscribeScoped([this] { SaveSettings(); });
}

void Main::OnDestroy() {
    Services().Withdraw(this);
    Services().Withdraw<ISoundPlayer>(audioManager);
}

void Main::TakeDataFolder() {
    if (Engine::App::DataFolder().empty()) {
        dataManager_->Storage().DisableWrites("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
        Engine::Log::Warning("[Main] Saving is disabled: there is no data folder to save in");
        return;
    }
    dataLock_ = std::make_unique<Engine::Files::FolderLock>(Engine::App::DataFolder());
    if (dataLock_->Held()) {
        // Alone on the folder: what a save cut short by a crash left is ours to clear.
        dataManager_->Storage().RemoveLeftovers();
        return;
    }
    // Without the lock, saves go on as before (they fail on their own if the
    // folder cannot be written); only another copy's lock stops them.
    Engine::Log::Warning("[Main] " + dataLock_->Problem());
    if (!dataLock_->HeldElsewhere()) return;
    dataManager_->Storage().DisableWrites(dataLock_->Problem());
    Engine::Log::Warning("[Main] Saving is disabled: this copy of the game plays without saving");
}

const std::string& Main::SavingDisabledReason() const { return dataManager_->Storage().WritesDisabled(); }

void Main::LoadData() { data_ = std::make_unique<GameData>(dataManager_->LoadFullData()); }

void Main::SaveSettings() { dataManager_->SaveSettings(data_->Settings()); }

void Main::SaveGeneral() { dataManager_->SaveGeneral(data_->General()); }

Engine::OwnedEvent<DataManager>& Main::OnSavesFailing() const { return dataManager_->OnSavesFailing; }

bool Main::SavesFailing() const { return dataManager_->SavesFailing(); }

void Main::ClearData() {
    dataManager_->ClearGeneralData();
    levelsManager_->ClearProgress();
    // A player who clears the data starts as a new installation: the next
    // record draws a new installation id.
    std::error_code ec;
    std::filesystem::remove(Analytics::EventIds::InstallFile(), ec);
}

void Main::SetAnalyticsConsent(bool consent) {
    data_->Settings().SetAnalytics(consent);
    analytic_->SetConsent(!ignoreEvents && consent);
}

void Main::LanguageChanged(Localization::Languages language) { data_->Settings().SetLanguage(language); }

Transactions::LevelCompleteTransaction Main::LevelComplete(const CombinedLevelData& level,
                                                           std::int32_t turnsCount) {
    return Transactions::LevelCompleteTransaction(*levelsManager_, *analytic_, [this] { SaveGeneral(); }, level,
                                                  turnsCount);
}

}  // namespace Orvik::Global
