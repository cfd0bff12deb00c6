/*
 * Turns a time into a value and hands it to a setter. A seek time counts from the node's start,
 * delay included; Locate splits it into a loop and a place in that loop, the loop mode and the
 * easing curve turn that into a weight, and Blend or the shake points give the value. A sequence
 * bends its own timeline the same way, then sweeps cursor_ to the new place and seeks its members
 * there. Callbacks can kill or restart a node in mid-sweep, so Die and Restart raise generation
 * and the sweeps compare it after each callback. The handle methods at the end lock a weak pointer
 * and do nothing when the node is gone.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/TweenNode.h"

namespace Engine {

namespace Detail {

namespace {

// Start and end of the play that comes after `stacked` incremental loops, then
// the eased point between them.
float Blend(float from, float to, long stacked, float w) {
    // With from 2, to 5, stacked 2 and w 0.5 the change is 3, this play starts at 8 and the result
    // is 9.5.
    float change = to - from;
    float start = from + change * static_cast<float>(stacked);
    return start + change * w;
}

Vec3 Blend(Vec3 from, Vec3 to, long stacked, float w) {
    Vec3 change = to - from;
    Vec3 start = from + change * static_cast<float>(stacked);
    return start + change * w;
}

// Without stacked loops this is a plain Slerp. Otherwise the turn is repeated as an angle about
// its axis: a quarter turn stacked twice starts at 180 degrees and ends at 270.
Quat Blend(Quat from, Quat to, long stacked, float w) {
    from = from.Normalized();
    to = to.Normalized();
    if (stacked == 0) return Quat::Slerp(from, to, w);
    // The turn from start to end, taken `stacked` more times first.
    Quat turn = (to * from.Inverse()).Normalized();
    // A quaternion and its negative are the same rotation; the one with w at or above zero
    // describes the turn of at most 180 degrees.
    if (turn.w < 0) turn = {-turn.x, -turn.y, -turn.z, -turn.w};
    Vec3 axis{turn.x, turn.y, turn.z};
    // Start and end are the same rotation, so there is no axis to turn about and stacking changes
    // nothing.
    if (axis.Length() < 1e-7f) return from;
    // Rounding can leave w just above 1, where acos would return NaN.
    float degrees = 2.0f * std::acos(Clamp(turn.w, -1.0f, 1.0f)) * RadToDeg;
    Quat start = Quat::AngleAxis(degrees * static_cast<float>(stacked), axis) * from;
    return Quat::Slerp(start, turn * start, w);
}

// An even height z and an even angle around the axis spread the directions evenly over the sphere;
// three random coordinates, normalized, would crowd toward the corners of a cube.
Vec3 RandomDirection(std::mt19937_64& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, 2.0f * Pi);
    float z = unit(random);
    float phi = turn(random);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

// An endless node inside a sequence counts as one loop, which keeps the length of the sequence
// finite. Zero loops count as one.
int TweenNode::LoopsInUse() const {
    if (loops < 0) return parent ? 1 : EndlessLoops;
    return std::max(1, loops);
}

double TweenNode::Length() const {
    int n = LoopsInUse();
    if (n < 0) return std::numeric_limits<double>::infinity();
    return delay + CycleLength() * n;
}

// Tells how many whole changes from start to end a complete play leaves behind. Two back-and-forth
// loops leave 0, three leave 1 and three incremental loops leave 3. SeekTo multiplies this by the
// repeats of an incremental parent.
long TweenNode::NetChangesPerPlay() const {
    int n = LoopsInUse();
    if (n < 0) n = 1;
    switch (loopMode) {
        case LoopMode::Restart: return 1;
        case LoopMode::BackAndForth: return n % 2;
        case LoopMode::Incremental: return n;
    }
    return 1;
}

// The raised generation tells a sweep still on the call stack that its node has changed, so it
// stops as soon as the callback returns.
void TweenNode::Die() {
    state = TweenState::Dead;
    ++generation;
}

TweenNode& TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

// With delay 1, a cycle of 2 and 3 loops, tau 4.5 gives loop 1 at time 1.5, and tau 7 gives loop 2
// at time 2. Times inside the delay give the start of loop 0, unless the cycle has no length.
TweenNode::CyclePoint TweenNode::Locate(double tau) const {
    double local = std::max(0.0, tau - delay);
    double length = CycleLength();
    int n = LoopsInUse();
    // A cycle without length would divide by zero below, so it counts as standing at the end of
    // its last loop, or of loop 0 when endless.
    if (length <= TinyDuration) return {n < 0 ? 0 : n - 1, length};
    // The very end belongs to the last loop, not to the start of one more.
    if (n >= 0 && local >= length * n - TinyDuration) return {n - 1, length};
    long cycle = static_cast<long>(std::floor(local / length));
    double time = std::clamp(local - static_cast<double>(cycle) * length, 0.0, length);
    return {cycle, time};
}

// Odd back-and-forth loops run backwards: a quarter of the way into loop 1 gives 0.75.
double TweenNode::Direction(long cycle, double fraction) const {
    if (loopMode == LoopMode::BackAndForth && cycle % 2 == 1) return 1.0 - fraction;
    return fraction;
}

// Returns false only when the node's own target is gone; the caller then ends the tween. The
// getter is called on the first seek past the delay, and later seeks blend from that same start
// value.
template <class T>
bool ValueNode<T>::SeekTo(double tau, long stacked) {
    if (!OwnTargetAlive()) return false;
    // Before the first start nothing is written. Once started, a seek back into the delay is
    // raised to its end and writes the start value.
    if (tau < delay && !started_) return true;
    if (!started_) {
        started_ = true;
        from_ = get_();
    }
    CyclePoint at = Locate(std::max(tau, delay));
    double fraction = duration_ > TinyDuration ? at.time / duration_ : 1.0;
    float w = Eased(ease, static_cast<float>(Direction(at.cycle, fraction)));
    // With three incremental loops, two earlier plays and loop 1 now running, this is 2 * 3 + 1 =
    // 7 changes already made.
    long steps = stacked * NetChangesPerPlay() + (loopMode == LoopMode::Incremental ? at.cycle : 0);
    set_(Blend(from_, target_, steps, w));
    return true;
}

// The template's body is visible only in this source file, so the types in use are instantiated
// here for other files to link against. A new value type needs its own line and a Blend overload.
template class ValueNode<float>;
template class ValueNode<Vec3>;
template class ValueNode<Quat>;

ShakeNode::ShakeNode(std::function<Vec3()> get, std::function<void(Vec3)> set, double duration, ShakeSettings shape,
                     std::mt19937_64& random)
    : TweenNode(DefaultEase), get_(std::move(get)), set_(std::move(set)), duration_(duration), shape_(shape),
      random_(random) {}

// Builds the path of the shake as offsets from the origin, with zero at both ends. Vibrato 10 over
// 0.5 seconds gives 5 swings, so 7 points and 6 segments.
void ShakeNode::PlanPoints() {
    // Vibrato is direction changes per second; even the shortest shake swings
    // at least twice so that it reads as a shake and not as a nudge.
    int count = std::max(2, static_cast<int>(std::lround(shape_.vibrato * duration_)));
    // The distribution requires its lower bound not to exceed the upper, so randomness must not be
    // negative.
    std::uniform_real_distribution<float> spread(-shape_.randomness, shape_.randomness);
    points_.assign(1, Vec3::Zero());
    Vec3 direction = RandomDirection(random_);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            // Swing back the way we came, turned aside by up to `randomness` degrees.
            Vec3 back = -direction;
            // The axis must stand at right angles to the swing for the angle to be the full turn.
            // A random direction nearly parallel to it gives no usable axis, so Up is tried, then
            // Right for a swing along Up itself.
            Vec3 axis = Vec3::Cross(back, RandomDirection(random_));
            if (axis.SqrLength() < 1e-8f) axis = Vec3::Cross(back, Vec3::Up());
            if (axis.SqrLength() < 1e-8f) axis = Vec3::Right();
            direction = (Quat::AngleAxis(spread(random_), axis) * back).Normalized();
        }
        // With 5 swings the factors are 1, 0.8, 0.6, 0.4 and 0.2; the closing zero point finishes
        // the fade.
        float fade = shape_.fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(count) : 1.0f;
        points_.push_back(Vec3::Scale(direction, shape_.strength) * fade);
    }
    points_.push_back(Vec3::Zero());
}

// Every play ends at the origin, so there is no change to stack. The points are drawn once at the
// first start, and further loops follow the same path.
bool ShakeNode::SeekTo(double tau, long /*stacked*/) {
    if (!OwnTargetAlive()) return false;
    if (tau < delay && !started_) return true;
    if (!started_) {
        started_ = true;
        origin_ = get_();
        PlanPoints();
    }
    CyclePoint at = Locate(std::max(tau, delay));
    double fraction = duration_ > TinyDuration ? at.time / duration_ : 1.0;
    // Curves may overshoot 0 to 1, which would index outside points_.
    float w = Clamp01(Eased(ease, static_cast<float>(Direction(at.cycle, fraction))));
    std::size_t segments = points_.size() - 1;
    float x = w * static_cast<float>(segments);
    // With 6 segments, w 0.6 gives x 3.6, which is 0.6 of the way from point 3 to point 4. At w 1
    // the limit keeps i + 1 on the last point.
    std::size_t i = std::min(static_cast<std::size_t>(x), segments - 1);
    Vec3 offset = Vec3::Lerp(points_[i], points_[i + 1], x - static_cast<float>(i));
    set_(origin_ + offset);
    return true;
}

