#include "store_kill.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/pref_store.h"

namespace test {
namespace {
int writesLeft = 0;

// SQLite calls it as each row is inserted or updated, inside the statement that writes it.
void OnRowWrite(void*, int, const char*, const char*, sqlite3_int64) {
  if (--writesLeft == 0) ::raise(SIGKILL);
}

// Every connection opened in the child watches its writes; the store's own is one. The
// signature is the one SQLite calls an automatic extension through.
int WatchWrites(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_update_hook(db, OnRowWrite, nullptr);
  return SQLITE_OK;
}

[[noreturn]] void RunChild(const std::filesystem::path& dataDir, int write,
                           const std::function<void()>& work) {
  writesLeft = write;
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchWrites));
  engine::PrefStore& store = engine::PrefStore::Get();
  if (!store.Open(dataDir)) ::_exit(2);
  work();
  store.Close();
  ::_exit(0);
}
}  // namespace

bool KilledAtStoreWrite(const std::filesystem::path& dataDir, int write,
                        const std::function<void()>& work) {
  engine::PrefStore& store = engine::PrefStore::Get();
  // A connection must not cross a fork: the child opens its own.
  store.Close();
  const pid_t child = ::fork();
  if (child == 0) RunChild(dataDir, write, work);
  int status = 0;
  EXPECT_GT(child, 0) << "cannot fork";
  if (child > 0) ::waitpid(child, &status, 0);
  EXPECT_TRUE(store.Open(dataDir)) << store.error();
  const bool killed = child > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
      << "the child ended otherwise: status " << status;
  return killed;
}

}  // namespace test
