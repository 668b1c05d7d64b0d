#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// The persistent preference store: ints, floats and strings by key, in one SQLite file
// in the data folder. Every write is committed at once, so a value written is there
// for the next run even if this one is killed. Statements bind their values; keys
// never become SQL.
class PrefStore {
 public:
  enum class Type { Int, Float, String };
  struct Entry {
    std::string key;
    Type type;
    std::string value;  // as text, for dumps and listings
  };

  PrefStore() = default;
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // The store the game uses; open before the first scene loads.
  static PrefStore& Get();
  // The file name inside the data folder.
  static constexpr const char* kFileName = "prefs.sqlite";
  // The per-user data folder of the platform.
  static std::filesystem::path DefaultDataDir();

  // Opens (or creates) the store in `dataDir`. A file that cannot be opened or is
  // corrupt is moved aside under a new name, logged, and an empty store takes its
  // place. False only when no store can be made at all.
  bool Open(const std::filesystem::path& dataDir);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  bool HasKey(const std::string& key) const;
  // A key holding another type reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // Every key in key order.
  std::vector<Entry> Entries() const;

  // "KEY=int:V", "KEY=float:V" or "KEY=string:V", as the command line gives them.
  bool SetFromAssignment(const std::string& assignment, std::string& error);
  static const char* TypeName(Type type);

 private:
  bool OpenFile();
  std::optional<std::string> Read(const std::string& key, Type type) const;
  void Write(const std::string& key, Type type, const std::string& text);

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace engine
