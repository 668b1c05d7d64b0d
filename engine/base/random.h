#pragma once
#include <cstdint>

namespace engine {

// The one random generator of the game, seeded by --seed so runs repeat.
namespace Random {
void Seed(uint64_t seed);
// Float in [min, max] inclusive; int in [min, max) exclusive of max.
float Range(float min, float max);
int Range(int min, int max);
// Uniform float in [0, 1].
float Value();
}  // namespace Random

}  // namespace engine
