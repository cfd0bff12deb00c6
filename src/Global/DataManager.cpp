/*
 * Moves the two player records between memory and their files. A load that yields nothing travels
 * as null until GameData puts defaults in its place, and migration then runs over the pair. A
 * failed save is returned to the caller and also passes through one latch, which raises the event
 * a single time.
 */
#include "Global/DataManager.h"

#include "engine/Log.h"

namespace Orvik::Global {

DataManager::DataManager(bool debugMode) : storage_(DATA_FOLDER_NAME), debugMode_(debugMode) {}

GameData DataManager::LoadFullData() {
    auto settings = LoadSettings();
    auto general = LoadGeneral();
    // Null records become defaults here, so the migration below can dereference both.
    GameData data(std::move(settings), std::move(general));
    migration_.Migrate(data);
    return data;
}

std::unique_ptr<SettingsData> DataManager::LoadSettings() { return storage_.Load<SettingsData>(SETTINGS_FILE_NAME); }

std::unique_ptr<GeneralData> DataManager::LoadGeneral() {
    if (debugMode_) return storage_.Load<GeneralData>(GENERAL_TEST_FILE_NAME);
    return storage_.LoadBinaryWithHash<GeneralData>(GENERAL_FILE_NAME);
}

bool DataManager::SaveSettings(const SettingsData& data) {
    const bool saved = storage_.Save(&data, SETTINGS_FILE_NAME);
    if (!saved) ReportSavesFailing();
    return saved;
}

bool DataManager::SaveGeneral(const GeneralData& data) {
    const bool saved = debugMode_ ? storage_.Save(&data, GENERAL_TEST_FILE_NAME)
                                  : storage_.SaveBinaryWithHash(&data, GENERAL_FILE_NAME);
    if (!saved) ReportSavesFailing();
    return saved;
}

void DataManager::ReportSavesFailing() {
    if (savesFailing_) return;
    // Set before the event is raised, so a handler that saves and fails again returns above
    // instead of raising it twice.
    savesFailing_ = true;
    Engine::Log::Warning("[DataManager] Progress cannot be saved; the game goes on without saving");
    OnSavesFailing.Raise();
}

// Both modes delete the hashed file: clearing is about the real progress.
void DataManager::ClearGeneralData() { storage_.ClearData(GENERAL_FILE_NAME); }

}  // namespace Orvik::Global
