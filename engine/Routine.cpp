#include "engine/Routine.h"

#include <string>
#include <utility>

#include "engine/Log.h"

namespace Engine {

namespace detail {

enum class TaskState {
    Running,
    Stopping,  // stopped during its own step; destroyed at its next suspension
    Ended,     // frames destroyed; the entry goes at the next sweep
};

// One started routine: the chain of frames it runs (the routine itself and the
// routines it awaits, innermost last) and what its innermost frame waits for.
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr;
    std::vector<Routine::FrameHandle> frames;
    TaskState state = TaskState::Running;
    bool stepping = false;  // one of its frames is running right now
    WaitKind wait = WaitKind::Frame;
    double remaining = 0.0;
    std::function<bool()> predicate;
    std::uint64_t firstAdvance = 0;  // the first Advance that looks at the wait
};

}  // namespace detail

using detail::RoutineTask;
using detail::TaskState;

namespace {

// Keeps the task list from being swept while a public call is on the stack;
// frames being destroyed may call back into the scheduler.
struct BusyScope {
    explicit BusyScope(int& counter) : busy(counter) { ++busy; }
    ~BusyScope() { --busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    int& busy;
};

void LogFailure(const std::exception_ptr& error) {
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    Log::Error("[Routines] A routine ended by an exception: " + message);
}

}  // namespace

// --- Routine ---------------------------------------------------------------

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

Routine::FrameHandle Routine::Release() noexcept { return std::exchange(frame_, {}); }

Routine::ChildAwaiter Routine::operator co_await() && noexcept { return ChildAwaiter{Release()}; }

Coro::coroutine_handle<> Routine::ChildAwaiter::await_suspend(FrameHandle parent) {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    task->frames.push_back(child);
    return child;  // the child's first step runs now, inside the parent's step
}

void Routine::ChildAwaiter::await_resume() {
    if (!child) return;
    RoutineTask* task = child.promise().task;
    // The child is suspended at its end and is the innermost frame.
    task->frames.pop_back();
    std::exception_ptr error = std::move(child.promise().error);
    child.destroy();
    child = {};
    if (error) std::rethrow_exception(error);
}

Coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(FrameHandle frame) noexcept {
    RoutineTask* task = frame.promise().task;
    // A child hands control straight back to its parent, which destroys it;
    // the outermost routine returns to the scheduler.
    if (task && task->frames.size() > 1) return task->frames[task->frames.size() - 2];
    return Coro::noop_coroutine();
}

void detail::Suspend(Routine::promise_type& promise, WaitKind kind, double seconds, std::function<bool()> predicate) {
    // Routine frames only ever run under a scheduler, so the task is set.
    RoutineTask* task = promise.task;
    RoutineScheduler* scheduler = task->scheduler;
    task->wait = kind;
    task->remaining = seconds;
    task->predicate = std::move(predicate);
    // See the header: a wait begun outside Advance belongs to the frame whose
    // Advance comes next, so it starts counting one Advance later.
    task->firstAdvance = scheduler->advances_ + (scheduler->advancing_ ? 1 : 2);
}

// --- RoutineScheduler ------------------------------------------------------

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    BusyScope busy(busy_);
    // Re-read the size: a frame's destructor may start another routine.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        std::shared_ptr<RoutineTask> task = tasks_[i];
        if (task->state != TaskState::Ended) {
            task->state = TaskState::Ended;
            DestroyFrames(*task);
        }
    }
    running_ = 0;
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    Routine::FrameHandle frame = routine.Release();
    if (!frame) return {};
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->owner = owner;
    frame.promise().task = task.get();
    task->frames.push_back(frame);
    tasks_.push_back(task);
    ++running_;
    RoutineHandle handle(task, ++lastId_);
    {
        BusyScope busy(busy_);
        Resume(*task);
    }
    SweepIfIdle();
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    std::shared_ptr<RoutineTask> task = handle.task_.lock();
    if (!task || task->scheduler != this) return;
    {
        BusyScope busy(busy_);
        RequestStop(*task);
    }
    SweepIfIdle();
}

