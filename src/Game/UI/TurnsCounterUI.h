#pragma once
// The heads-up turn count: the turns spent, the level's number and the name
// of its location, two bars that
// drain as turns are spent (the high bar over the three-star range, then the
// middle bar over the two-star range) and three star panels, the one that
// completing the level now would earn highlighted and scaled up a little.
//
// It takes the level's thresholds and the turn counter from the level driver
// at start. With no room between the thresholds (normalTurnCount equal to
// highTurnCount) there is no two-star range: the middle bar stays full up to
// that count and is empty above it.

#include <string>
#include <vector>

#include "Levels/GeneralLevelData.h"
#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Orvik::Localization {
class LocaleText;
}  // namespace Orvik::Localization

namespace Orvik::Game {

class TurnsCounterUI : public Engine::Component {
public:
    static constexpr float HIGHLIGHT_SCALE = 1.1f;
    static constexpr int PANEL_COUNT = 3;

    // Scene data. Panels by the stars they stand for: index 0 three stars,
    // 1 two stars, 2 one star.
    Engine::Text* turnsText = nullptr;
    Engine::Text* levelText = nullptr;
    // Optional: shows the catalogue name of the level's location, in the
    // current language; hidden for a level outside the catalogue.
    Localization::LocaleText* locationText = nullptr;
    Engine::Image* highBar = nullptr;
    Engine::Image* midBar = nullptr;
    std::vector<Engine::Image*> starPanelsImage;
    std::vector<Engine::Entity*> starPanels;
    std::string normalPanel;
    std::string highlightPanel;
    float barAnimationTime = 0.1f;
    float panelAnimationTime = 0.25f;

    // What the bars and panels show at `value` turns under `general`'s
    // thresholds.
    static float HighFill(int value, const Levels::GeneralLevelData& general);
    static float MidFill(int value, const Levels::GeneralLevelData& general);
    static int PanelFor(int value, const Levels::GeneralLevelData& general);

    void TurnsValueChanged(int value);
    // Shows `value` as TurnsValueChanged does, without animating to it.
    void ShowAtOnce(int value);

    const Levels::GeneralLevelData& GeneralData() const { return generalData; }
    int StarPanelIndex() const { return starPanelIndex; }

protected:
    void OnBegin() override;

private:
    void ShowLocation(int locationNumber);

    Levels::GeneralLevelData generalData;
    int starPanelIndex = 1;
    Engine::Subscription turnsChanged;
    Engine::Tween bars;
    Engine::Tween panelTweens[PANEL_COUNT];
};

}  // namespace Orvik::Game
