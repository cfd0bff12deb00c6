#pragma once
// The level-end screen's banner: the victory or defeat title, the flag
// ornament and up to three stars. Earned stars appear one after another:
// with all three each flies in from its own offset, growing, and lands with
// a short shake of the banner; with one or two each pops in. With reduced
// motion each simply appears at the same pace. Everything runs on unscaled
// time, as the game is frozen behind the screen.

#include <vector>

#include "Localization/LocaleString.h"
#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Orvik::Localization {
class LocaleText;
}

namespace Orvik::Game::UI {

class GameEndBanner : public Engine::Component {
public:
    static constexpr float START_PAUSE = 0.25f;
    static constexpr float FLAGS_TIME = 1.0f;
    static constexpr float FLY_TIME = 0.25f;
    static constexpr float POP_TIME = 0.5f;
    static constexpr float SHAKE_TIME = 0.1f;

    // Raised when the star animation has finished.
    Engine::OwnedEvent<GameEndBanner> OnAnimationEnded;

    // Scene data.
    std::vector<Engine::Entity*> stars;
    Localization::LocaleText* titleTextLocale = nullptr;
    Localization::LocaleString defeatLocaleText;
    Localization::LocaleString victoryLocaleText;
    Engine::Transform* flags = nullptr;
    // Where each star flies in from when all three are earned.
    std::vector<Engine::Vec3> starsOffset;
    // The row the stars stand in, with their empty places; a defeat hides it
    // (optional).
    Engine::Entity* starsRow = nullptr;

    // The title, the flags and the stars' animation for `starsCount` stars.
    void SetStars(int starsCount);
    // From the start of SetStars until its star animation has finished.
    bool Animation() const { return animation; }

private:
    bool animation = false;
    Engine::Tween flagsTween;
    Engine::Tween sequence;
};

}  // namespace Orvik::Game::UI
