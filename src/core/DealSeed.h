#pragma once

#include "core/Board.h"

#include <cstdint>
#include <functional>

// Deals made from a seed, the same on every machine: the generator is our
// own (SplitMix64) and the numbers it gives are worked out in integer
// arithmetic alone, so no compiler or library changes a board that a deal
// code names.

// SplitMix64: a 64-bit state stepped by a fixed odd constant and mixed.
class TDealRandom {
public:
    // The seed is mixed before use, so that near seeds start far apart.
    explicit TDealRandom(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, range), without bias; 0 when range is not positive.
    int Below(int range);
    // This generator as the shuffle takes its numbers: random(n) in [0, n).
    // The function holds its own copy of the state.
    std::function<int(int)> Source() const;

private:
    std::uint64_t FState;
};

// The board a seed deals on a grid: the game's own shuffle and solvability
// fix, their numbers drawn from TDealRandom. The seed is taken modulo
// DealSeedLimit (DealCode.h), as its code writes it; sides are kept within
// 2 to 15.
TBoard DealFromSeed(int columns, int rows, std::uint64_t seed);

// A seed below DealSeedLimit drawn from a random source of the shuffle's
// kind (random(n) in [0, n)): nine numbers below 31, the code's nine seed
// characters.
std::uint64_t DrawDealSeed(const std::function<int(int)>& random);

// The seed of the day's deal: the same for every player on the same
// calendar day and grid. A fixed hash of the date written "YYYY-MM-DD" and
// the grid "CxR", below DealSeedLimit.
std::uint64_t DaySeed(int year, int month, int day, int columns, int rows);
