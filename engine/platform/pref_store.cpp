#include "engine/platform/pref_store.h"

#include <SDL.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

namespace engine {
namespace {
// One prepared statement for the length of a call.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  explicit operator bool() const { return stmt_ != nullptr; }
  void Bind(int index, const std::string& text) {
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

// Floats keep every digit a 32-bit float needs to read back the same.
std::string FloatText(float value) {
  char buffer[32];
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
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  file_ = dataDir / kFileName;
  if (OpenFile()) return true;
  // Keep the unreadable file for whoever wants to look at it; start afresh.
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  std::filesystem::path aside = file_;
  aside += ".unreadable-" + std::to_string(stamp);
  std::filesystem::rename(file_, aside, ec);
  Log::Error("preference store " + file_.string() + " cannot be read; moved aside to " +
             aside.string() + " and starting with an empty store");
  return OpenFile();
}

bool PrefStore::OpenFile() {
  if (sqlite3_open(file_.string().c_str(), &db_) != SQLITE_OK) {
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  const char* setup =
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT "
      "NULL);";
  bool ok = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) {
    Statement check(db_, "PRAGMA quick_check");
    ok = check && check.Step() == SQLITE_ROW && check.Column(0) == "ok";
  }
  if (!ok) Close();
  return ok;
}

void PrefStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

std::optional<std::string> PrefStore::Read(const std::string& key, Type type) const {
  if (!db_) return std::nullopt;
  Statement s(db_, "SELECT value FROM prefs WHERE key = ?1 AND type = ?2");
  s.Bind(1, key);
  s.Bind(2, TypeName(type));
  if (s.Step() != SQLITE_ROW) return std::nullopt;
  return s.Column(0);
}

void PrefStore::Write(const std::string& key, Type type, const std::string& text) {
  if (!db_) return;
  Statement s(db_,
              "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  s.Bind(1, key);
  s.Bind(2, TypeName(type));
  s.Bind(3, text);
  if (s.Step() != SQLITE_DONE)
    Log::Error("preference store: cannot write " + key + ": " + sqlite3_errmsg(db_));
}

bool PrefStore::HasKey(const std::string& key) const {
  if (!db_) return false;
  Statement s(db_, "SELECT 1 FROM prefs WHERE key = ?1");
  s.Bind(1, key);
  return s.Step() == SQLITE_ROW;
}

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
  auto text = Read(key, Type::Int);
  return text ? static_cast<int>(std::strtol(text->c_str(), nullptr, 10)) : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
  auto text = Read(key, Type::Float);
  return text ? std::strtof(text->c_str(), nullptr) : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read(key, Type::String).value_or(defaultValue);
}

void PrefStore::SetInt(const std::string& key, int value) {
  Write(key, Type::Int, std::to_string(value));
}
void PrefStore::SetFloat(const std::string& key, float value) {
  Write(key, Type::Float, FloatText(value));
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
  Write(key, Type::String, value);
}

std::vector<PrefStore::Entry> PrefStore::Entries() const {
  std::vector<Entry> entries;
  if (!db_) return entries;
  Statement s(db_, "SELECT key, type, value FROM prefs ORDER BY key");
  while (s.Step() == SQLITE_ROW) {
    const std::string type = s.Column(1);
    entries.push_back({s.Column(0),
                       type == "int"     ? Type::Int
                       : type == "float" ? Type::Float
                                         : Type::String,
                       s.Column(2)});
  }
  return entries;
}

bool PrefStore::SetFromAssignment(const std::string& assignment, std::string& error) {
  const size_t eq = assignment.find('=');
  const size_t colon = eq == std::string::npos ? eq : assignment.find(':', eq);
  if (eq == 0 || eq == std::string::npos || colon == std::string::npos) {
    error = "--pref wants KEY=int:V, KEY=float:V or KEY=string:V, not " + assignment;
    return false;
  }
  const std::string key = assignment.substr(0, eq);
  const std::string type = assignment.substr(eq + 1, colon - eq - 1);
  const std::string value = assignment.substr(colon + 1);
  char* end = nullptr;
  if (type == "int") {
    const long v = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end) return error = "not an int: " + value, false;
    SetInt(key, static_cast<int>(v));
  } else if (type == "float") {
    const float v = std::strtof(value.c_str(), &end);
    if (value.empty() || *end) return error = "not a float: " + value, false;
    SetFloat(key, v);
  } else if (type == "string") {
    SetString(key, value);
  } else {
    error = "unknown preference type " + type + " (int, float or string)";
    return false;
  }
  return true;
}

}  // namespace engine
