/*
 * Keeps typed values as text rows of one SQLite table, over one connection that all calls share.
 * Open has to come first: it makes the folder, opens and checks the file, and if that fails
 * renames the file and tries once more. Getters go through Read and convert the text, or fall back
 * to the caller's default; setters turn the value into text for Write, which reports failure by
 * throwing through Refuse. Transactions count their nesting in depth_, and the outermost one
 * begins and ends the SQL transaction for all of them.
 */
#include "engine/platform/pref_store.h"

#include <SDL.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace engine {
namespace {
// One prepared statement for the length of a call.
class Statement {
 public:
  // When preparing fails, stmt_ stays null; stepping a null statement returns an error code and
  // not SQLITE_ROW, so loops and lookups simply find nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  explicit operator bool() const { return stmt_ != nullptr; }
  void Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which Write needs: the temporary string made
    // from TypeName is gone before Step runs.
    sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int Step() { return sqlite3_step(stmt_); }
  std::string Column(int index) const {
    const unsigned char* text = sqlite3_column_text(stmt_, index);
    return text ? reinterpret_cast<const char*>(text) : "";
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

PrefStore::Type TypeFromName(const std::string& name) {
  // A name other than int or float counts as String, so such a row still reads as text while the
  // number getters report it.
  return name == "int"     ? PrefStore::Type::Int
         : name == "float" ? PrefStore::Type::Float
                           : PrefStore::Type::String;
}

// A stored number as a double, when the text is one and the row holds a number.
std::optional<double> StoredNumber(PrefStore::Type type, const std::string& text) {
  if (type == PrefStore::Type::String) return std::nullopt;
  return ParseFinite(text);
}

// Floats keep every digit a 32-bit float needs to read back the same.
std::string FloatText(float value) {
  char buffer[32];
  // For example 0.1f becomes "0.100000001", which reads back as the same float.
  std::snprintf(buffer, sizeof buffer, "%.9g", value);
  return buffer;
}
}  // namespace

PrefStore::~PrefStore() {
  Close();
}

PrefStore& PrefStore::Get() {
  static PrefStore store;
  return store;
}

std::filesystem::path PrefStore::DefaultDataDir() {
  char* path = SDL_GetPrefPath("StardustRiders", "StardustRiders");
  // SDL returns null when it has no folder to give, and the current directory is used then. The
  // caller owns the returned text, hence SDL_free once the path has copied it.
  std::filesystem::path dir = path ? path : ".";
  SDL_free(path);
  return dir;
}

const char* PrefStore::TypeName(Type type) {
  switch (type) {
    case Type::Int:
      return "int";
    case Type::Float:
      return "float";
    case Type::String:
      return "string";
  }
  return "string";
}

bool PrefStore::Open(const std::filesystem::path& dataDir) {
  Close();
  error_.clear();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // The state of the folder decides; ec only supplies the reason for the message.
  if (!std::filesystem::is_directory(dataDir)) {
    error_ = "the data folder " + dataDir.string() +
             (std::filesystem::exists(dataDir) ? " is not a folder"
                                               : " cannot be made: " + ec.message());
    Log::Error("preference store: " + error_);
    return false;
  }
  file_ = dataDir / kFileName;
  if (OpenFile()) return true;
  // The second try finds the path free, so SQLite creates a new file there. If the rename fails,
  // nothing is retried and the old file stays in place.
  return MoveAside() && OpenFile();
}

// Keeps the unreadable file for whoever wants to look at it; the store starts afresh.
bool PrefStore::MoveAside() {
  const std::string why = error_;
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  std::filesystem::path aside = file_;
  // The clock count keeps the name apart from files moved aside earlier, which a rename could
  // otherwise replace.
  aside += ".unreadable-" + std::to_string(stamp);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    error_ = file_.string() + " cannot be read (" + why + ") nor moved aside: " + ec.message();
    Log::Error("preference store: " + error_);
    return false;
  }
  Log::Error("preference store " + file_.string() + " cannot be read (" + why +
             "); moved aside to " + aside.string() + " and starting with an empty store");
  return true;
}

bool PrefStore::OpenFile() {
  if (sqlite3_open(file_.string().c_str(), &db_) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails; it holds the message and
    // still has to be closed, so the text is copied before Close.
    error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  const char* setup =
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT "
      "NULL);";
  // Opening does not read the file yet, so one that is not a database normally shows itself here,
  // at the first SQL.
  bool ok = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) error_ = sqlite3_errmsg(db_);
  if (ok) {
    // The inner scope finalizes the check before Close below: sqlite3_close refuses a connection
    // that still has live statements.
    Statement check(db_, "PRAGMA quick_check");
    ok = check && check.Step() == SQLITE_ROW && check.Column(0) == "ok";
    if (!ok) error_ = "the integrity check fails";
  }
  if (ok && !HasStoreLayout()) {
    error_ = "its prefs table is not laid out as key, type, value with the key unique";
    ok = false;
  }
  if (!ok) Close();
  return ok;
}

// A table of the same name made by something else would refuse every write.
bool PrefStore::HasStoreLayout() {
  Statement s(db_, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
  std::string layout;
  while (s && s.Step() == SQLITE_ROW) layout += s.Column(0) + ":" + s.Column(1) + " ";
  // The pk number is a column's place in the primary key, counted from 1, or 0 outside it. A key
  // made of both key and type would give "key:1 type:2 value:0 " and be turned down, since the ON
  // CONFLICT(key) in Write needs key unique by itself.
  return layout == "key:1 type:0 value:0 ";
}

// Closing in the middle of a transaction rolls it back.
void PrefStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  // file_ and error_ are left alone, because after a failed OpenFile, MoveAside still needs both.
  warned_.clear();
  depth_ = 0;
  failed_ = false;
}

std::optional<PrefStore::Stored> PrefStore::Read(const std::string& key) const {
  if (!db_) return std::nullopt;
  Statement s(db_, "SELECT type, value FROM prefs WHERE key = ?1");
  s.Bind(1, key);
  if (s.Step() != SQLITE_ROW) return std::nullopt;
  return Stored{TypeFromName(s.Column(0)), s.Column(1)};
}

void PrefStore::Unreadable(const std::string& key, const Stored& stored, Type asked) const {
  // insert reports false for a key already in the set, which keeps the warning to one per key.
  // Write and Close clear the entry, so a later unreadable value is reported again.
  if (!warned_.insert(key).second) return;
  Log::Warning("preference " + key + " holds " + TypeName(stored.type) + " \"" + stored.text +
               "\", which does not read as " + (asked == Type::Int ? "an " : "a ") +
               TypeName(asked) + "; the default is used until it is written again");
}

// A batch that lost one of its writes may not be committed in part: SQLite may have
// rolled it back already, after which further writes would each commit on their own.
void PrefStore::Refuse(const std::string& why) {
  // Outside a transaction failed_ stays false, so one refused write does not block the next.
  if (depth_ > 0) failed_ = true;
  throw PrefStoreError(why);
}

void PrefStore::Write(const std::string& key, Type type, const std::string& text) {
  const std::string what = "preference store: cannot write " + key + " in " + file_.string();
  if (!db_) Refuse(what + ": the store is not open");
  if (failed_) Refuse(what + ": an earlier write of the same transaction failed");
  Statement s(db_,
              "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  if (s) {
    s.Bind(1, key);
    s.Bind(2, TypeName(type));
    s.Bind(3, text);
  }
  // The statement is tested first because a failed prepare leaves nothing to step; both failures
  // leave their message on the connection.
  if (!s || s.Step() != SQLITE_DONE) Refuse(what + ": " + sqlite3_errmsg(db_));
  warned_.erase(key);
}

bool PrefStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Immediate: the write lock is taken at the start, so no write of the batch waits for
// another program halfway through.
void PrefStore::Begin() {
  if (depth_ == 0) {
    // Throwing before depth_ is raised leaves the count at 0, so a transaction that never began
    // owes no End.
    if (!Exec("BEGIN IMMEDIATE"))
      throw PrefStoreError("preference store: cannot begin a transaction in " + file_.string() +
                           ": " + sqlite3_errmsg(db_));
    failed_ = false;
  }
  ++depth_;
}

void PrefStore::End(bool failed) {
  if (depth_ == 0) return;  // the store was closed under it, which rolled it back
  // A failure in an inner transaction sticks until the outermost one ends, even if the inner
  // exception was caught in between.
  failed_ = failed_ || failed;
  if (--depth_ > 0) return;
  if (!failed_ && Exec("COMMIT")) return;
  // The message is read before ROLLBACK runs, as that call would replace it. A COMMIT that fails
  // also arrives here.
  const std::string why = failed_ ? "a write of it failed" : sqlite3_errmsg(db_);
  // Autocommit is back on when SQLite has already rolled back by itself, and a second ROLLBACK
  // would then be an error.
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  failed_ = false;
  Log::Error("preference store: a transaction in " + file_.string() + " is rolled back (" + why +
             "); the values stored before stay");
}

PrefStore::Transaction::Transaction(PrefStore& store)
    : store_(store), exceptions_(std::uncaught_exceptions()) {
  if (!store_.isOpen()) return;  // its writes throw on their own
  store_.Begin();
  joined_ = true;
}

PrefStore::Transaction::~Transaction() {
  // Comparing counts, not testing for any exception, lets a transaction made during unwinding
  // still commit: it starts at 1 and ends at 1. An exception that leaves its own scope raises the
  // count.
  if (joined_) store_.End(std::uncaught_exceptions() > exceptions_);
}

bool PrefStore::HasKey(const std::string& key) const {
  if (!db_) return false;
  Statement s(db_, "SELECT 1 FROM prefs WHERE key = ?1");
  s.Bind(1, key);
  return s.Step() == SQLITE_ROW;
}

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
  const auto stored = Read(key);
  if (!stored) return defaultValue;
  const auto number = StoredNumber(stored->type, stored->text);
  // Whole and in range are both checked before the cast, which is undefined for a double beyond
  // int. A stored "3" gives 3, while "2.5" and "3e9" give the default.
  if (number && std::trunc(*number) == *number && *number >= std::numeric_limits<int>::min() &&
      *number <= std::numeric_limits<int>::max())
    return static_cast<int>(*number);
  Unreadable(key, *stored, Type::Int);
  return defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
  const auto stored = Read(key);
  if (!stored) return defaultValue;
  const auto number = StoredNumber(stored->type, stored->text);
  if (number && std::fabs(*number) <= std::numeric_limits<float>::max())
    return static_cast<float>(*number);
  Unreadable(key, *stored, Type::Float);
  return defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto stored = Read(key);
  if (!stored) return defaultValue;
  // Unlike int and float, which read across, a stored number is not turned into text: int 5 asked
  // as a string gives the default and a warning.
  if (stored->type == Type::String) return stored->text;
  Unreadable(key, *stored, Type::String);
  return defaultValue;
}

