#pragma once
// What the player's text size and reduced-motion settings mean on screen.
// The engine draws every UI text at its scale (each still shrinks to fit its
// rectangle) and keeps ambient motion, the sea's ripples, still; the game's
// decorative animations ask Engine::Time::ReducedMotion() when they start.
// Applied at start-up and again by the settings window at each change, so a
// change shows at once.

#include "Global/SettingsData.h"
#include "engine/Math.h"

namespace Engine {
class Transform;
class Tween;
}  // namespace Engine

namespace Orvik::Global {

class DisplaySettings {
public:
    static constexpr float LARGE_TEXT_SCALE = 1.25f;

    static float TextScale(TextSize size);
    // Hands the settings' text size and motion to the engine.
    static void Apply(const SettingsData& settings);
    // For an endless call for attention (a pulse that loops), called each
    // frame: while motion is reduced the loop is paused and what it scales
    // stands at `rest`; once it is not, the loop plays on.
    static void HoldLoopWhileStill(Engine::Tween& loop, Engine::Transform& scaled, Engine::Vec3 rest);
};

}  // namespace Orvik::Global