void RoutineScheduler::StopOwnedBy(const void* owner) {
    {
        BusyScope busy(busy_);
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            std::shared_ptr<RoutineTask> task = tasks_[i];
            if (task->owner == owner) RequestStop(*task);
        }
    }
    SweepIfIdle();
}

void RoutineScheduler::Advance(float scaledDelta, float unscaledDelta) {
    if (advancing_) return;  // once per frame; a routine cannot advance time itself
    {
        BusyScope busy(busy_);
        advancing_ = true;
        ++advances_;
        // Routines started during this pass sit beyond `count`; their first
        // waits are not due before the next Advance anyway.
        const std::size_t count = tasks_.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<RoutineTask> task = tasks_[i];
            if (task->state != TaskState::Running || task->stepping || task->firstAdvance > advances_) continue;
            bool due = false;
            try {
                due = IsDue(*task, scaledDelta, unscaledDelta);
            } catch (...) {
                LogFailure(std::current_exception());
                RequestStop(*task);
                continue;
            }
            // The predicate may have stopped its own routine.
            if (!due || task->state != TaskState::Running) continue;
            task->predicate = nullptr;
            Resume(*task);
        }
        advancing_ = false;
    }
    SweepIfIdle();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    std::shared_ptr<RoutineTask> task = handle.task_.lock();
    return task && task->scheduler == this && task->state == TaskState::Running;
}

bool RoutineScheduler::IsDue(RoutineTask& task, float scaledDelta, float unscaledDelta) {
    switch (task.wait) {
        case detail::WaitKind::Frame:
            return true;
        case detail::WaitKind::GameTime:
            task.remaining -= static_cast<double>(scaledDelta);
            return task.remaining <= WAIT_TOLERANCE;
        case detail::WaitKind::UnscaledTime:
            task.remaining -= static_cast<double>(unscaledDelta);
            return task.remaining <= WAIT_TOLERANCE;
        case detail::WaitKind::Condition:
            return !task.predicate || task.predicate();
    }
    return true;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.stepping = true;
    // Exceptions never leave resume(): each frame's promise keeps its own.
    Routine::FrameHandle innermost = task.frames.back();
    innermost.resume();
    task.stepping = false;
    AfterStep(task);
}

void RoutineScheduler::AfterStep(RoutineTask& task) {
    Routine::FrameHandle root = task.frames.front();
    if (root.done()) {
        std::exception_ptr error = std::move(root.promise().error);
        if (task.state == TaskState::Running) --running_;
        task.state = TaskState::Ended;
        DestroyFrames(task);
        if (error) LogFailure(error);
    } else if (task.state == TaskState::Stopping) {
        task.state = TaskState::Ended;
        DestroyFrames(task);
    }
}

void RoutineScheduler::RequestStop(RoutineTask& task) {
    if (task.state != TaskState::Running) return;
    --running_;
    if (task.stepping) {
        // Never destroy a running frame: the step goes on to its next
        // suspension and AfterStep destroys it there.
        task.state = TaskState::Stopping;
    } else {
        task.state = TaskState::Ended;
        DestroyFrames(task);
    }
}

void RoutineScheduler::DestroyFrames(RoutineTask& task) {
    // Innermost first, as a call stack unwinds. Popping before destroying keeps
    // a re-entrant stop from seeing a frame twice.
    while (!task.frames.empty()) {
        Routine::FrameHandle frame = task.frames.back();
        task.frames.pop_back();
        frame.destroy();
    }
}

void RoutineScheduler::SweepIfIdle() {
    if (busy_ != 0) return;
    // Most frames end no routine: then there is nothing to sweep, and running
    // routines (a sailing ship) cost no allocation per frame.
    bool anyEnded = false;
    for (const auto& task : tasks_) anyEnded = anyEnded || task->state == TaskState::Ended;
    if (!anyEnded) return;
    BusyScope busy(busy_);
    std::vector<std::shared_ptr<RoutineTask>> kept;
    std::vector<std::shared_ptr<RoutineTask>> ended;
    kept.reserve(tasks_.size());
    for (auto& task : tasks_) (task->state == TaskState::Ended ? ended : kept).push_back(std::move(task));
    tasks_ = std::move(kept);
    // `ended` dies here, with the scheduler consistent, while sweeping is blocked.
}

}  // namespace Engine
