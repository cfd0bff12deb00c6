#pragma once
// The pulse of a tower or shipyard in battle: out towards 1.1 and back three
// times over 1.2 s, ending at the scale it started from. It runs on unscaled
// time, so it plays on at its own pace behind a frozen end screen or during
// a fast-forward.

namespace Engine {
class Transform;
}

namespace Orvik::Game {

class ContentPulse {
public:
    ContentPulse() = delete;

    static constexpr float TARGET_SCALE = 1.1f;
    static constexpr float HALF_SECONDS = 0.2f;
    static constexpr int LOOPS = 6;

    static void Play(Engine::Transform& transform);
};

}  // namespace Orvik::Game
