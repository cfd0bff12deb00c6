#pragma once
// A light snowfall over a frozen location's level: a few flakes drifting
// down the screen over the board, under its banners and the heads-up bars.
//
// It costs frames only when the sea costs them anyway: the flakes move by the
// ambient clock's steps, as the sea's light does (TimeKeeper::AmbientStep),
// so a frame that would not be drawn for the sea is not drawn for the snow
// either, and while the game is paused both stand still. With reduced motion the snow does not show at all (flakes frozen in
// the air would read as specks on the screen).

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Entity.h"

namespace Engine {
class Scene;
class UiRect;
}  // namespace Engine

namespace Orvik::Scenes {

class Snowfall final : public Engine::Component {
public:
    // A flake falls the screen's height in this many seconds, give or take a third.
    static constexpr float FALL_SECONDS = 16.0f;

    // The most flakes a palette may ask for.
    static constexpr int MAX_FLAKES = 48;

    // The flakes on a screen canvas of their own, under the heads-up bars;
    // none shows until Show asks.
    static Snowfall& Build(Engine::Scene& scene);

    // Snow of `count` flakes (at most MAX_FLAKES); 0: none.
    void Show(int count);
    int Flakes() const { return shown; }
    // Whether flakes show now (some asked for, motion not reduced).
    bool Showing() const;

protected:
    void OnBegin() override { Place(); }
    void OnLateFrame() override { Place(); }

private:
    struct Flake {
        Engine::UiRect* rect;
        float x, y;    // where it stands at time 0, as shares of the screen
        float fall;    // screen heights a second
        float sway;    // how far it drifts to each side, a share of the width
        float phase;   // of its drift
    };
    void Place();

    Engine::Entity* flakesRoot = nullptr;
    std::vector<Flake> flakes;
    int shown = 0;
    std::int64_t placedStep = -1;
};

}  // namespace Orvik::Scenes
