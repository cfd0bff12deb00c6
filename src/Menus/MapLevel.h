#pragma once
// One level button of the level map: its number, the stars earned, and for a
// locked level that opens by stars, the stars collected against the stars
// needed; an open level won before shows its best turns. A level is open
// exactly when the player data holds a record for it.

#include <array>
#include <string>

#include "Global/CombinedLevelData.h"
#include "Global/LevelCoordination.h"
#include "Localization/LocaleString.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Orvik::Menus {

class MapLevel : public Engine::Component {
public:
    static constexpr float SELECTED_SCALE = 1.1f;
    static constexpr float SELECT_DURATION = 0.5f;

    // Raised with the button itself when it is tapped, open or not.
    Engine::OwnedEvent<MapLevel, MapLevel&> OnTaped;

    // Scene data.
    Engine::Text* levelNumberText = nullptr;
    Engine::Image* backgroundImage = nullptr;
    Engine::Entity* starsContainer = nullptr;
    std::array<Engine::Image*, 3> starsImages{};
    Engine::Entity* openInfoContainer = nullptr;
    Engine::Text* openInfoText = nullptr;
    std::string defaultBackground;
    std::string selectedBackground;
    std::string closedBackground;
    // Optional: a lock over the face, shown exactly while the level is locked.
    Engine::Image* lockIcon = nullptr;
    // Optional: "<caption>: <best>" under an open level won before.
    Engine::Text* bestText = nullptr;
    Localization::LocaleString bestCaption;

    static constexpr float REFUSE_TIME = 0.4f;

    const Global::LevelCoordination& Coordination() const { return coordination; }
    void SetCoordination(const Global::LevelCoordination& located) { coordination = located; }
    const Global::CombinedLevelData& LevelData() const { return levelData; }
    void SetLevelData(const Global::CombinedLevelData& data) { levelData = data; }
    // The player has a record of the level.
    bool IsOpen() const { return levelData.levelData != nullptr; }

    bool IsSelected() const { return isSelected; }
    // Shows the selection and grows the button to SELECTED_SCALE (or back to
    // 1) over SELECT_DURATION with a bounce.
    void SetIsSelected(bool value);

    // Binds the button to a level and shows it.
    void SetUp(const Global::LevelCoordination& located, const Global::CombinedLevelData& data);
    void UpdateView();
    void Tap();
    // A short shake from side to side: the level cannot be played yet.
    void Refuse();

    // "{0}/{1}" with the stars collected and the stars needed.
    static std::string StarsHint(std::int32_t collected, std::int32_t needed);

protected:
    // Listens to its own button.
    void OnCreate() override;

private:
    Global::LevelCoordination coordination;
    Global::CombinedLevelData levelData;
    bool isSelected = false;
    Engine::Tween scaleTween;
    Engine::Tween refuseTween;
    Engine::Subscription clickSubscription;
};

}  // namespace Orvik::Menus
