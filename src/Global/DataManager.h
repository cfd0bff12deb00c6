#pragma once
// Which player record goes to which file in which form: the settings as JSON
// in "SET", the general data hashed in "DAT" (or as JSON in "DEBUG_DAT" in a
// developer's debug build), all under <data folder>/Data/. Loads both once at
// start, fills in defaults for whatever is missing and migrates.

#include <memory>

#include "Global/DataMigration.h"
#include "Global/GameData.h"
#include "Utils/Storage/StorageUtil.h"
#include "engine/Event.h"

namespace Orvik::Global {

class DataManager {
public:
    static constexpr const char* SETTINGS_FILE_NAME = "SET";
    static constexpr const char* GENERAL_FILE_NAME = "DAT";
    static constexpr const char* GENERAL_TEST_FILE_NAME = "DEBUG_DAT";
    static constexpr const char* DATA_FOLDER_NAME = "Data";

    // `debugMode` keeps the general data as readable JSON for a developer
    // looking at progress by hand; the game never turns it on.
    explicit DataManager(bool debugMode = false);

    Utils::Storage::StorageUtil& Storage() { return storage_; }
    bool DebugMode() const { return debugMode_; }

    // Both records (defaults for what could not be loaded), migrated. Writes nothing.
    GameData LoadFullData();
    // Nothing when missing or unreadable.
    std::unique_ptr<SettingsData> LoadSettings();
    // Nothing when missing, unreadable or changed outside the game.
    std::unique_ptr<GeneralData> LoadGeneral();

    // Each tells whether the record reached the disk; one that did not is
    // reported (ReportSavesFailing).
    bool SaveSettings(const SettingsData& data);
    bool SaveGeneral(const GeneralData& data);
    // Deletes the hashed general-data file; the data in memory stays as it is,
    // so the cleared state takes effect at the next start.
    void ClearGeneralData();

    // The one way the player learns that progress is not being kept: the
    // first report raises OnSavesFailing, later ones only log. A save that
    // failed reports itself; whatever refuses saves before any is tried
    // (another copy of the game holds the data folder) reports at once, and
    // whoever subscribes later asks SavesFailing().
    void ReportSavesFailing();
    // Also while the storage's writes are disabled, reported or not yet.
    bool SavesFailing() const { return savesFailing_ || !storage_.WritesDisabled().empty(); }
    Engine::OwnedEvent<DataManager> OnSavesFailing;

private:
    Utils::Storage::StorageUtil storage_;
    const DataMigration migration_;
    const bool debugMode_;
    bool savesFailing_ = false;
};

}  // namespace Orvik::Global
