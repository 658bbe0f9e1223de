#pragma once

#include <cstdint>
#include <functional>

// The pseudo-random source of the shuffle.
// Re-seeds the generator from the clock (or from the test's seed).
void Randomize();
// A uniform integer in [0, range); 0 when range is not positive.
int Random(int range);

// Tests fix the seed that Randomize uses; an empty function restores the clock.
void SetRandomSeedForTesting(std::function<std::uint64_t()> seed);
