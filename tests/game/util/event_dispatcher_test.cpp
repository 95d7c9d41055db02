/*
 * Checks EventDispatcher's handler lists with the same cases that EventDispacher's tests use.
 * Handlers are kept by event name in a static table, one table for each list of argument types.
 * Every test registers handlers, dispatches and then compares the recorded calls, so a missing,
 * extra or misplaced call fails it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/util/event_dispatcher.h"

namespace carom {
namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    // Static tables carry over from test to test, while the handlers refer to a fixture that is
    // about to be destroyed. Every argument form used in these tests therefore has to be emptied
    // here.
    void TearDown() override {
        EventDispatcher<>::eventTable().clear();
        EventDispatcher<int>::eventTable().clear();
        EventDispatcher<std::string>::eventTable().clear();
        EventDispatcher<int, std::string>::eventTable().clear();
    }
    std::vector<std::string> calls;
    Callback<> a{[this] { calls.push_back("A"); }};
    Callback<> b{[this] { calls.push_back("B"); }};
};

TEST_F(EventDispatcherTest, CallsHandlersInTheOrderAdded) {
    EventDispatcher<>::AddListener("win", a);
    EventDispatcher<>::AddListener("win", b);
    EventDispatcher<>::Dispatch("win");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

// The list may hold the same handler twice; one removal drops one entry, leaving a single call.
TEST_F(EventDispatcherTest, AddedTwiceRemovedOnceRunsOnce) {
    EventDispatcher<>::AddListener("win", a);
    EventDispatcher<>::AddListener("win", a);
    EventDispatcher<>::RemoveListener("win", a);
    EventDispatcher<>::Dispatch("win");
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// The name must go along with its last handler, and dispatching it afterwards is harmless.
TEST_F(EventDispatcherTest, RemovingTheLastHandlerRemovesTheName) {
    EventDispatcher<>::AddListener("win", a);
    EventDispatcher<>::RemoveListener("win", a);
    EXPECT_FALSE(EventDispatcher<>::HasEvent("win"));
    EventDispatcher<>::Dispatch("win");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, UnknownNamesAndHandlersChangeNothing) {
    EventDispatcher<>::RemoveListener("never", a);
    EventDispatcher<>::Dispatch("never");
    EventDispatcher<>::AddListener("win", a);
    // Removing a handler that was never added to a known name must not disturb the one that was.
    EventDispatcher<>::RemoveListener("win", b);
    EventDispatcher<>::RemoveListener("Win", a);  // names are case-sensitive
    EventDispatcher<>::Dispatch("win");
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(EventDispatcher<>::HasEvent("never"));
}

// Unlike a name whose last handler was removed, a name added with null counts as present, though
// it has nothing to call.
TEST_F(EventDispatcherTest, NullHandlerLeavesTheNameWithAnEmptyList) {
    EventDispatcher<>::AddListener("quiet", nullptr);
    EXPECT_TRUE(EventDispatcher<>::HasEvent("quiet"));
    EventDispatcher<>::Dispatch("quiet");
}

TEST_F(EventDispatcherTest, FormsWithDifferentArgumentsNeverMeet) {
    EventDispatcher<int>::AddListener("score", Callback<int>([&](int v) { calls.push_back("int " + std::to_string(v)); }));
    EventDispatcher<std::string>::AddListener("score",
                                             Callback<std::string>([&](std::string v) { calls.push_back("str " + v); }));
    EventDispatcher<>::AddListener("score", a);
    EventDispatcher<int, std::string>::AddListener(
        "score", Callback<int, std::string>([&](int n, std::string s) { calls.push_back(s + std::to_string(n)); }));
    // The argument types choose the table: 3 reaches only the int handler, and 4 with "pair " only
    // the two-argument one, giving "pair 4".
    EventDispatcher<int>::Dispatch("score", 3);
    EventDispatcher<int, std::string>::Dispatch("score", 4, "pair ");
    EXPECT_EQ(calls, (std::vector<std::string>{"int 3", "pair 4"}));
}

TEST_F(EventDispatcherTest, HandlerRemovingItselfFinishesTheCurrentDispatch) {
    Callback<> self;
    // Capturing by reference lets the lambda see the callback assigned to self on this line, which
    // is the one it must remove.
    self = Callback<>([&] {
        calls.push_back("self");
        EventDispatcher<>::RemoveListener("tick", self);
    });
    EventDispatcher<>::AddListener("tick", self);
    EventDispatcher<>::AddListener("tick", b);
    // self removes itself during this dispatch, yet B must still run; the next dispatch then
    // reaches only B.
    EventDispatcher<>::Dispatch("tick");
    EventDispatcher<>::Dispatch("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "B", "B"}));
}

// A throw is neither caught nor postponed: it leaves Dispatch at once, so a is not called.
TEST_F(EventDispatcherTest, AThrowingHandlerStopsTheRestOfThatDispatch) {
    EventDispatcher<>::AddListener("boom", Callback<>([] { throw std::runtime_error("handler failed"); }));
    EventDispatcher<>::AddListener("boom", a);
    EXPECT_THROW(EventDispatcher<>::Dispatch("boom"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace carom
