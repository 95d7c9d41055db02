/*
 * Builds callbacks that append to a vector of strings, joins and subtracts them, and reads the
 * vector to see which targets ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace carom {
namespace {

TEST(Callback, CallsEveryTargetInOrder) {
    std::vector<std::string> calls;
    Callback<int> a([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Callback<int> b([&](int v) { calls.push_back("b" + std::to_string(v)); });
    Callback<int> both = a + b + a;
    both(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "a7"}));
}

TEST(Callback, RemovesTheLastOccurrenceOnly) {
    std::vector<std::string> calls;
    Callback<> a([&] { calls.push_back("a"); });
    Callback<> b([&] { calls.push_back("b"); });
    Callback<> list = a + b + a;
    (list - a)();
    // The trailing a is taken out and the leading one stays, so the order is a, b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // A copy keeps the identity of its targets; a lookalike lambda does not.
    Callback<> copy = b;
    EXPECT_EQ((list - copy).size(), 2u);
    EXPECT_EQ((list - Callback<>([] {})).size(), 3u);
}

TEST(Callback, MissingCallbackDoesNothing) {
    Callback<std::string, int> none = nullptr;
    EXPECT_TRUE(none.empty());
    // With no target the call returns quietly, where an empty std::function would throw.
    none("x", 1);
    EXPECT_TRUE((none - none).empty());
}

}  // namespace
}  // namespace carom
