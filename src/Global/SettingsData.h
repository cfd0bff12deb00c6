#pragma once
// The player's settings, kept as readable JSON:
// { "Sound": true, "Music": true, "Language": "En", "Analytics": true,
//   "TextSize": "Normal", "ReducedMotion": false }.
// The language and the text size are stored by name, never by number.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Localization/Languages.h"

namespace Orvik::Global {

// How large the UI's texts are drawn (see DisplaySettings).
enum class TextSize { Normal, Large };

class SettingsData {
public:
    static constexpr const char* TYPE_NAME = "Orvik::Global::SettingsData";

    SettingsData() = default;
    SettingsData(bool sound, bool music, Localization::Languages language)
        : sound_(sound), music_(music), language_(language) {}

    // Sound effects on.
    bool Sound() const { return sound_; }
    void SetSound(bool sound) { sound_ = sound; }
    // Music on.
    bool Music() const { return music_; }
    void SetMusic(bool music) { music_ = music; }
    Localization::Languages Language() const { return language_; }
    void SetLanguage(Localization::Languages language) { language_ = language; }
    // The player lets the game record and send analytics.
    bool Analytics() const { return analytics_; }
    void SetAnalytics(bool analytics) { analytics_ = analytics; }
    TextSize GetTextSize() const { return textSize_; }
    void SetTextSize(TextSize size) { textSize_ = size; }
    // Decorative motion kept still or brief.
    bool ReducedMotion() const { return reducedMotion_; }
    void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }

    // What the storage log line shows for a loaded record.
    std::string ToString() const { return TYPE_NAME; }

    bool operator==(const SettingsData&) const = default;

private:
    // A fresh record has sound and music on: a member missing from a file
    // (an older or hand-edited one) behaves as for a new player.
    bool sound_ = true;
    bool music_ = true;
    Localization::Languages language_ = Localization::Languages::En;
    bool analytics_ = true;
    TextSize textSize_ = TextSize::Normal;
    bool reducedMotion_ = false;
};

// "Normal", "Large".
const char* TextSizeName(TextSize size);

void to_json(nlohmann::ordered_json& json, const SettingsData& data);
void from_json(const nlohmann::ordered_json& json, SettingsData& data);

}  // namespace Orvik::Global
