#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//     Engine::Routine Countdown(Counter& counter, int from) {
//         for (int i = from; i > 0; --i) {
//             counter.Show(i);
//             co_await Engine::WaitSeconds(1.0f);
//         }
//         counter.Show(0);
//     }
//     RoutineHandle handle = scheduler.Start(this, Countdown(counter, 3));
//
// A routine only runs when the scheduler starts or resumes it, always on the
// main thread. Start runs its first step at once, before Start returns; every
// later step runs inside RoutineScheduler::Advance, which the frame loop calls
// once per frame. A step is the code between two suspensions.
//
// Awaitables inside a routine:
//   co_await NextFrame();            resume in the next frame
//   co_await WaitSeconds(s);         s seconds of game time (follows the time scale)
//   co_await WaitUnscaled(s);        s seconds of unscaled time
//   co_await WaitUntil(predicate);   once per frame until the predicate holds
//   co_await Child(...);             run another routine at once as part of this
//                                    step; this one goes on when the child ends
//                                    (an exception of the child reaches the parent)
//
// When a wait finishes (deterministic for a fixed frame time):
// - Every wait suspends the routine; none finishes in the step that began it.
// - A wait begun inside Advance (in a step that Advance resumed, or in the first
//   step of a routine started from such a step) is first looked at by the next
//   Advance. A wait begun outside Advance (the first step of a routine started
//   from a hook or a handler) skips the coming Advance, because that Advance
//   belongs to the frame in which the routine started: its frame time had
//   already passed when the routine began. (A routine started after the
//   routine phase of a frame, e.g. from a late hook, therefore resumes one frame
//   later than strictly necessary; nothing in the game depends on that frame.)
// - From that Advance on, NextFrame finishes at once; WaitSeconds and
//   WaitUnscaled subtract each Advance's scaled or unscaled delta from what is
//   left and finish in the Advance that brings it to at most WAIT_TOLERANCE
//   (so float rounding of frame deltas never costs a frame); WaitUntil
//   evaluates its predicate once per Advance and finishes when it is true.
//   On a fixed frame time dt at time scale k, a step inside Advance that waits
//   s game seconds resumes ceil(s / (k * dt)) frames later (at least one), and
//   never at k = 0; unscaled waits ignore k.
// - Within one Advance, routines resume in the order they were started.
//
// Lambdas: a coroutine lambda must not capture (the lambda object dies before
// the routine's later steps run); pass what it needs as parameters, which are
// copied into the routine's frame.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Coroutine.h"

namespace Engine {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type;
    using FrameHandle = Coro::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;  // set when started or awaited
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(FrameHandle::from_promise(*this)); }
        // Nothing runs until a scheduler starts it (or a parent awaits it).
        Coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            Coro::coroutine_handle<> await_suspend(FrameHandle frame) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is simply discarded.
    ~Routine();

    // Holds a routine not yet started.
    bool IsEmpty() const { return !frame_; }

    // Awaiting a routine from another one runs it as part of the awaiting routine.
    struct ChildAwaiter {
        FrameHandle child;
        bool await_ready() const noexcept { return !child; }
        Coro::coroutine_handle<> await_suspend(FrameHandle parent);
        void await_resume();
    };
    ChildAwaiter operator co_await() && noexcept;

private:
    friend class RoutineScheduler;
    explicit Routine(FrameHandle frame) noexcept : frame_(frame) {}
    FrameHandle Release() noexcept;

    FrameHandle frame_;
};

// Tolerance of timed waits, in seconds (see above).
inline constexpr double WAIT_TOLERANCE = 1e-5;

namespace detail {
enum class WaitKind { Frame, GameTime, UnscaledTime, Condition };
// Records what the suspending routine waits for.
void Suspend(Routine::promise_type& promise, WaitKind kind, double seconds, std::function<bool()> predicate);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) const {
        detail::Suspend(frame.promise(), detail::WaitKind::Frame, 0.0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) const {
        detail::Suspend(frame.promise(), detail::WaitKind::GameTime, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct WaitUnscaled {
    explicit WaitUnscaled(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) const {
        detail::Suspend(frame.promise(), detail::WaitKind::UnscaledTime, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) {
        detail::Suspend(frame.promise(), detail::WaitKind::Condition, 0.0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// Names one started routine. Default-constructed: none. Copies name the same
// routine; a handle stays safe to use after its routine ended (it then simply
// is not running) and after its scheduler is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsNone() const { return id_ == 0; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return a.id_ == b.id_ && !a.task_.owner_before(b.task_) && !b.task_.owner_before(a.task_);
    }

private:
    friend class RoutineScheduler;
    RoutineHandle(std::weak_ptr<detail::RoutineTask> task, std::uint64_t id) : task_(std::move(task)), id_(id) {}
    std::weak_ptr<detail::RoutineTask> task_;
    std::uint64_t id_ = 0;
};

// Runs routines on behalf of owners (components). Stopping a routine never
// destroys its frame while it runs: a routine stopped during its own step (by
// itself, or by a handler of an event it raised) finishes that step up to its
// next suspension and is destroyed there. An exception escaping a routine is
// logged as an error with its message and ends that routine only.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step at once. If the routine ends (or is stopped)
    // within that step, the returned handle is already not running.
    RoutineHandle Start(const void* owner, Routine routine);
    // Stops the routine if it runs; does nothing otherwise.
    void Stop(const RoutineHandle& handle);
    // Stops every running routine of that owner.
    void StopOwnedBy(const void* owner);
    // Called once per frame by the frame loop; resumes what is due.
    void Advance(float scaledDelta, float unscaledDelta);

    bool IsRunning(const RoutineHandle& handle) const;
    // Routines started and neither ended nor stopped.
    std::size_t RunningCount() const { return running_; }

private:
    friend void detail::Suspend(Routine::promise_type&, detail::WaitKind, double, std::function<bool()>);

    void Resume(detail::RoutineTask& task);
    void AfterStep(detail::RoutineTask& task);
    void RequestStop(detail::RoutineTask& task);
    void DestroyFrames(detail::RoutineTask& task);
    void SweepIfIdle();
    bool IsDue(detail::RoutineTask& task, float scaledDelta, float unscaledDelta);

    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
    std::uint64_t lastId_ = 0;
    std::uint64_t advances_ = 0;  // Advance calls begun
    bool advancing_ = false;
    int busy_ = 0;                // Start or Advance calls on the stack
    std::size_t running_ = 0;
};

}  // namespace Engine