// The latest end of a wait, member or call. It is computed afresh on each use, and a killed member
// still counts, so killing one does not shorten the timeline.
double SequenceNode::CycleLength() const {
    double end = waitEnd_;
    for (const Step& step : steps_) end = std::max(end, step.member ? step.start + step.member->Length() : step.start);
    return end;
}

// A refused tween is left unchanged. An accepted one is held by its step, and its parent pointer
// makes the manager stop driving it and drop it from its own list.
bool SequenceNode::Add(double start, const std::shared_ptr<TweenNode>& member) {
    if (!member || member->state == TweenState::Dead) {
        Log::Warning("[Tweens] a sequence was given a tween that has already died; it is left out");
        return false;
    }
    if (member->parent) {
        Log::Error("[Tweens] a tween can belong to one sequence only; it stays where it is");
        return false;
    }
    // Walking up from here also catches a sequence being added to one nested inside it, which
    // would make the recursion through members endless.
    for (TweenNode* node = this; node; node = node->parent) {
        if (node == member.get()) {
            Log::Error("[Tweens] a sequence cannot contain itself");
            return false;
        }
    }
    member->parent = this;
    member->paused = false;
    steps_.push_back({std::max(0.0, start), member, {}, false});
    lastStart_ = std::max(0.0, start);
    return true;
}