void PrefStore::SetInt(const std::string& key, int value) {
  Write(key, Type::Int, std::to_string(value));
}
void PrefStore::SetFloat(const std::string& key, float value) {
  // Going through Refuse also marks a surrounding transaction as failed, so its other writes are
  // not committed without this one.
  if (!std::isfinite(value))
    Refuse("preference store: refused to write " + key + " = " + FloatText(value) +
           ": not a finite number");
  Write(key, Type::Float, FloatText(value));
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
  Write(key, Type::String, value);
}

std::vector<PrefStore::Entry> PrefStore::Entries() const {
  std::vector<Entry> entries;
  if (!db_) return entries;
  Statement s(db_, "SELECT key, type, value FROM prefs ORDER BY key");
  while (s.Step() == SQLITE_ROW)
    entries.push_back({s.Column(0), TypeFromName(s.Column(1)), s.Column(2)});
  return entries;
}

bool PrefStore::SetFromAssignment(const std::string& assignment, std::string& error) {
  const size_t eq = assignment.find('=');
  // The colon is searched only after the equals sign, so a key may hold colons and a value may
  // hold either sign. "volume=float:0.5" splits at 6 and 12 into volume, float and 0.5.
  const size_t colon = eq == std::string::npos ? eq : assignment.find(':', eq);
  if (eq == 0 || eq == std::string::npos || colon == std::string::npos) {
    error = "not KEY=int:V, KEY=float:V or KEY=string:V";
    return false;
  }
  const std::string key = assignment.substr(0, eq);
  const std::string type = assignment.substr(eq + 1, colon - eq - 1);
  const std::string value = assignment.substr(colon + 1);
  try {
    if (type == "int") {
      const auto v =
          ParseInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      // The comma expression stores the message and then returns false.
      if (!v) return error = "not an int from -2147483648 to 2147483647: " + value, false;
      SetInt(key, static_cast<int>(*v));
    } else if (type == "float") {
      const auto v = ParseFinite(value);
      // The limit is checked while the number is still a double, so "1e39" is refused here and not
      // narrowed out of range.
      if (!v || std::fabs(*v) > std::numeric_limits<float>::max())
        return error = "not a finite float: " + value, false;
      SetFloat(key, static_cast<float>(*v));
    } else if (type == "string") {
      SetString(key, value);
    } else {
      error = "unknown preference type " + type + " (int, float or string)";
      return false;
    }
  } catch (const PrefStoreError& e) {
    // The exception becomes a false return here, yet a transaction around the call stays marked as
    // failed and will roll back.
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace engine
