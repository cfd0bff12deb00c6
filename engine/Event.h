#pragma once
// Events: a publisher exposes an Event<Args...>; any number of handlers subscribe
// and are called synchronously, in subscription order, inside Raise. Several game
// flows depend on that order (the turn counter must hear a rotation before the
// voyage controller does), so the order is part of the contract.
//
// Raising is re-entrant and tolerates changes from inside a handler:
// - a handler unsubscribed during a raise (itself or another) is not called later
//   in that raise, and its callable is kept alive until the raise is over, so a
//   handler may unsubscribe itself and go on running;
// - a handler subscribed during a raise is first called by the next raise;
// - a handler may raise the same event again (a nested raise sees the handlers
//   as they are at its own start);
// - the event may even be destroyed by a handler: the raise then stops.
// An exception from a handler leaves Raise and reaches the raiser; the event
// stays usable.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Names one subscription of one event. Default-constructed: no subscription.
class EventToken {
public:
    EventToken() = default;
    bool IsNone() const { return id_ == 0; }
    friend bool operator==(const EventToken&, const EventToken&) = default;

private:
    template <typename... Args>
    friend class Event;
    explicit EventToken(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {
// The part of an event's state that a Subscription needs, free of the
// argument types so one Subscription type serves every event.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// A subscription that ends when this object is destroyed (or Reset). Components
// hold these as members so that a destroyed listener is never called. Safe when
// the event is gone first: it then does nothing.
class Subscription {
public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : event_(std::move(other.event_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }

    // Unsubscribes now (if still subscribed).
    void Reset() {
        if (id_ != 0) {
            if (auto event = event_.lock()) event->Remove(id_);
        }
        event_.reset();
        id_ = 0;
    }
    // Subscribed to an event that still exists.
    bool IsActive() const { return id_ != 0 && !event_.expired(); }

private:
    template <typename... Args>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventCore> event, std::uint64_t id) : event_(std::move(event)), id_(id) {}

    std::weak_ptr<detail::EventCore> event_;
    std::uint64_t id_ = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() {
        if (state_) state_->destroyed = true;
    }
    // A publisher's subscribers are not copied with it.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            if (state_) state_->destroyed = true;
            state_ = std::move(other.state_);
        }
        return *this;
    }

    EventToken Subscribe(Handler handler) {
        State& state = Ensure();
        const std::uint64_t id = ++state.lastId;
        state.slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
        return EventToken(id);
    }

    // The same, ended by the returned object's destruction.
    [[nodiscard]] Subscription SubscribeScoped(Handler handler) {
        const EventToken token = Subscribe(std::move(handler));
        return Subscription(std::weak_ptr<detail::EventCore>(state_), token.id_);
    }

    // Removes the subscription; unknown or already removed tokens do nothing.
    // Returns whether a subscription was removed.
    bool Unsubscribe(const EventToken& token) {
        return state_ && token.id_ != 0 && state_->RemoveId(token.id_);
    }

    void Raise(Args... args) {
        if (!state_) return;
        // Holding the state keeps it alive even if a handler destroys the event.
        std::shared_ptr<State> state = state_;
        RaiseScope scope(*state);
        // Handlers subscribed from here on sit beyond `count` and wait for the
        // next raise. Slots are never erased while a raise runs, so indices hold.
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count && !state->destroyed; ++i) {
            std::shared_ptr<Slot> slot = state->slots[i];
            if (slot->alive) slot->handler(args...);
        }
    }

    // Handlers currently subscribed.
    std::size_t SubscriberCount() const {
        if (!state_) return 0;
        std::size_t n = 0;
        for (const auto& slot : state_->slots) n += slot->alive ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };

    struct State final : detail::EventCore {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t lastId = 0;
        int raising = 0;
        bool destroyed = false;

        bool RemoveId(std::uint64_t id) {
            for (auto& slot : slots) {
                if (slot->id == id && slot->alive) {
                    slot->alive = false;
                    if (raising == 0) Compact();
                    return true;
                }
            }
            return false;
        }
        void Remove(std::uint64_t id) override { RemoveId(id); }
        void Compact() {
            std::erase_if(slots, [](const std::shared_ptr<Slot>& slot) { return !slot->alive; });
        }
    };

    // Counts nested raises and compacts once the outermost one ends, also when
    // a handler throws.
    struct RaiseScope {
        explicit RaiseScope(State& s) : state(s) { ++state.raising; }
        ~RaiseScope() {
            if (--state.raising == 0) state.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        State& state;
    };

    State& Ensure() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    std::shared_ptr<State> state_;
};

// An event that only its owner raises: outsiders subscribe and unsubscribe
// (it is their sink), while Raise is private to `Owner`, so no listener can
// announce what the owner did not do. Publishers hold one as a public member:
//   class Board { public: Engine::OwnedEvent<Board, Tile&> OnTurned; };
template <class Owner, typename... Args>
class OwnedEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    EventToken Subscribe(Handler handler) { return event_.Subscribe(std::move(handler)); }
    [[nodiscard]] Subscription SubscribeScoped(Handler handler) { return event_.SubscribeScoped(std::move(handler)); }
    bool Unsubscribe(const EventToken& token) { return event_.Unsubscribe(token); }
    std::size_t SubscriberCount() const { return event_.SubscriberCount(); }

private:
    friend Owner;
    void Raise(Args... args) { event_.Raise(std::forward<Args>(args)...); }

    Event<Args...> event_;
};

}  // namespace Engine
