/*
 * Exercises the two event buses by letting listeners append their names to one global list and
 * comparing that list after each raise. A Recorder stands for an ordinary object and can run extra
 * code in the middle of its call, StaticListener for a free function, and ListenerComponent for an
 * object the scene may destroy. The fixture empties the list before each test; within a test it
 * must be cleared between raises that are checked separately. The last test covers
 * UtilsEvent::Excute and needs no bus.
 */
#include <any>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventBroader.h"
#include "core/events/EventDispatcher.h"
#include "core/utils/UtilsEvent.h"
#include "engine/scene/Scene.h"
#include "tests/core/CoreFixture.h"

namespace {

std::vector<std::string> gCalls;

// Two methods with the same signature let a test tell listeners apart by method as well as by
// object. The name is recorded first, so calls nested through during come after it in the list.
struct Recorder {
    std::string name;
    std::function<void()> during;  // runs inside the call, after it is recorded

    void On(const std::any&) {
        gCalls.push_back(name);
        if (during) during();
    }
    void Other(const std::any&) { gCalls.push_back(name + ".Other"); }
};

void StaticListener(const std::any& payload) {
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing, so a raise with 5 records "static 5" and one without a payload "static -1".
    const int* value = std::any_cast<int>(&payload);
    gCalls.push_back("static " + std::to_string(value ? *value : -1));
}

class ListenerComponent : public engine::Component {
    ENGINE_COMPONENT(ListenerComponent)
public:
    void On(const std::any&) { gCalls.push_back("component"); }
};

class EventBusTest : public CoreFixture {
protected:
    EventBusTest() { gCalls.clear(); }
    // Bound once per test. A test that resets the singletons in its body has to fetch the bus
    // again.
    EventBroader& bus = EventBroader::inst();
};

TEST_F(EventBusTest, ListenerIdentityKeepsOneOfEachInAddOrder) {
    Recorder a{"a"}, b{"b"};
    bus.AddEvent("k", &a, &Recorder::On);
    bus.AddEvent("k", &a, &Recorder::On);  // same method, same object: once
    bus.AddEvent("k", &b, &Recorder::On);  // same method, other object: another listener
    bus.AddEvent("k", &a, &Recorder::Other);
    bus.AddEvent("k", &StaticListener);
    bus.AddEvent("k", &StaticListener);
    bus.BroadEvent("k", 5);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b", "a.Other", "static 5"}));
    EXPECT_EQ(bus.ListenerCount("k"), 4u);

    gCalls.clear();
    // Removal needs the same object and method as the adding did: a.On goes but a.Other stays, and
    // b.Other was never added, so b.On is untouched.
    bus.RemoveEvent("k", &a, &Recorder::On);
    bus.RemoveEvent("k", &StaticListener);
    bus.RemoveEvent("k", &b, &Recorder::Other);  // not there: nothing
    bus.RemoveEvent("absent", &b, &Recorder::On);
    bus.BroadEvent("k");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b", "a.Other"}));
}

TEST_F(EventBusTest, NothingHappensForUnknownEmptyOrEmptiedKeys) {
    Recorder a{"a"};
    bus.BroadEvent("never");
    bus.BroadEvent("");
    bus.AddEvent("", &a, &Recorder::On);
    // The casts give the null a type, which the overloads need to pick a listener kind.
    bus.AddEvent("k", static_cast<Recorder*>(nullptr), &Recorder::On);
    bus.AddEvent("k", static_cast<void (*)(const std::any&)>(nullptr));
    EXPECT_EQ(bus.ListenerCount(""), 0u);
    EXPECT_EQ(bus.ListenerCount("k"), 0u);

    bus.AddEvent("k", &a, &Recorder::On);
    bus.RemoveEvent("k", &a, &Recorder::On);
    bus.BroadEvent("k");
    EXPECT_TRUE(gCalls.empty());
    bus.AddEvent("k", &a, &Recorder::On);
    bus.BroadEvent("k");
    EXPECT_EQ(gCalls, std::vector<std::string>{"a"});
}

TEST_F(EventBusTest, TheTwoBusesNeverHearEachOther) {
    Recorder onBroader{"broader"}, onDispatcher{"dispatcher"};
    EventBroader::inst().AddEvent("OnLanguageChange", &onBroader, &Recorder::On);
    EventDispatcher::inst().AddEvent("OnLanguageChange", &onDispatcher, &Recorder::On);
    EventBroader::inst().BroadEvent("OnLanguageChange");
    EXPECT_EQ(gCalls, std::vector<std::string>{"broader"});
    gCalls.clear();
    EventDispatcher::inst().DispatchEvent("OnLanguageChange");
    EXPECT_EQ(gCalls, std::vector<std::string>{"dispatcher"});
}

// Changes made by listeners during a raise: removals are skipped at once, additions wait for the next raise,
// and a nested raise runs to its end before the outer one goes on.
TEST_F(EventBusTest, ChangesDuringARaiseTakeEffectAsDocumented) {
    struct Case {
        const char* name;
        std::function<void(Recorder& a, Recorder& b, Recorder& c, Recorder& late)> during;  // run inside a
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    // This pointer hides the fixture's member on purpose. The cases capture it by reference, so
    // pointing it at a fresh bus in each round also redirects the lambdas already in the table.
    EventBroader* bus = &this->bus;
    const Case cases[] = {
        {"a removes itself",
         [&bus](Recorder& a, Recorder&, Recorder&, Recorder&) { bus->RemoveEvent("k", &a, &Recorder::On); },
         {"a", "b", "c"}, {"b", "c"}},
        {"a removes c",
         [&bus](Recorder&, Recorder&, Recorder& c, Recorder&) { bus->RemoveEvent("k", &c, &Recorder::On); },
         {"a", "b"}, {"a", "b"}},
        {"a adds late",
         [&bus](Recorder&, Recorder&, Recorder&, Recorder& late) { bus->AddEvent("k", &late, &Recorder::On); },
         {"a", "b", "c"}, {"a", "b", "c", "late"}},
        {"a raises another key",
         [&bus](Recorder&, Recorder&, Recorder&, Recorder& late) {
             bus->AddEvent("inner", &late, &Recorder::Other);
             bus->BroadEvent("inner");
         },
         {"a", "late.Other", "b", "c"}, {"a", "b", "c"}},
        {"a clears the key",
         [&bus](Recorder&, Recorder&, Recorder&, Recorder&) { bus->ClearEvent("k"); },
         {"a"}, {}},
    };
    for (const auto& c : cases) {
        // The recorders die at the end of each round, so the bus holding pointers to them is
        // dropped before the next one begins.
        SingletonRegistry::ResetForTests();
        bus = &EventBroader::inst();
        Recorder a{"a"}, b{"b"}, cc{"c"}, late{"late"};
        // The change is made in the first raise only, so the second shows its lasting effect:
        // "late.Other" appears once, while an added "late" is heard from then on.
        bool once = false;
        a.during = [&] {
            if (once) return;
            once = true;
            c.during(a, b, cc, late);
        };
        bus->AddEvent("k", &a, &Recorder::On);
        bus->AddEvent("k", &b, &Recorder::On);
        bus->AddEvent("k", &cc, &Recorder::On);
        gCalls.clear();
        bus->BroadEvent("k");
        EXPECT_EQ(gCalls, c.first) << c.name;
        gCalls.clear();
        bus->BroadEvent("k");
        EXPECT_EQ(gCalls, c.second) << c.name;
    }
}

TEST_F(EventBusTest, ListenersWhoseObjectDiedAreSkipped) {
    auto* go = engine::GameObject::Create("listener");
    auto* component = go->AddComponent<ListenerComponent>();
    Recorder after{"after"};
    bus.AddEvent("k", component, &ListenerComponent::On);
    bus.AddEvent("k", &after, &Recorder::On);
    bus.BroadEvent("k");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"component", "after"}));

    gCalls.clear();
    engine::Destroy(go);  // gone at once, freed at the end of the frame
    // Raised once while the destroyed component still occupies memory and once after the frame has
    // freed it; both times only "after" may be recorded.
    bus.BroadEvent("k");
    harness->Step();
    bus.BroadEvent("k");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"after", "after"}));
}

