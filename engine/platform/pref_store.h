#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// The persistent preference store: ints, floats and strings by key, in one SQLite file
// in the data folder. A write outside a Transaction is committed at once, so a value
// written is there for the next run even if this one is killed. Statements bind their
// values; keys never become SQL.
//
// A value that cannot be kept is never dropped quietly: a write that fails (a full disk,
// a store another program changed, a float that is not finite) throws PrefStoreError to
// the caller, and the value stored before stays.
class PrefStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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

  // Opens (or creates) the store in `dataDir`. A file that is corrupt or not laid out
  // as a store is moved aside under a new name, logged, and an empty store takes its
  // place. False only when no store can be made at all (the data folder is a file,
  // the corrupt file cannot be moved); error() then says why.
  bool Open(const std::filesystem::path& dataDir);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }
  const std::string& error() const { return error_; }

  bool HasKey(const std::string& key) const;
  // Numbers read across int and float where the stored number fits: an int asked as a
  // float is that number, a whole float asked as an int too. A value that does not read
  // as the type asked (a string, "abc", "nan", an int beyond range) reads as the
  // default, with a warning once per key, and stays stored until it is written again.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // Throw PrefStoreError when the value cannot be stored (SetFloat: when not finite).
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // Every key in key order.
  std::vector<Entry> Entries() const;

  // Writes that belong together (a purchase's price and its ownership flag) are kept
  // together: the writes made while a Transaction lives are committed as one when the
  // outermost one ends, so a kill at any moment leaves all of them or none. Reads inside
  // see the pending writes. Transactions nest; an inner one only joins the outer. When
  // an exception leaves any of them, the whole batch is rolled back when the outermost
  // ends, so the values stored before stay. Keep one within a single call: held across
  // a routine's wait, it would take in every write of the frames between.
  class Transaction {
   public:
    // Throws PrefStoreError when the store cannot begin one (another program holds it).
    explicit Transaction(PrefStore& store = Get());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    PrefStore& store_;
    bool joined_ = false;  // false on a store that was not open
    int exceptions_;       // in flight when it began
  };
  bool inTransaction() const { return depth_ > 0; }

  // "KEY=int:V", "KEY=float:V" or "KEY=string:V", as the command line gives them.
  bool SetFromAssignment(const std::string& assignment, std::string& error);
  static const char* TypeName(Type type);

 private:
  struct Stored {
    Type type;
    std::string text;
  };
  bool OpenFile();
  bool HasStoreLayout();
  bool MoveAside();
  std::optional<Stored> Read(const std::string& key) const;
  void Unreadable(const std::string& key, const Stored& stored, Type asked) const;
  void Write(const std::string& key, Type type, const std::string& text);
  [[noreturn]] void Refuse(const std::string& why);
  void Begin();
  void End(bool failed);
  bool Exec(const char* sql);

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  std::string error_;
  mutable std::set<std::string> warned_;  // keys already reported unreadable
  int depth_ = 0;                         // Transactions alive
  bool failed_ = false;                   // a write of the batch failed, or an exception left it
};

}  // namespace engine
