#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A deal named by a short code that anyone can type: the grid and a seed
// from which the board is dealt (see DealSeed.h), never the picture.
//
// Twelve characters of an alphabet without look-alikes (no 0, O, 1, I, L):
// the columns, the rows, nine characters of the seed, and a check
// character. Written in groups of four, "44KD-YKKA-S4KH". A side is written
// as the character of its value: 2 to 9 as the digits, 10 to 15 as A to F,
// so a 4 x 4 deal begins "44" and a 15 x 15 one "FF".
//
// The check character makes the weighted sum of all twelve values, weights 1
// to 11 and -1, divisible by 31. As 31 is prime and the weights differ, a
// code with one character mistyped, or with any two characters exchanged,
// is never taken for another deal.

inline constexpr int DealCodeLength = 12;
inline constexpr std::string_view DealCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Seeds are below 31 to the ninth: nine characters hold every one of them.
inline constexpr int DealSeedCharacters = 9;
inline constexpr std::uint64_t DealSeedLimit = 26439622160671ULL;

struct TDeal {
    int Columns = 4;
    int Rows = 4;
    std::uint64_t Seed = 0;

    bool operator==(const TDeal&) const = default;
};

enum class TDealCodeError {
    None,
    Character, // a character the alphabet does not have, and is no separator
    Length, // too few or too many characters
    Check, // the check character does not match: a typo
    Grid, // a side outside 2 to 15
};

struct TDealCodeResult {
    TDealCodeError Error = TDealCodeError::None;
    TDeal Deal; // when Error is None
    // For a Character error: the character as typed (UTF-8), and its place
    // in the text, counted in characters from 1.
    std::string Character;
    int Position = 0;
    // For a Length error: how many characters of the alphabet there were.
    int Length = 0;
};

// The code of a deal, in groups of four. Sides are kept within 2 to 15 and
// the seed is taken modulo DealSeedLimit, as DealFromSeed takes it.
std::string EncodeDealCode(const TDeal& deal);

// The deal a code names. Letters may be in either case, and blanks, "-",
// "_" and "." may stand anywhere (also the non-breaking and thin spaces and
// the dashes a pasted text may bring).
TDealCodeResult DecodeDealCode(std::string_view text);