void SequenceNode::AddCall(double time, std::function<void()> fn) {
    time = std::max(0.0, time);
    steps_.push_back({time, nullptr, std::move(fn), false});
    lastStart_ = time;
}

// A wait is no step, only a later end. With End() at 2, waiting 1 second moves the end to 3, while
// With() still lines up at 2, where the wait begins.
void SequenceNode::AddWait(double seconds) {
    double start = End();
    waitEnd_ = start + std::max(0.0, seconds);
    lastStart_ = start;
}

// One living member whose target is gone makes the whole sequence fail. Dead members are passed
// over, so killing one lets the rest play on.
bool SequenceNode::TargetsAlive() const {
    if (!OwnTargetAlive()) return false;
    for (const Step& step : steps_)
        if (step.member && step.member->state != TweenState::Dead && !step.member->TargetsAlive()) return false;
    return true;
}

void SequenceNode::Die() {
    TweenNode::Die();
    for (Step& step : steps_)
        if (step.member && step.member->state != TweenState::Dead) step.member->Die();
}

void SequenceNode::Rewind() {
    cycle_ = 0;
    cursor_ = BeforeStart;
    for (Step& step : steps_) {
        step.fired = false;
        if (step.member) step.member->Rewind();
    }
}

bool SequenceNode::Mirrored(long cycle) const { return loopMode == LoopMode::BackAndForth && cycle % 2 == 1; }

