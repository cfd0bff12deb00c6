#pragma once
// Handles to tweens: values that change over time on their own, and sequences
// that line such tweens and callbacks up on one timeline.
//
// A handle never owns its tween. The TweenManager does, from creation until
// the tween is done (or, with KeepAfterDone, until it is killed or the object
// it animates goes away). A handle to a tween that has died is still safe to
// use: every call on it does nothing and IsAlive() is false.
//
// Settings return the handle, so a tween is configured in one expression:
//     tweens.Animate(get, set, 0.9f, 0.05f).Easing(Ease::InOutCubic)
//           .Loop(2, LoopMode::BackAndForth).OnDone(act);
// Configure a tween before putting it into a sequence: the sequence places it
// by the length it has at that moment.

#include <functional>
#include <memory>

#include "engine/Easing.h"
#include "engine/Math.h"

namespace Engine {

namespace Detail {
class TweenNode;
class SequenceNode;
}  // namespace Detail

enum class LoopMode {
    Restart,       // every loop plays from the start again
    BackAndForth,  // odd loops play backwards; an even count ends where it began
    Incremental,   // every loop carries on from where the previous one ended
};

// Loop count that never ends.
constexpr int EndlessLoops = -1;

// How a position shake moves: it swings through random points around where
// the position was when the shake started, and ends exactly there.
struct ShakeSettings {
    Vec3 strength{1, 1, 1};  // the farthest it swings along each axis
    float vibrato = 10;      // changes of direction per second
    float randomness = 90;   // degrees by which a swing may turn aside from straight back
    bool fadeOut = true;     // swings shrink to nothing by the end
};

class Tween {
public:
    Tween() = default;  // an empty handle: nothing to control

    // Curve of each loop; value tweens default to DefaultEase, sequences to
    // Linear (a sequence's curve bends its whole timeline).
    Tween& Easing(Ease ease);
    // How many times the tween plays (EndlessLoops for ever) and how each loop
    // follows the previous one. Inside a sequence an endless tween plays once.
    Tween& Loop(int count, LoopMode mode = LoopMode::Restart);
    // Seconds to wait before the first loop; the start value is read after it.
    Tween& Delay(float seconds);
    // Run on unscaled time, so the tween plays on while the game is frozen.
    // A tween inside a sequence runs on its sequence's time.
    Tween& Unscaled(bool unscaled = true);
    // Called once the last loop has ended; never for endless tweens, never on Kill.
    Tween& OnDone(std::function<void()> done);
    // A kept tween stays alive after it is done, so Restart can play it again.
    Tween& KeepAfterDone(bool keep = true);
    // The tween dies, without its done callback, once this token has expired.
    Tween& BindTo(std::weak_ptr<const void> lifetime);

    // Stops the tween where it is; the done callback does not run.
    void Kill();
    void Pause();
    void Play();
    // Plays the tween again from its beginning (the values it read when it first
    // started) after `delay` seconds; also revives a kept tween that is done.
    void Restart(float delay = 0.0f);

    bool IsAlive() const;
    // Alive, not paused and not done (a tween still in its delay is playing).
    bool IsPlaying() const;

    explicit operator bool() const { return IsAlive(); }

protected:
    explicit Tween(std::weak_ptr<Detail::TweenNode> node) : node_(std::move(node)) {}
    std::shared_ptr<Detail::TweenNode> Lock() const { return node_.lock(); }

private:
    std::weak_ptr<Detail::TweenNode> node_;

    friend class TweenManager;
    friend class TweenSequence;
};

// A timeline of tweens and callbacks. Times are seconds from the start of the
// sequence (one loop of it). Adding a tween takes it over: from then on the
// sequence drives it and its own Pause, Play and Restart do nothing; Kill still
// removes it from the sequence.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    // Starts `tween` when everything added so far has ended.
    TweenSequence& Then(Tween tween);
    // Starts `tween` together with the previous step (a tween, wait or call).
    TweenSequence& With(Tween tween);
    // Starts `tween` at `time`, wherever that lies.
    TweenSequence& At(float time, Tween tween);
    // Makes the sequence `seconds` longer.
    TweenSequence& ThenWait(float seconds);
    // Calls `fn` when everything added so far has ended.
    TweenSequence& ThenCall(std::function<void()> fn);
    // Calls `fn` at `time`.
    TweenSequence& CallAt(float time, std::function<void()> fn);

private:
    explicit TweenSequence(std::weak_ptr<Detail::TweenNode> node) : Tween(std::move(node)) {}
    std::shared_ptr<Detail::SequenceNode> LockSequence() const;

    friend class TweenManager;
};

}  // namespace Engine
