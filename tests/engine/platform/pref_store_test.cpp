/*
 * Exercises a small typed key and value store kept in an SQLite file: reading back, conversion
 * between types, recovery from bad files, failed writes and nested transactions. The fixture opens
 * one store in a folder of its own. Tests then look at the same file from outside, either with
 * plain SQL or through a second PrefStore, because the open store sees its own pending writes and
 * cannot tell what is committed. A test that replaces or damages the file closes the fixture's
 * store first.
 */
#include "engine/platform/pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefStore;
using engine::PrefStoreError;

// Runs SQL on the store's file through a second connection, as another program (or an
// older version of the game) would.
void Sql(const fs::path& file, const std::string& sql) {
  // A failed ASSERT returns from this helper only; the calling test carries on.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Members are built in the order declared: the folder has to exist before dir refers to its path
// and before the constructor opens the store there. The destructor body closes the store while the
// folder is still alive.
struct PrefStoreTest : ::testing::Test {
  test::TempDir folder{"prefs"};
  const fs::path& dir = folder.path();
  PrefStore store;
  PrefStoreTest() { EXPECT_TRUE(store.Open(dir)); }
  ~PrefStoreTest() override { store.Close(); }
  // What another connection, as the next run, reads.
  int Committed(const std::string& key) {
    // Returns -1 for a key that is not committed, so tests using this should not store -1
    // themselves.
    PrefStore next;
    EXPECT_TRUE(next.Open(dir));
    return next.GetInt(key, -1);
  }
};

TEST_F(PrefStoreTest, ValuesSurviveReopeningAndKeepTheirType) {
  store.SetInt("TotalCompletedLevels", 3);
  store.SetFloat("totalCash", 133.33333f);
  store.SetString("Music", "Off");
  // A key with a quote and SQL in it has to be treated as plain data. If it were pasted into a
  // statement, it could end the string or drop the table, and the count of four entries below
  // would fail.
  store.SetString("it's; DROP TABLE prefs; --", "tricky");
  store.Close();

  PrefStore again;
  ASSERT_TRUE(again.Open(dir));
  EXPECT_EQ(again.GetInt("TotalCompletedLevels"), 3);
  // Compared exactly, not nearly: the value is stored as text and must carry enough digits to give
  // back the same float.
  EXPECT_EQ(again.GetFloat("totalCash"), 133.33333f);
  EXPECT_EQ(again.GetString("Music"), "Off");
  EXPECT_EQ(again.GetString("it's; DROP TABLE prefs; --"), "tricky");
  // Another type, or no key at all, reads as the default.
  EXPECT_EQ(again.GetInt("Music", 7), 7);
  // Numbers are not turned into strings, so a stored float asked for as a string gives the
  // default.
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
  // Exactly one file may be set aside, with its old bytes intact, so that whatever the player had
  // can still be looked at.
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

TEST_F(PrefStoreTest, AStoreLaidOutOtherwiseIsMovedAsideToo) {
  store.Close();
  // The file is a valid database here, but its table lacks the type column, so only a check of the
  // layout can tell that it is unusable.
  Sql(dir / PrefStore::kFileName, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT, value TEXT);");
  PrefStore fresh;
  ASSERT_TRUE(fresh.Open(dir));
  fresh.SetInt("x", 1);
  EXPECT_EQ(fresh.GetInt("x"), 1);
}

TEST_F(PrefStoreTest, ADataFolderThatIsAFileOpensNothingAndMovesNothing) {
  store.Close();
  const fs::path file = dir / "not-a-folder";
  std::ofstream(file) << "kept";
  PrefStore none;
  EXPECT_FALSE(none.Open(file));
  EXPECT_EQ(none.error(), "the data folder " + file.string() + " is not a folder");
  // The two entries are the fixture's own store file and not-a-folder; a third would mean that
  // something had been moved aside or created.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  EXPECT_THROW(none.SetInt("x", 1), PrefStoreError);
}

// What each getter makes of a row, whoever wrote it: numbers read across int and float
// where they fit, anything else reads as the default and stays stored.
TEST_F(PrefStoreTest, StoredValuesReadAsTheTypeAskedWhereTheyFit) {
  // The rows sit at the edges of the conversions. 2147483648 is one more than an int holds but is
  // exact as a float, 1e39 is beyond the largest float, about 3.4e38, and 2.5 has a fraction, so
  // it has no int reading while 3 does.
  struct Case {
    const char* type;
    const char* text;
    int asInt;  // -1, -1.0f and "d": the defaults
    float asFloat;
    const char* asString;
  } cases[] = {
      {"int", "500", 500, 500.0f, "d"},  {"float", "2.5", -1, 2.5f, "d"},
      {"float", "3", 3, 3.0f, "d"},      {"int", "2147483648", -1, 2147483648.0f, "d"},
      {"float", "1e39", -1, -1.0f, "d"}, {"float", "abc", -1, -1.0f, "d"},
      {"float", "nan", -1, -1.0f, "d"},  {"float", "inf", -1, -1.0f, "d"},
      {"int", "", -1, -1.0f, "d"},       {"string", "On", -1, -1.0f, "On"},
      {"string", "5", -1, -1.0f, "5"},
  };
  for (const Case& c : cases) {
    // REPLACE relies on the unique key to keep a single row. The store stays open meanwhile, so
    // its getters must see what another connection has just written.
    Sql(store.file(), std::string("INSERT OR REPLACE INTO prefs VALUES ('k', '") + c.type + "', '" +
                          c.text + "')");
    EXPECT_EQ(store.GetInt("k", -1), c.asInt) << c.type << " " << c.text;
    EXPECT_EQ(store.GetFloat("k", -1.0f), c.asFloat) << c.type << " " << c.text;
    EXPECT_EQ(store.GetString("k", "d"), c.asString) << c.type << " " << c.text;
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.Entries()[0].value, c.text) << "an unreadable value stays until written";
  }
}

TEST_F(PrefStoreTest, AWriteThatCannotBeKeptThrowsAndTheOldValueStays) {
  store.SetFloat("totalCash", 250.0f);
  for (float bad : {NAN, INFINITY, -INFINITY}) {
    EXPECT_THROW(store.SetFloat("totalCash", bad), PrefStoreError);
    EXPECT_EQ(store.GetFloat("totalCash"), 250.0f);
  }
  // Another program swaps the table for one without a unique key under the open store.
  Sql(store.file(),
      "DROP TABLE prefs; CREATE TABLE prefs (key TEXT, type TEXT NOT NULL, value TEXT NOT NULL);"
      "INSERT INTO prefs VALUES ('totalCash', 'float', '250');");
  try {
    store.SetFloat("totalCash", 300.0f);
    ADD_FAILURE() << "the write passed";
  } catch (const PrefStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write totalCash in " + store.file().string()),
              std::string::npos)
        << e.what();
  }
  // This 250 is the row inserted by the SQL above, so the failed write neither changed nor removed
  // it.
  EXPECT_EQ(store.GetFloat("totalCash"), 250.0f);
}

