#include "engine/platform/pref_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using engine::PrefStore;

struct PrefStoreTest : ::testing::Test {
  fs::path dir =
      fs::temp_directory_path() / ("sr-prefs-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  PrefStore store;
  PrefStoreTest() {
    fs::remove_all(dir);
    EXPECT_TRUE(store.Open(dir));
  }
  ~PrefStoreTest() override {
    store.Close();
    fs::remove_all(dir);
  }
};

TEST_F(PrefStoreTest, ValuesSurviveReopeningAndKeepTheirType) {
  store.SetInt("TotalCompletedLevels", 3);
  store.SetFloat("totalCash", 133.33333f);
  store.SetString("Music", "Off");
  store.SetString("it's; DROP TABLE prefs; --", "tricky");
  store.Close();

  PrefStore again;
  ASSERT_TRUE(again.Open(dir));
  EXPECT_EQ(again.GetInt("TotalCompletedLevels"), 3);
  EXPECT_EQ(again.GetFloat("totalCash"), 133.33333f);
  EXPECT_EQ(again.GetString("Music"), "Off");
  EXPECT_EQ(again.GetString("it's; DROP TABLE prefs; --"), "tricky");
  // Another type, or no key at all, reads as the default.
  EXPECT_EQ(again.GetInt("Music", 7), 7);
  EXPECT_EQ(again.GetString("totalCash", "none"), "none");
  EXPECT_FLOAT_EQ(again.GetFloat("absent", 100.0f), 100.0f);
  EXPECT_EQ(again.Entries().size(), 4u);
}

TEST_F(PrefStoreTest, AnUnreadableFileIsMovedAsideAndAnEmptyStoreStarts) {
  store.Close();
  std::ofstream(dir / PrefStore::kFileName, std::ios::trunc) << "this is not a database at all";
  PrefStore fresh;
  ASSERT_TRUE(fresh.Open(dir));
  EXPECT_TRUE(fresh.Entries().empty());
  fresh.SetInt("x", 1);
  int aside = 0;
  for (auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
      ++aside;
      std::ifstream in(entry.path());
      std::string kept((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(kept, "this is not a database at all");
    }
  EXPECT_EQ(aside, 1);
}

TEST_F(PrefStoreTest, CommandLineAssignments) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"CurrentLevel=int:4", true},
               {"totalCash=float:2.5", true},
               {"Music=string:Off", true},
               {"Sound=string:", true},
               {"x=int:four", false},
               {"x=double:1", false},
               {"=int:1", false},
               {"noequals", false}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(store.SetFromAssignment(c.text, error), c.ok) << c.text;
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
  EXPECT_EQ(store.GetInt("CurrentLevel"), 4);
  EXPECT_FLOAT_EQ(store.GetFloat("totalCash"), 2.5f);
  EXPECT_EQ(store.GetString("Sound", "absent"), "");
}

}  // namespace
