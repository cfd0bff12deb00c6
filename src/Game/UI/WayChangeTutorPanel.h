#pragma once
// The tutorial page that shows how a branching tile's route is switched: a
// three-way tile in the middle with a straight tile at two of its exits. The
// route first runs through one neighbour; that neighbour turns away, the
// other turns in, and the route follows it; then both turn back and the route
// returns. The tiles' pictures show where the route runs at each moment.
//
// One endless animation of 3 s on unscaled time, made paused by Init; Show
// puts the starting pictures up and plays it from the beginning, Hide pauses
// it.

#include <string>
#include <vector>

#include "Game/UI/BaseTutorPanel.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Image;
}

namespace Orvik::Game::UI {

class WayChangeTutorPanel : public BaseTutorPanel {
public:
    // The cycle, by time within it.
    static constexpr float UNROUTE_RIGHT_AT = 0.5f;
    static constexpr float RIGHT_AWAY_AT = 0.5f;
    static constexpr float LEFT_IN_AT = 1.0f;
    static constexpr float UNROUTE_LEFT_AND_CENTER_AT = 1.5f;
    static constexpr float BACKROUTE_LEFT_AT = 2.0f;
    static constexpr float LEFT_BACK_AT = 2.0f;
    static constexpr float RIGHT_BACK_AT = 2.5f;
    static constexpr float BACKROUTE_RIGHT_AND_CENTER_AT = 3.0f;
    static constexpr float TURN_DURATION = 0.5f;
    // Degrees about the screen axis; negative turns clockwise on the screen.
    static constexpr float TURN_DEGREES = -60.0f;

    // Template data: the three tiles and their pictures. forwardHexSprites:
    // the straight tile without and with the route on it; tripleHexSprites:
    // the branching tile routed towards hexRight and towards hexLeft.
    Engine::Image* hexCenter = nullptr;
    Engine::Image* hexLeft = nullptr;
    Engine::Image* hexRight = nullptr;
    std::vector<std::string> forwardHexSprites;
    std::vector<std::string> tripleHexSprites;

    // The four picture steps.
    void UnrouteRightTile();
    void UnrouteLeftAndCenter();
    void BackrouteLeftTile();
    void BackrouteRightAndCenter();

    // Builds the animation, paused, around the neighbours' present angles.
    void Init() override;
    // Switches the panel on, shows the route through hexRight and plays the
    // animation from its beginning, the neighbours back at their Init angles.
    void Show() override;
    // Pauses the animation, then switches the panel off.
    void Hide() override;

    const Engine::TweenSequence& AnimationSequance() const { return animationSequance; }

private:
    Engine::TweenSequence animationSequance;
    Engine::Quat rightRotation;
    Engine::Quat leftRotation;
};

}  // namespace Orvik::Game::UI
