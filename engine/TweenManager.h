#pragma once
// Owns every running tween and moves them on once per frame.
//
// Tweens are made here and start playing at once: the first Advance after a
// tween was made gives it its first time (a tween made by a callback during
// Advance waits for the next one). Each tween takes the scaled or the unscaled
// delta, as it was set up; tweens inside a sequence run on its time.
//
// A value tween reads its start value when it actually starts, that is on the
// first Advance past its delay, and from then on writes through its setter
// every frame. Bound to a lifetime token, it dies without its done callback
// once the token has expired, and its setter is never called after that.

#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {

namespace Detail {
class TweenNode;
}

class TweenManager {
public:
    // Shakes draw their randomness from `random`, which must outlive the manager.
    explicit TweenManager(std::mt19937_64& random);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A value moved from what `get` gives when the tween starts to `target`
    // over `duration` seconds.
    Tween Animate(std::function<float()> get, std::function<void(float)> set, float target, float duration,
                  std::weak_ptr<const void> lifetime = {});
    Tween Animate(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 target, float duration,
                  std::weak_ptr<const void> lifetime = {});
    Tween Animate(std::function<Quat()> get, std::function<void(Quat)> set, Quat target, float duration,
                  std::weak_ptr<const void> lifetime = {});
    // A position shaken around what `get` gives when the shake starts.
    Tween Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                const ShakeSettings& settings = {}, std::weak_ptr<const void> lifetime = {});
    // An empty sequence; fill it with Then, With, At and the rest.
    TweenSequence NewSequence();

    // Moves every playing tween on; game-time tweens by scaledDelta, unscaled
    // ones by unscaledDelta.
    void Advance(float scaledDelta, float unscaledDelta);
    // Kills every tween, without done callbacks.
    void KillAll();
    // Tweens held: playing, paused, or done and kept (members of sequences not
    // counted on their own).
    std::size_t HeldCount() const;

private:
    Tween Hold(std::shared_ptr<Detail::TweenNode> node, std::weak_ptr<const void> lifetime);
    void AdvanceOne(Detail::TweenNode& node, double delta);
    void DropFinished();

    std::mt19937_64& random_;
    std::vector<std::shared_ptr<Detail::TweenNode>> tweens_;
    std::vector<std::shared_ptr<Detail::TweenNode>> batch_;  // Advance's working copy
    bool advancing_ = false;
};

}  // namespace Engine
