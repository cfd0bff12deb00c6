#pragma once
// A frames-per-second readout on the text of its own object: every 10 frames
// it shows the mean rate of the last 10 frames, truncated, "0" on the first
// frame and "99" for anything faster. Its strings are made once when it is
// switched on, so a running readout builds no text.
//
// It counts unscaled frame time: a paused or fast-forwarded game shows the
// rate the screen really runs at.

#include <memory>
#include <string>
#include <vector>

#include "engine/Entity.h"

namespace Engine {
class Text;
}

namespace Orvik::Game {

class FPSCounterUI : public Engine::Component {
public:
    static constexpr int MAX_SHOWN = 99;
    static constexpr int UPDATE_FREQUENCY = 10;

    // "0" to "n - 1".
    static std::vector<std::string> PrecomputeStringValues(int n);
    // The mean of the values; 0 for none.
    static float CalcualteAverage(const std::vector<float>& array);

    bool IsCounting() const { return IsRoutineRunning(countRoutine); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Count(Engine::Text* text, std::weak_ptr<const void> textLife);

    Engine::RoutineHandle countRoutine;
};

}  // namespace Orvik::Game