void SequenceNode::EnterLoop() {
    // A backwards loop carries on from where the forward one ended; any other
    // loop starts over, with its calls to be made again.
    if (Mirrored(cycle_)) return;
    cursor_ = BeforeStart;
    for (Step& step : steps_) {
        step.fired = false;
        if (step.member) step.member->Rewind();
    }
}

// Plays each loop between the old and the new place to its end, so a long frame skips no call or
// finish: going from loop 0 to loop 2 finishes loops 0 and 1 first. False means a target is gone;
// true is also returned when a callback has killed or restarted the sequence, since its state is
// then already settled.
bool SequenceNode::SeekTo(double tau, long stacked) {
    if (!OwnTargetAlive()) return false;
    const unsigned generationAtStart = generation;
    if (tau < delay) {
        // Still untouched, so the delay just runs. A sequence that has already moved is taken back
        // to its start instead.
        if (cycle_ == 0 && cursor_ == BeforeStart) return true;
        tau = delay;
    }
    CyclePoint at = Locate(tau);
    while (cycle_ < at.cycle) {
        if (!SweepLoopTo(CycleLength(), stacked)) return false;
        if (generation != generationAtStart) return true;
        ++cycle_;
        EnterLoop();
    }
    while (cycle_ > at.cycle) {
        if (!SweepLoopTo(0.0, stacked)) return false;
        if (generation != generationAtStart) return true;
        --cycle_;
        double length = CycleLength();
        // Going back, the earlier loop is entered from its end, so the cursor is set to where that
        // loop's curve finishes.
        cursor_ = length * static_cast<double>(Eased(ease, static_cast<float>(Direction(cycle_, 1.0))));
    }
    return SweepLoopTo(at.time, stacked);
}

// Maps a time in the loop to a place on the timeline and sweeps there. In a mirrored linear loop
// of length 4, time 1 maps to 3. An unchanged place needs no sweep.
bool SequenceNode::SweepLoopTo(double time, long stacked) {
    double length = CycleLength();
    double fraction = length > TinyDuration ? time / length : 1.0;
    // The sequence's own curve bends its timeline; members keep their own curves.
    double target =
        std::clamp(length * static_cast<double>(Eased(ease, static_cast<float>(Direction(cycle_, fraction)))), 0.0,
                   length);
    // The end of a loop is set exactly, so rounding in the curve cannot leave the last steps short
    // of their finish.
    if (time >= length) target = Mirrored(cycle_) ? 0.0 : length;
    long memberStacked = stacked * NetChangesPerPlay() + (loopMode == LoopMode::Incremental ? cycle_ : 0);
    if (target > cursor_) return SweepForward(cursor_, target, memberStacked, generation);
    if (target < cursor_) return SweepBackward(cursor_, target, memberStacked, generation);
    return true;
}

// Seeks one member to a place on the timeline, held between its start and its end, and runs its
// done callback when a forward move reaches the end.
bool SequenceNode::MoveMember(std::size_t index, double at, long stacked, bool forward) {
    // By index and by a copy of the pointer: a callback may add steps (moving
    // the vector) or kill the member while it is being moved.
    std::shared_ptr<TweenNode> member = steps_[index].member;
    double start = steps_[index].start;
    double length = member->Length();
    bool atEnd = at >= start + length;
    double local = atEnd ? length : std::max(0.0, at - start);
    if (!member->SeekTo(local, stacked)) return false;
    if (forward && atEnd && !steps_[index].fired && member->state != TweenState::Dead) {
        // Marked before the callback runs and cleared when a loop starts over, so the callback
        // runs once per forward pass.
        steps_[index].fired = true;
        std::function<void()> done = member->onDone;
        if (done) done();
    }
    return true;
}

