#pragma once
// Inside the tween library: the objects that tween handles point at. Only
// Tween.cpp and TweenManager.cpp use this header; the game goes through
// Tween, TweenSequence and TweenManager.
//
// Every node can be put at any moment of its own timeline with SeekTo. A value
// tween is a pure function of that moment (plus the start value it read when it
// first started), so seeking it anywhere is cheap and exact. A sequence keeps a
// cursor on its timeline and sweeps it from one moment to the next, stopping at
// every start and end of a member and at every call, so that things happen in
// time order even when one frame spans several of them.

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine::Detail {

enum class TweenState { Active, Done, Dead };

class TweenNode {
public:
    explicit TweenNode(Ease defaultEase) : ease(defaultEase) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Settings.
    Ease ease;
    double delay = 0;
    int loops = 1;  // EndlessLoops for ever
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool keepAfterDone = false;
    std::function<void()> onDone;
    std::weak_ptr<const void> lifetime;
    bool bound = false;

    // State.
    TweenState state = TweenState::Active;
    bool paused = false;
    TweenNode* parent = nullptr;  // the sequence that drives this node, if any
    double elapsed = 0;           // time received since the (re)start; top level only
    // Bumped by Kill and Restart so that a sweep interrupted by its own callback
    // notices and stops instead of carrying on with stale state.
    unsigned generation = 0;

    // Loops that count: an endless tween plays once inside a sequence.
    int LoopsInUse() const;
    bool Endless() const { return LoopsInUse() < 0; }
    // One loop, in seconds.
    virtual double CycleLength() const = 0;
    // Delay plus every loop; only meaningful when not endless.
    double Length() const;
    // How many of its own changes one full play leaves behind: what an
    // incremental parent stacks per loop of its own.
    long NetChangesPerPlay() const;

    // Puts the node at `tau` seconds of its own timeline (delay included).
    // `stacked` is the number of own changes incremental parents have piled up
    // before this play. Returns false when something it animates has gone.
    virtual bool SeekTo(double tau, long stacked) = 0;
    // Forgets the progress of a sequence; start values already read are kept.
    virtual void Rewind() {}
    // False once this node's lifetime token (or a member's) has expired.
    virtual bool TargetsAlive() const { return OwnTargetAlive(); }
    // Marks this node (and a sequence's members) dead.
    virtual void Die();

    bool OwnTargetAlive() const { return !bound || !lifetime.expired(); }
    TweenNode& Root();

protected:
    struct CyclePoint {
        long cycle = 0;
        double time = 0;  // seconds into that cycle
    };
    // Where `tau` (at or after the delay) falls among the loops.
    CyclePoint Locate(double tau) const;
    // Progress through one loop as the loop mode plays it (odd back-and-forth
    // loops run backwards), before easing.
    double Direction(long cycle, double fraction) const;
};

// Below this a loop counts as taking no time at all.
constexpr double TinyDuration = 1e-9;

// A value of type T moved from whatever it is when the tween starts to a target.
template <class T>
class ValueNode final : public TweenNode {
public:
    ValueNode(std::function<T()> get, std::function<void(T)> set, T target, double duration)
        : TweenNode(DefaultEase), get_(std::move(get)), set_(std::move(set)), target_(target),
          duration_(duration) {}

    double CycleLength() const override { return duration_; }
    bool SeekTo(double tau, long stacked) override;

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T target_;
    double duration_;
    bool started_ = false;
    T from_{};
};

// Offsets a position around where it was when the shake started, through a
// row of random points, and ends exactly there again.
class ShakeNode final : public TweenNode {
public:
    ShakeNode(std::function<Vec3()> get, std::function<void(Vec3)> set, double duration, ShakeSettings shape,
              std::mt19937_64& random);

    double CycleLength() const override { return duration_; }
    bool SeekTo(double tau, long stacked) override;

private:
    void PlanPoints();

    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    double duration_;
    ShakeSettings shape_;
    std::mt19937_64& random_;
    bool started_ = false;
    Vec3 origin_;
    std::vector<Vec3> points_;  // offsets from the origin, first and last zero
};

class SequenceNode final : public TweenNode {
public:
    SequenceNode() : TweenNode(Ease::Linear) {}

    double CycleLength() const override;
    bool SeekTo(double tau, long stacked) override;
    void Rewind() override;
    bool TargetsAlive() const override;
    void Die() override;

    // False (and logged) when `member` cannot join: dead, already in a
    // sequence, or this sequence itself or one around it.
    bool Add(double start, const std::shared_ptr<TweenNode>& member);
    void AddCall(double time, std::function<void()> fn);
    void AddWait(double seconds);
    double End() const { return CycleLength(); }
    double LastStart() const { return lastStart_; }

private:
    struct Step {
        double start = 0;
        std::shared_ptr<TweenNode> member;  // a tween, or
        std::function<void()> call;         // a call
        bool fired = false;                 // call made / member's done run, this loop
    };

    // Moves the cursor of the current loop to `time` of that loop (before easing).
    bool SweepLoopTo(double time, long stacked);
    bool SweepForward(double from, double to, long stacked, unsigned generation);
    bool SweepBackward(double from, double to, long stacked, unsigned generation);
    bool MoveMember(std::size_t index, double at, long stacked, bool forward);
    void EnterLoop();
    bool Mirrored(long cycle) const;

    // Before anything of a loop has happened.
    static constexpr double BeforeStart = -1.0;

    std::vector<Step> steps_;
    double waitEnd_ = 0;
    double lastStart_ = 0;
    long cycle_ = 0;
    double cursor_ = BeforeStart;
};

}  // namespace Engine::Detail
