#pragma once
// The player's two records in memory: settings and general data. They live
// in two files and are never stored as one piece. While the game runs this
// object is the only truth; the files change only by explicit saves.

#include <memory>

#include "Global/GeneralData.h"
#include "Global/SettingsData.h"

namespace Orvik::Global {

class GameData {
public:
    // A missing record is replaced by its defaults.
    GameData(std::unique_ptr<SettingsData> settings, std::unique_ptr<GeneralData> general);

    // The records keep their addresses when the GameData moves, so services
    // built over them (progression, audio) may hold on to them.
    SettingsData& Settings() { return *settings_; }
    const SettingsData& Settings() const { return *settings_; }
    void SetSettings(std::unique_ptr<SettingsData> settings);
    GeneralData& General() { return *general_; }
    const GeneralData& General() const { return *general_; }
    void SetGeneral(std::unique_ptr<GeneralData> general);

    // Sound and music on; Russian on a Russian system, else English.
    static SettingsData DefaultSettings();
    // Version 0 and level results without a location list.
    static GeneralData DefaultGeneral();

private:
    std::unique_ptr<SettingsData> settings_;
    std::unique_ptr<GeneralData> general_;
};

}  // namespace Orvik::Global