// Stops at each start and end on the way, so a long frame gives the same order as many short ones.
// With members at 0 to 1 and 1 to 2, going from 0.5 to 1.6 stops at 1, where the first finishes
// and the second reads its start value, and then at 1.6.
bool SequenceNode::SweepForward(double from, double to, long stacked, unsigned generationAtStart) {
    std::vector<double> marks;
    for (const Step& step : steps_) {
        if (step.start > from && step.start < to) marks.push_back(step.start);
        if (step.member) {
            double end = step.start + step.member->Length();
            if (end > from && end < to) marks.push_back(end);
        }
    }
    marks.push_back(to);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());

    // Steps added by a callback during this sweep wait for the next one.
    const std::size_t count = steps_.size();
    auto live = [this](std::size_t i) {
        return steps_[i].member && steps_[i].member->state != TweenState::Dead;
    };
    double now = from;
    for (double mark : marks) {
        // First the members already under way reach the mark (and finish there),
        for (std::size_t i = 0; i < count; ++i) {
            if (!live(i)) continue;
            double start = steps_[i].start;
            if (start <= now && start + steps_[i].member->Length() > now) {
                if (!MoveMember(i, mark, stacked, true)) return false;
                if (generation != generationAtStart) return true;
            }
        }
        // then the calls due at the mark are made,
        for (std::size_t i = 0; i < count; ++i) {
            // There is no lower bound, so a call added behind the cursor is made on the next
            // forward sweep.
            if (!steps_[i].call || steps_[i].fired || steps_[i].start > mark) continue;
            steps_[i].fired = true;
            // Copied because the callback may add steps, which can move the vector and destroy the
            // function while it runs.
            std::function<void()> call = steps_[i].call;
            call();
            if (generation != generationAtStart) return true;
        }
        // and last the members that start at the mark read their start values,
        // so they see what the finished ones and the calls have left behind.
        for (std::size_t i = 0; i < count; ++i) {
            if (!live(i)) continue;
            double start = steps_[i].start;
            // A member without length is never under way, so it starts and finishes in this pass.
            if (start > now && start <= mark) {
                if (!MoveMember(i, mark, stacked, true)) return false;
                if (generation != generationAtStart) return true;
            }
        }
        now = mark;
    }
    // Reached only when the sweep was not interrupted; after a restart inside a callback, writing
    // it would undo the rewind.
    cursor_ = to;
    return true;
}

// The stops run from late to early: going from 3 to 0.5 over members at 0 to 1 and 1 to 2 stops at
// 2, 1 and 0.5.
bool SequenceNode::SweepBackward(double from, double to, long stacked, unsigned generationAtStart) {
    std::vector<double> marks;
    for (const Step& step : steps_) {
        if (!step.member) continue;  // calls are made on the way forward only
        double end = step.start + step.member->Length();
        if (step.start > to && step.start < from) marks.push_back(step.start);
        if (end > to && end < from) marks.push_back(end);
    }
    marks.push_back(to);
    std::sort(marks.begin(), marks.end(), [](double a, double b) { return a > b; });
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());

    const std::size_t count = steps_.size();
    double now = from;
    for (double mark : marks) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!steps_[i].member || steps_[i].member->state == TweenState::Dead) continue;
            double start = steps_[i].start;
            if (start <= now && start + steps_[i].member->Length() >= mark) {
                if (!MoveMember(i, mark, stacked, false)) return false;
                if (generation != generationAtStart) return true;
            }
        }
        now = mark;
    }
    cursor_ = to;
    return true;
}

}  // namespace Detail

namespace {

// Tells a token that never had an owner from one whose owner has died; expired() is true for both.
// The first means unbound, the second must still end the tween.
bool IsEmpty(const std::weak_ptr<const void>& token) {
    std::weak_ptr<const void> empty;
    return !token.owner_before(empty) && !empty.owner_before(token);
}

}  // namespace

