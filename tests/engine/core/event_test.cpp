// Multicast notifications: order, duplicates, removal, dispatch over a snapshot, connections.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

using engine::Connection;
using engine::Event;

namespace {

// Exercises Event and Connection by having listeners record their calls and comparing the record
// with the expected order after each dispatch. Bound methods are removed by target and method,
// lambdas by the id that Add returns or through the Connection that Connect returns. A Listener
// holds only a pointer to its record, so the record must outlive the dispatches. The later tests
// also change subscriptions from inside a running listener.
struct Listener {
    std::string name;
    std::vector<std::string>* calls;
    void OnPing() { calls->push_back(name); }
    void OnValue(int v) { calls->push_back(name + std::to_string(v)); }
};

struct DerivedListener : Listener {};

}  // namespace

TEST(Event, ListenersRunInSubscribeOrderAndTwiceWhenAddedTwice) {
    std::vector<std::string> calls;
    Listener a{"a", &calls}, b{"b", &calls};
    Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
    EXPECT_EQ(e.ListenerCount(), 3u);
}

struct RemovalCase {
    const char* name;
    std::vector<std::string> added;  // in order
    std::string removed;
    std::vector<std::string> called;
};
void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.name;
}

class EventRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(EventRemoval, RemovesTheLastMatchingEntry) {
    const RemovalCase& c = GetParam();
    std::vector<std::string> calls;
    // Held by unique_ptr so that their addresses stay put while the vector grows; the event is
    // given raw pointers to them.
    std::vector<std::unique_ptr<Listener>> listeners;
    // Makes a listener the first time its name is asked for, so "c" in NotSubscribed is a real
    // object that was never added.
    auto get = [&](const std::string& n) -> Listener* {
        for (auto& l : listeners)
            if (l->name == n) return l.get();
        listeners.push_back(std::make_unique<Listener>(Listener{n, &calls}));
        return listeners.back().get();
    };
    Event<> e;
    for (auto& n : c.added) e.Add(get(n), &Listener::OnPing);
    e.Remove(get(c.removed), &Listener::OnPing);
    e();
    EXPECT_EQ(calls, c.called);
}

// Removing a from a, b, a must leave a, b; dropping the first match instead would leave b, a.
INSTANTIATE_TEST_SUITE_P(Cases, EventRemoval,
                         testing::Values(RemovalCase{"LastOfTwo", {"a", "b", "a"}, "a", {"a", "b"}},
                                         RemovalCase{"OnlyOne", {"a", "b"}, "a", {"b"}},
                                         RemovalCase{"NotSubscribed", {"a", "b"}, "c", {"a", "b"}},
                                         RemovalCase{"EveryEntryButOne", {"b", "b", "b"}, "b", {"b", "b"}}),
                         [](const testing::TestParamInfo<RemovalCase>& tested) {
                             // This becomes part of the test's name, so a case name may hold only
                             // letters, digits and underscores.
                             return std::string(tested.param.name);
                         });

TEST(Event, ListenersAreToldApartByTargetAndMethod) {
    std::vector<std::string> calls;
    Listener a{"a", &calls}, b{"b", &calls};
    Event<> e;
    e.Add(&a, &Listener::OnPing);
    e.Add(&b, &Listener::OnPing);
    e.Remove(&a, &Listener::OnPing);
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));

    // A method inherited from a base class can be added and removed through the derived object.
    DerivedListener d;
    d.name = "d";
    d.calls = &calls;
    e.Add(&d, &Listener::OnPing);
    e.Remove(&d, &Listener::OnPing);
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, DispatchRunsOverASnapshot) {
    std::vector<std::string> calls;
    Event<> e;
    // The ids are captured by reference because each lambda is built before Add returns its id.
    std::uint64_t second = 0;
    std::uint64_t self = 0;
    e.Add([&] {
        calls.push_back("first");
        // Unsubscribing a later listener during dispatch is safe; it still runs this time.
        e.Remove(second);
        e.Add([&] { calls.push_back("added"); });
    });
    second = e.Add([&] { calls.push_back("second"); });
    self = e.Add([&] {
        calls.push_back("self");
        e.Remove(self);
    });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "self"}));
    calls.clear();
    // The first pass left "first" and "added" subscribed. This pass removes an id that is already
    // gone and adds another "added", which is not in this pass's snapshot.
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ClearingDuringDispatchFinishesTheDispatch) {
    int calls = 0;
    Event<> e;
    e.Add([&] {
        ++calls;
        // Empties the list while this listener is still running; the second one still gets its
        // turn, so calls reaches 2.
        e.Clear();
    });
    e.Add([&] { ++calls; });
    e.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(e.HasListeners());
}

TEST(Event, ConnectionRemovesItsListenerWhenItGoes) {
    std::vector<int> seen;
    Event<int> e;
    {
        Connection c = e.Connect([&](int v) { seen.push_back(v); });
        EXPECT_TRUE(c.Connected());
        e.Invoke(1);
        // The move hands over the subscription, so 2 is seen exactly once. It ends when moved
        // leaves the block, before 3 is sent.
        Connection moved = std::move(c);
        EXPECT_FALSE(c.Connected());
        e.Invoke(2);
    }
    e.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    Connection early = e.Connect([&](int v) { seen.push_back(v * 10); });
    early.Reset();
    early.Reset();
    e.Invoke(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Event, ConnectionOutlivingItsEventIsSafe) {
    Connection c;
    {
        Event<> e;
        c = e.Connect([] {});
        EXPECT_EQ(e.ListenerCount(), 1u);
    }
    c.Reset();  // the event is gone: nothing to remove, nothing touched
    EXPECT_FALSE(c.Connected());
}

TEST(Event, ConnectionCanEndItsOwnSubscriptionDuringDispatch) {
    int calls = 0;
    Event<> e;
    Connection c;
    // The lambda refers to c itself, which holds the connection only after Connect returns; the
    // first Invoke comes later, so Reset finds it set.
    c = e.Connect([&] {
        ++calls;
        c.Reset();
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
}
