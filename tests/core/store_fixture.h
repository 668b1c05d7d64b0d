#pragma once
// A fresh preference store in a working folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/pref_store.h"
#include "tests/support/temp_dir.h"

namespace test {

class FreshStore : public ::testing::Test {
 protected:
  TempDir folder{"store"};
  const std::filesystem::path& dir = folder.path();
  engine::PrefStore& store = engine::PrefStore::Get();
  FreshStore() { EXPECT_TRUE(store.Open(dir)) << store.error(); }
  ~FreshStore() override { store.Close(); }
};

}  // namespace test
