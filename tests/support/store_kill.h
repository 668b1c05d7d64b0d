#pragma once
// Kills a child process at the worst moment of a batch of store writes: the child opens
// the game's preference store in `dataDir`, runs `work`, and is killed with SIGKILL just
// as the store changes its `write`-th row, before that write can be committed. The
// parent's store is closed across the run and open again when it returns.
#include <filesystem>
#include <functional>

namespace test {

// True when the child was killed; false when `work` ended with fewer row writes.
bool KilledAtStoreWrite(const std::filesystem::path& dataDir, int write,
                        const std::function<void()>& work);

}  // namespace test
