/*
 * Owns the two records and swaps in defaults for a null one, so that Settings() and General() can
 * dereference without a check.
 */
#include "Global/GameData.h"

#include "engine/App.h"

namespace Orvik::Global {

GameData::GameData(std::unique_ptr<SettingsData> settings, std::unique_ptr<GeneralData> general) {
    SetSettings(std::move(settings));
    SetGeneral(std::move(general));
}

void GameData::SetSettings(std::unique_ptr<SettingsData> settings) {
    // The record held before is destroyed here, so references taken from Settings() earlier must
    // not be used afterwards.
    settings_ = settings ? std::move(settings) : std::make_unique<SettingsData>(DefaultSettings());
}

void GameData::SetGeneral(std::unique_ptr<GeneralData> general) {
    general_ = general ? std::move(general) : std::make_unique<GeneralData>(DefaultGeneral());
}

SettingsData GameData::DefaultSettings() {
    auto language = Engine::App::SystemLanguage() == "ru" ? Localization::Languages::Rus : Localization::Languages::En;
    return SettingsData(true, true, language);
}

GeneralData GameData::DefaultGeneral() {
    GeneralData general;
    // Version 0 sends a fresh record through the whole migration chain.
    general.SetVersion(0);
    general.SetLevels(LevelsData());
    return general;
}

}  // namespace Orvik::Global
