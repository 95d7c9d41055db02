/*
 * Checks how EventDispacher adds, removes and calls handlers by event name. Each list of argument
 * types has its own static table, so the same name under two forms means two separate events. The
 * tests record calls as strings in the fixture and compare the whole sequence, which covers order
 * as well as count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/util/event_dispacher.h"

namespace carom {
namespace {

class EventDispacherTest : public ::testing::Test {
protected:
    // The tables outlive each test, and the handlers in them capture the fixture, so one left
    // behind would point at a destroyed object. A test that uses a new argument form must clear
    // that form's table here too.
    void TearDown() override {
        EventDispacher<>::eventTable().clear();
        EventDispacher<int>::eventTable().clear();
        EventDispacher<std::string>::eventTable().clear();
        EventDispacher<int, std::string>::eventTable().clear();
    }
    std::vector<std::string> calls;
    Callback<> a{[this] { calls.push_back("A"); }};
    Callback<> b{[this] { calls.push_back("B"); }};
};

TEST_F(EventDispacherTest, CallsHandlersInTheOrderAdded) {
    EventDispacher<>::AddListener("win", a);
    EventDispacher<>::AddListener("win", b);
    EventDispacher<>::Dispatch("win");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

// Adding does not merge duplicates, and a removal takes out one entry, so of two entries one
// remains.
TEST_F(EventDispacherTest, AddedTwiceRemovedOnceRunsOnce) {
    EventDispacher<>::AddListener("win", a);
    EventDispacher<>::AddListener("win", a);
    EventDispacher<>::RemoveListener("win", a);
    EventDispacher<>::Dispatch("win");
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventDispacherTest, RemovingTheLastHandlerRemovesTheName) {
    EventDispacher<>::AddListener("win", a);
    EventDispacher<>::RemoveListener("win", a);
    EXPECT_FALSE(EventDispacher<>::HasEvent("win"));
    EventDispacher<>::Dispatch("win");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispacherTest, UnknownNamesAndHandlersChangeNothing) {
    EventDispacher<>::RemoveListener("never", a);
    EventDispacher<>::Dispatch("never");
    EventDispacher<>::AddListener("win", a);
    // The name is known but b was never added to it, so a must stay.
    EventDispacher<>::RemoveListener("win", b);
    EventDispacher<>::RemoveListener("Win", a);  // names are case-sensitive
    EventDispacher<>::Dispatch("win");
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(EventDispacher<>::HasEvent("never"));
}

// A null handler still registers the name, and dispatching it must run nothing and not fail.
TEST_F(EventDispacherTest, NullHandlerLeavesTheNameWithAnEmptyList) {
    EventDispacher<>::AddListener("quiet", nullptr);
    EXPECT_TRUE(EventDispacher<>::HasEvent("quiet"));
    EventDispacher<>::Dispatch("quiet");
}

TEST_F(EventDispacherTest, FormsWithDifferentArgumentsNeverMeet) {
    EventDispacher<int>::AddListener("score", Callback<int>([&](int v) { calls.push_back("int " + std::to_string(v)); }));
    EventDispacher<std::string>::AddListener("score",
                                             Callback<std::string>([&](std::string v) { calls.push_back("str " + v); }));
    EventDispacher<>::AddListener("score", a);
    EventDispacher<int, std::string>::AddListener(
        "score", Callback<int, std::string>([&](int n, std::string s) { calls.push_back(s + std::to_string(n)); }));
    // All four forms are registered under "score", but only two are dispatched, so neither "str"
    // nor "A" may show up.
    EventDispacher<int>::Dispatch("score", 3);
    EventDispacher<int, std::string>::Dispatch("score", 4, "pair ");
    EXPECT_EQ(calls, (std::vector<std::string>{"int 3", "pair 4"}));
}

TEST_F(EventDispacherTest, HandlerRemovingItselfFinishesTheCurrentDispatch) {
    Callback<> self;
    // The lambda captures self by reference because self is still empty at this point; a copy
    // would give RemoveListener an empty callback.
    self = Callback<>([&] {
        calls.push_back("self");
        EventDispacher<>::RemoveListener("tick", self);
    });
    EventDispacher<>::AddListener("tick", self);
    EventDispacher<>::AddListener("tick", b);
    EventDispacher<>::Dispatch("tick");
    EventDispacher<>::Dispatch("tick");
    // The first dispatch gives self and B, since the removal must not make it skip B; the second
    // gives only B.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "B", "B"}));
}

// The exception passes through Dispatch to its caller, and a, which was added later, is not run.
TEST_F(EventDispacherTest, AThrowingHandlerStopsTheRestOfThatDispatch) {
    EventDispacher<>::AddListener("boom", Callback<>([] { throw std::runtime_error("handler failed"); }));
    EventDispacher<>::AddListener("boom", a);
    EXPECT_THROW(EventDispacher<>::Dispatch("boom"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace carom
