/*
 * Checks the engine's event type by having handlers append text to a list and comparing that list
 * with the expected calls after a raise. The early tests cover subscribing, removal by token and
 * raising with nobody listening. The middle ones let a handler alter the event while a raise is
 * running: remove, add, raise again, throw or destroy it. The last ones cover subscriptions that
 * end with their holder, and events that outsiders can join but not raise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"

using Engine::Event;
using Engine::EventToken;
using Engine::Subscription;

namespace {
using Calls = std::vector<std::string>;
}

TEST(Event, CallsHandlersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    Calls calls;
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    EventToken b = event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("c" + std::to_string(n) + s); });
    event.Raise(1, "x");
    EXPECT_EQ(calls, (Calls{"a1x", "b1x", "c1x"}));

    calls.clear();
    EXPECT_TRUE(event.Unsubscribe(b));
    // A token works once: the second removal returns false, as does a default token that no
    // Subscribe returned. Neither attempt disturbs the two handlers left.
    EXPECT_FALSE(event.Unsubscribe(b));
    EXPECT_FALSE(event.Unsubscribe(EventToken{}));
    event.Raise(2, "y");
    EXPECT_EQ(calls, (Calls{"a2y", "c2y"}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, RaisingWithoutSubscribersDoesNothing) {
    Event<int> never;
    never.Raise(1);
    Event<int> emptied;
    emptied.Unsubscribe(emptied.Subscribe([](int) { FAIL(); }));
    emptied.Raise(2);
    Event<int> moved;
    Event<int> target = std::move(moved);
    moved.Raise(3);  // NOLINT(bugprone-use-after-move): a moved-from event is empty
    EXPECT_EQ(target.SubscriberCount(), 0u);
}

// Each case wires three handlers a, b, c; some of them change the
// subscriptions when called. The first and the second raise show what the
// change did to the raise it happened in and to the next one.
TEST(Event, SubscriptionChangesDuringARaise) {
    // The handlers keep a reference to the fixture and read its tokens when they run. This lets a
    // handler remove itself, since its own token is assigned after Subscribe has already taken the
    // lambda.
    struct Fixture {
        Event<> event;
        Calls calls;
        EventToken a, b, c;
    };
    struct Case {
        const char* name;
        std::function<void(Fixture&)> wire;
        Calls first;
        Calls second;
    };
    auto plain = [](Fixture& f, const char* name) {
        return f.event.Subscribe([&f, name] { f.calls.push_back(name); });
    };
    const std::vector<Case> cases = {
        {"a removes a later handler: not called in that raise",
         [&](Fixture& f) {
             f.a = f.event.Subscribe([&f] { f.calls.push_back("a"); f.event.Unsubscribe(f.b); });
             f.b = plain(f, "b");
             f.c = plain(f, "c");
         },
         {"a", "c"}, {"a", "c"}},
        {"b removes itself: finishes, gone next time",
         [&](Fixture& f) {
             f.a = plain(f, "a");
             // The captured string must survive the handler's own removal.
             f.b = f.event.Subscribe([&f, tag = std::string("b, still alive")] {
                 // The handler is removed while it is running and then reads tag from its own
                 // closure. If removal destroyed the closure at once, the next line would copy a
                 // dead string.
                 f.event.Unsubscribe(f.b);
                 f.calls.push_back(tag);
             });
             f.c = plain(f, "c");
         },
         {"a", "b, still alive", "c"}, {"a", "c"}},
        {"c removes an earlier handler: this raise unchanged",
         [&](Fixture& f) {
             f.a = plain(f, "a");
             f.b = plain(f, "b");
             f.c = f.event.Subscribe([&f] { f.calls.push_back("c"); f.event.Unsubscribe(f.a); });
         },
         {"a", "b", "c"}, {"b", "c"}},
        {"a adds a handler once: called from the next raise on",
         [&](Fixture& f) {
             f.a = f.event.Subscribe([&f] {
                 f.calls.push_back("a");
                 // The token doubles as a flag: it is none until the first raise fills it, so the
                 // second raise adds no further handler and gives a, b, new.
                 if (f.c.IsNone()) f.c = f.event.Subscribe([&f] { f.calls.push_back("new"); });
             });
             f.b = plain(f, "b");
         },
         {"a", "b"}, {"a", "b", "new"}},
        {"b removes itself and adds a replacement",
         [&](Fixture& f) {
             f.a = plain(f, "a");
             f.b = f.event.Subscribe([&f] {
                 f.calls.push_back("b");
                 f.event.Unsubscribe(f.b);
                 // The replacement waits for the next raise, so the first one gives a, b and the
                 // second a, b2.
                 f.c = f.event.Subscribe([&f] { f.calls.push_back("b2"); });
             });
         },
         {"a", "b"}, {"a", "b2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.wire(f);
        f.event.Raise();
        EXPECT_EQ(f.calls, c.first);
        f.calls.clear();
        f.event.Raise();
        EXPECT_EQ(f.calls, c.second);
    }
}

TEST(Event, NestedRaisesRunInsideTheHandlerThatRaisedThem) {
    Event<int> event;
    Calls calls;
    EventToken late;
    event.Subscribe([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) event.Raise(1);
    });
    event.Subscribe([&](int depth) {
        calls.push_back("b" + std::to_string(depth));
        // Removed by the inner raise: the outer one must skip it too.
        if (depth == 1) event.Unsubscribe(late);
    });
    late = event.Subscribe([&](int depth) { calls.push_back("c" + std::to_string(depth)); });
    // Raise(0) calls a0, which starts Raise(1) before b0 has run: a1, then b1, which removes c.
    // Neither depth reaches c afterwards, and the outer raise resumes with b0.
    event.Raise(0);
    EXPECT_EQ(calls, (Calls{"a0", "a1", "b1", "b0"}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
    Event<> event;
    Calls calls;
    EventToken thrower;
    thrower = event.Subscribe([&] {
        event.Unsubscribe(thrower);
        throw std::runtime_error("boom");
    });
    event.Subscribe([&] { calls.push_back("second"); });
    // The exception passes out through Raise, so the second handler is not reached. The next raise
    // shows that the removal made before the throw held and that the event is not stuck in the
    // interrupted raise.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    event.Raise();
    EXPECT_EQ(calls, (Calls{"second"}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(Event, AHandlerMayDestroyTheEventItsRaiseBelongsTo) {
    auto event = std::make_unique<Event<>>();
    Calls calls;
    event->Subscribe([&] {
        calls.push_back("a");
        // This destroys the event while its Raise is still on the stack. The handler touches
        // nothing captured after this line, and b is not called.
        event.reset();
    });
    event->Subscribe([&] { calls.push_back("b"); });
    event->Raise();
    EXPECT_EQ(calls, (Calls{"a"}));
}

TEST(Subscription, EndsWithItsOwnerAndOutlivesTheEventSafely) {
    Event<int> event;
    int sum = 0;
    {
        Subscription scoped = event.SubscribeScoped([&](int n) { sum += n; });
        EXPECT_TRUE(scoped.IsActive());
        event.Raise(1);
        Subscription moved = std::move(scoped);
        EXPECT_FALSE(scoped.IsActive());  // NOLINT(bugprone-use-after-move)
        event.Raise(2);
    }
    event.Raise(100);
    // 1 arrives through scoped and 2 through moved, which took over the same subscription; 100
    // comes after the block ended it, so the sum is 3.
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(event.SubscriberCount(), 0u);

    Subscription survivor;
    {
        Event<int> shortLived;
        survivor = shortLived.SubscribeScoped([&](int n) { sum += n; });
    }
    EXPECT_FALSE(survivor.IsActive());
    survivor.Reset();  // the event is gone: nothing to do, nothing to break
}

TEST(Subscription, ResetDuringARaiseSkipsTheHandler) {
    Event<> event;
    Calls calls;
    Subscription second;
    Subscription first = event.SubscribeScoped([&] {
        calls.push_back("first");
        second.Reset();
    });
    second = event.SubscribeScoped([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (Calls{"first"}));
}

namespace {
// A publisher whose event only it raises.
class Bell {
public:
    Engine::OwnedEvent<Bell, int> OnRung;
    void Ring(int times) { OnRung.Raise(times); }
};

// Because E is a template parameter, a Raise that is inaccessible makes the concept false instead
// of stopping compilation.
template <class E>
concept RaisableFromOutside = requires(E& event) { event.Raise(1); };
}  // namespace

// Outsiders hold the event as a sink: they subscribe, and raising is the owner's alone.
static_assert(!RaisableFromOutside<Engine::OwnedEvent<Bell, int>>);
// The counterpart proves that the concept can be true, so the check above does not pass merely
// because the expression is malformed.
static_assert(RaisableFromOutside<Event<int>>);

TEST(OwnedEvent, OutsidersSubscribeAndOnlyTheOwnerRaises) {
    Bell bell;
    Calls calls;
    const EventToken token = bell.OnRung.Subscribe([&](int n) { calls.push_back("token " + std::to_string(n)); });
    {
        Subscription scoped = bell.OnRung.SubscribeScoped([&](int n) { calls.push_back("scoped " + std::to_string(n)); });
        EXPECT_EQ(bell.OnRung.SubscriberCount(), 2u);
        bell.Ring(1);
    }
    EXPECT_TRUE(bell.OnRung.Unsubscribe(token));
    bell.Ring(2);
    // Ring(2) reaches nobody: the scoped handler went with its block and the other was removed by
    // token.
    EXPECT_EQ(calls, (Calls{"token 1", "scoped 1"}));
}