using Detail::TweenState;

Tween& Tween::Easing(Ease ease) {
    if (auto node = Lock()) node->ease = ease;
    return *this;
}

Tween& Tween::Loop(int count, LoopMode mode) {
    if (auto node = Lock()) {
        node->loops = count < 0 ? EndlessLoops : std::max(1, count);
        node->loopMode = mode;
    }
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (auto node = Lock()) node->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    if (auto node = Lock()) node->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnDone(std::function<void()> done) {
    if (auto node = Lock()) node->onDone = std::move(done);
    return *this;
}

Tween& Tween::KeepAfterDone(bool keep) {
    if (auto node = Lock()) node->keepAfterDone = keep;
    return *this;
}

Tween& Tween::BindTo(std::weak_ptr<const void> lifetime) {
    if (auto node = Lock()) {
        // Tested before the move below, which leaves the token empty.
        node->bound = !IsEmpty(lifetime);
        node->lifetime = std::move(lifetime);
    }
    return *this;
}

void Tween::Kill() {
    if (auto node = Lock(); node && node->state != TweenState::Dead) node->Die();
}

void Tween::Pause() {
    if (auto node = Lock(); node && !node->parent && node->state != TweenState::Dead) node->paused = true;
}

void Tween::Play() {
    if (auto node = Lock(); node && !node->parent && node->state != TweenState::Dead) node->paused = false;
}

// Replaces any delay set earlier, so the default plays at once. Raising generation makes a sweep
// or an Advance that led here through a callback leave the new state alone.
void Tween::Restart(float delay) {
    auto node = Lock();
    if (!node || node->parent || node->state == TweenState::Dead) return;
    node->delay = std::max(0.0f, delay);
    node->elapsed = 0;
    node->state = TweenState::Active;
    node->paused = false;
    ++node->generation;
    node->Rewind();
}

bool Tween::IsAlive() const {
    auto node = Lock();
    return node && node->state != TweenState::Dead;
}

bool Tween::IsPlaying() const {
    auto node = Lock();
    if (!node || node->state == TweenState::Dead) return false;
    // Members are driven by the outermost sequence, so its state and pause decide.
    const Detail::TweenNode& root = node->Root();
    return root.state == TweenState::Active && !root.paused;
}

std::shared_ptr<Detail::SequenceNode> TweenSequence::LockSequence() const {
    // Only the manager makes TweenSequence handles, always over a sequence node.
    return std::static_pointer_cast<Detail::SequenceNode>(Lock());
}

// End() is read before the tween is added. Then(A), With(B), Then(C) with lengths 2 and 3 for A
// and B puts both at 0 and C at 3. A dead handle passes null, which Add logs and leaves out.
TweenSequence& TweenSequence::Then(Tween tween) {
    if (auto sequence = LockSequence()) sequence->Add(sequence->End(), tween.Lock());
    return *this;
}

TweenSequence& TweenSequence::With(Tween tween) {
    if (auto sequence = LockSequence()) sequence->Add(sequence->LastStart(), tween.Lock());
    return *this;
}

TweenSequence& TweenSequence::At(float time, Tween tween) {
    if (auto sequence = LockSequence()) sequence->Add(time, tween.Lock());
    return *this;
}

TweenSequence& TweenSequence::ThenWait(float seconds) {
    if (auto sequence = LockSequence()) sequence->AddWait(seconds);
    return *this;
}

// A call has no length, so two in a row share one time and are made in the order they were added.
TweenSequence& TweenSequence::ThenCall(std::function<void()> fn) {
    if (auto sequence = LockSequence()) sequence->AddCall(sequence->End(), std::move(fn));
    return *this;
}

// A time past the current end makes the sequence longer.
TweenSequence& TweenSequence::CallAt(float time, std::function<void()> fn) {
    if (auto sequence = LockSequence()) sequence->AddCall(time, std::move(fn));
    return *this;
}

}  // namespace Engine