TEST_F(EventBusTest, RaisesFromAnotherThreadAreSerialised) {
    // A plain int without a lock: two threads add 1000 each, and the total is reliably 2000 only
    // if the bus lets one call finish before the next.
    int count = 0;
    struct Counter {
        int* count;
        void On(const std::any&) { ++*count; }
    } counter{&count};
    bus.AddEvent("k", &counter, &Counter::On);
    std::thread other([&] {
        for (int i = 0; i < 1000; ++i) bus.BroadEvent("k");
    });
    for (int i = 0; i < 1000; ++i) bus.BroadEvent("k");
    other.join();
    EXPECT_EQ(count, 2000);
}

TEST(UtilsEvent, ExcuteCallsOnlyWhatIsSet) {
    std::function<void(int, int)> unset;
    UtilsEvent::Excute(unset, 1, 2);  // nothing, no throw
    int sum = 0;
    std::function<void(int, int)> set = [&](int a, int b) { sum = a + b; };
    UtilsEvent::Excute(set, 3, 4);
    EXPECT_EQ(sum, 7);
    // An event takes the same path as a function: without listeners the call does nothing, and
    // after Add the value 9 arrives.
    engine::Event<int> event;
    UtilsEvent::Excute(event, 1);
    event.Add([&](int v) { sum = v; });
    UtilsEvent::Excute(event, 9);
    EXPECT_EQ(sum, 9);
}

}  // namespace
