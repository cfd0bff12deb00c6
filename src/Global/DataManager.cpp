/*
 * Routes the settings and the general data to their own files through one storage object. A full
 * load reads both records, lets GameData put defaults in place of a null one and only then
 * migrates, so each migration step finds two records to work on.
 */
#include "Global/DataManager.h"

namespace Orvik::Global {

DataManager::DataManager(bool debugMode) : storage_(DATA_FOLDER_NAME), debugMode_(debugMode) {}

GameData DataManager::LoadFullData() {
    auto settings = LoadSettings();
    auto general = LoadGeneral();
    GameData data(std::move(settings), std::move(general));
    migration_.Migrate(data);
    return data;
}

std::unique_ptr<SettingsData> DataManager::LoadSettings() { return storage_.Load<SettingsData>(SETTINGS_FILE_NAME); }

std::unique_ptr<GeneralData> DataManager::LoadGeneral() {
    // SaveGeneral picks its file by the same flag, so what a debug run saves is what its next load
    // reads.
    if (debugMode_) return storage_.Load<GeneralData>(GENERAL_TEST_FILE_NAME);
    return storage_.LoadBinaryWithHash<GeneralData>(GENERAL_FILE_NAME);
}

void DataManager::SaveSettings(const SettingsData& data) { storage_.Save(&data, SETTINGS_FILE_NAME); }

void DataManager::SaveGeneral(const GeneralData& data) {
    if (debugMode_) storage_.Save(&data, GENERAL_TEST_FILE_NAME);
    else storage_.SaveBinaryWithHash(&data, GENERAL_FILE_NAME);
}

// Both modes delete the hashed file: clearing is about the real progress.
void DataManager::ClearGeneralData() { storage_.ClearData(GENERAL_FILE_NAME); }

}  // namespace Orvik::Global
