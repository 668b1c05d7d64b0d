/*
 * Replaces the process with xvfb-run running the same command line, so a successful restart never
 * returns.
 */
#include "xvfb.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

void RunUnderXvfbIfNeeded(int argc, char** argv) {
  if (std::getenv("DISPLAY") || std::getenv("SR_BENCH_UNDER_XVFB")) return;
  // The new process inherits this mark, which stops it from restarting itself again.
  setenv("SR_BENCH_UNDER_XVFB", "1", 1);
  std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                             const_cast<char*>("-s"), const_cast<char*>("-screen 0 1280x720x24")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execvp("xvfb-run", args.data());
  std::perror("xvfb-run");
}

}  // namespace bench
