// Deals from a seed, and the seed of the day.
#include "core/DealSeed.h"

#include "core/DealCode.h"

#include <cstdio>

namespace {

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ULL;

// SplitMix64's output function: a bijection of 64-bit values.
std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

TDealRandom::TDealRandom(std::uint64_t seed) : FState(Mix(seed + Golden)) {}

std::uint64_t TDealRandom::Next()
{
    FState += Golden;
    return Mix(FState);
}

int TDealRandom::Below(int range)
{
    if (range <= 0)
        return 0;
    const auto n = std::uint64_t(range);
    // The lowest 2^64 mod n values would make the low results likelier.
    const std::uint64_t reject = (0 - n) % n;
    std::uint64_t x = Next();
    while (x < reject)
        x = Next();
    return int(x % n);
}

std::function<int(int)> TDealRandom::Source() const
{
    return [generator = *this](int range) mutable { return generator.Below(range); };
}

TBoard DealFromSeed(int columns, int rows, std::uint64_t seed)
{
    TBoard board(columns, rows);
    board.Deal(TDealRandom(seed % DealSeedLimit).Source());
    return board;
}

std::uint64_t DrawDealSeed(const std::function<int(int)>& random)
{
    std::uint64_t seed = 0;
    const int base = int(DealCodeAlphabet.size());
    for (int i = 0; i < DealSeedCharacters; ++i)
        seed = seed * std::uint64_t(base) + std::uint64_t(random(base));
    return seed % DealSeedLimit;
}

std::uint64_t DaySeed(int year, int month, int day, int columns, int rows)
{
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %dx%d", year, month, day, columns, rows);
    // FNV-1a over the text, then mixed: every character moves every bit.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (int i = 0; i < length && i < int(sizeof text) - 1; ++i) {
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 0x100000001B3ULL;
    }
    return Mix(hash) % DealSeedLimit;
}