TEST_F(PrefStoreTest, ATransactionCommitsItsWritesAsOneWhenTheOutermostEnds) {
  {
    PrefStore::Transaction outer(store);
    store.SetInt("a", 1);
    {
      PrefStore::Transaction inner(store);
      store.SetInt("b", 2);
    }
    // The inner transaction has ended by now, but its write is only pending: the outermost one
    // decides.
    EXPECT_EQ(store.GetInt("b"), 2) << "reads see the pending writes";
    EXPECT_EQ(Committed("a"), -1) << "nothing is committed while the outermost lives";
  }
  EXPECT_EQ(Committed("a"), 1);
  EXPECT_EQ(Committed("b"), 2);
  EXPECT_FALSE(store.inTransaction());
  store.SetInt("c", 3);
  EXPECT_EQ(Committed("c"), 3) << "a write outside is committed at once";
}

TEST_F(PrefStoreTest, AFailedWriteOrAnExceptionRollsTheWholeTransactionBack) {
  store.SetInt("a", 1);
  // An exception out of an inner transaction, caught inside the outer one.
  {
    // The inner transaction is destroyed while the exception unwinds, and the exception is caught
    // before the outer one ends. The outer one ends normally and must still roll back, taking its
    // own write with it: a goes from 1 to 2 and back to 1.
    PrefStore::Transaction outer(store);
    store.SetInt("a", 2);
    try {
      PrefStore::Transaction inner(store);
      store.SetInt("b", 2);
      throw std::runtime_error("the purchase gave up");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.HasKey("b"));
  // A refused value, caught: the rest of the batch is refused too and nothing stays.
  {
    PrefStore::Transaction batch(store);
    store.SetInt("a", 3);
    EXPECT_THROW(store.SetFloat("cash", NAN), PrefStoreError);
    // The value 3 is fine in itself; it is refused because the batch has already failed. Accepting
    // it would let a caller that swallowed the first error keep half a purchase.
    EXPECT_THROW(store.SetInt("b", 3), PrefStoreError);
  }
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(Committed("a"), 1);
  EXPECT_FALSE(store.HasKey("b"));
  // The failed state must end with its transaction and not stick to the store.
  store.SetInt("b", 4);
  EXPECT_EQ(Committed("b"), 4) << "the next write goes through again";
}

TEST_F(PrefStoreTest, ATransactionThatCannotBeginThrowsAndOneOnAClosedStoreIsNone) {
  // Another program holds the write lock for longer than the store waits.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.file().string().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write and
  // block nobody.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // A constructor that throws runs no destructor, so it has to leave the store outside a
  // transaction by itself, which is checked below.
  EXPECT_THROW(PrefStore::Transaction blocked(store), PrefStoreError);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(store.inTransaction());
  store.Close();
  {
    // On a closed store the transaction is an empty shell: building and ending it does nothing,
    // and only the write inside throws.
    PrefStore::Transaction none(store);
    EXPECT_FALSE(store.inTransaction());
    EXPECT_THROW(store.SetInt("a", 1), PrefStoreError);
  }
}

TEST_F(PrefStoreTest, CommandLineAssignments) {
  // The form is key=type:value. An empty string is a valid value but an empty key is not, and the
  // two int rows lie one step outside the range on either side.
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"CurrentLevel=int:4", true},
               {"totalCash=float:2.5", true},
               {"Music=string:Off", true},
               {"Sound=string:", true},
               {"x=int:four", false},
               {"x=int:2147483648", false},
               {"x=int:-2147483649", false},
               {"x=float:nan", false},
               {"x=float:1e39", false},
               {"x=double:1", false},
               {"=int:1", false},
               {"noequals", false}};
  for (const Case& c : cases) {
    // Fresh for each case, since the text must be empty exactly when the assignment is accepted.
    std::string error;
    EXPECT_EQ(store.SetFromAssignment(c.text, error), c.ok) << c.text;
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
  EXPECT_EQ(store.GetInt("CurrentLevel"), 4);
  EXPECT_FLOAT_EQ(store.GetFloat("totalCash"), 2.5f);
  // The default differs from the empty string, which tells a stored empty value from a missing
  // key.
  EXPECT_EQ(store.GetString("Sound", "absent"), "");
}

}  // namespace
