#pragma once
// Windowed benchmarks need a display: without one, the program starts itself again
// under Xvfb (Mesa's software renderer on these machines) with a 1280x720 screen.
namespace bench {
void RunUnderXvfbIfNeeded(int argc, char** argv);
}  // namespace bench
