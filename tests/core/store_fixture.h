/*
 * Points the process-wide preference store at a folder named after the process and the test, so
 * test processes running side by side don't share entries.
 */
#pragma once
// A fresh preference store in a temporary folder for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/pref_store.h"

namespace test {

class FreshStore : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("sr-store-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::PrefStore& store = engine::PrefStore::Get();
  FreshStore() {
    // Leftovers of an earlier run with the same process id must go before the store opens.
    std::filesystem::remove_all(dir);
    store.Open(dir);
  }
  ~FreshStore() override {
    store.Close();
    std::filesystem::remove_all(dir);
  }
};

}  // namespace test
