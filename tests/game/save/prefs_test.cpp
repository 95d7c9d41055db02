/*
 * Checks that the game's values go to the store given to Prefs::use, and to a temporary in-memory
 * one after Prefs::use(nullptr).
 */
#include "game/save/prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/save/data_manager.h"

namespace carom {
namespace {

TEST(Prefs, TheGameReadsAndWritesTheStoreItWasGiven) {
    auto store = Store::openInMemory();
    Prefs::use(store.get());
    DataManager::setCurrentLevel(6);
    EXPECT_EQ(store->getInt("CURRENT_LEVEL", 1), 6);
    Prefs::use(nullptr);
}

TEST(Prefs, WithoutAStoreTheGameKeepsItsValuesInMemoryAndSaysSo) {
    Prefs::use(nullptr);
    LogCapture log;
    DataManager::setCurrentLevel(3);
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
    EXPECT_FALSE(Prefs::store().persistent());
    // The store was needed three times since the capture began, yet the notice appears once.
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"prefs: no store was set up; keeping the progress in memory only"});
}

}  // namespace
}  // namespace carom
