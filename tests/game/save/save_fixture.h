#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/store/store.h"
#include "game/save/prefs.h"

namespace carom {

// Each test starts from a fresh in-memory store handed to the game.
class SaveTest : public ::testing::Test {
protected:
    SaveTest() { Prefs::use(store.get()); }
    ~SaveTest() override { Prefs::use(nullptr); }

    std::unique_ptr<Store> store = Store::openInMemory();
};

}  // namespace carom
