/*
 * Keeps one Mersenne Twister for the whole program, which Randomize seeds and Random draws from.
 * Until Randomize is called it runs from its default seed and repeats the same sequence at each
 * start.
 */
#include "platform/os/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator;
    return generator;
}

std::function<std::uint64_t()>& SeedOverride()
{
    static std::function<std::uint64_t()> seed;
    return seed;
}

} // namespace

void Randomize()
{
    const std::uint64_t seed = SeedOverride()
        ? SeedOverride()()
        : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    Generator().seed(seed);
}

int Random(int range)
{
    if (range <= 0)
        return 0;
    // The distribution includes both bounds: range 6 gives 0 to 5.
    return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}

void SetRandomSeedForTesting(std::function<std::uint64_t()> seed)
{
    SeedOverride() = std::move(seed);
}
