/*
 * Draws every number from one shared generator with a fixed default seed, so an extra draw
 * anywhere shifts all later results.
 */
#include "engine/base/random.h"

#include <random>

namespace engine::Random {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(12345);
  return generator;
}
}  // namespace

void Seed(uint64_t seed) {
  Generator().seed(seed);
}

float Value() {
  // 24 bits keep every value exactly representable, so 1.0 is reachable.
  return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Range(float min, float max) {
  return min + (max - min) * Value();
}

int Range(int min, int max) {
  // An empty range returns without drawing, as the distribution needs min <= max - 1.
  if (max <= min) return min;
  std::uniform_int_distribution<int> dist(min, max - 1);
  return dist(Generator());
}

}  // namespace engine::Random
