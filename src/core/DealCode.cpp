// Deal codes: the grid and the seed of a deal as twelve characters.
#include "core/DealCode.h"

#include "core/Limits.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int Base = int(DealCodeAlphabet.size()); // 31, a prime
constexpr int GroupLength = 4;
constexpr std::uint64_t Power(std::uint64_t base, int exponent)
{
    return exponent == 0 ? 1 : base * Power(base, exponent - 1);
}
static_assert(Base == 31 && DealSeedLimit == Power(Base, DealSeedCharacters));
static_assert(2 + DealSeedCharacters + 1 == DealCodeLength);

// Weights 1 to 11 for the values before the check, -1 for the check.
int CheckValue(const std::array<int, DealCodeLength - 1>& values)
{
    int sum = 0;
    for (int i = 0; i < DealCodeLength - 1; ++i)
        sum += (i + 1) * values[size_t(i)];
    return sum % Base;
}

// The value of a character of the alphabet, either case; nullopt for any other.
std::optional<int> ValueOf(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        c = c - U'a' + U'A';
    const size_t at = c < 128 ? DealCodeAlphabet.find(char(c)) : std::string_view::npos;
    if (at == std::string_view::npos)
        return std::nullopt;
    return int(at);
}

bool IsSeparator(char32_t c)
{
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case U'-':
    case U'_':
    case U'.':
    case U'\u00A0': // no-break space
    case U'\u2009': // thin space
    case U'\u202F': // narrow no-break space
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'\u2013':
    case U'\u2014': // hyphens and dashes
    case U'\u2212': // minus sign
        return true;
    }
    return false;
}

// The next character of UTF-8 text, and how many bytes it took. A byte that
// does not begin a well-formed sequence is a character of its own, taken as
// U+FFFD, which is neither in the alphabet nor a separator.
char32_t NextCharacter(std::string_view text, size_t at, size_t& length)
{
    constexpr char32_t Invalid = U'\uFFFD';
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    length = 1;
    if (first < 0x80)
        return first;
    size_t more = 0;
    char32_t c = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        more = 1;
        c = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        more = 2;
        c = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        more = 3;
        c = first & 0x07;
    } else {
        return Invalid;
    }
    if (at + more >= text.size())
        return Invalid;
    for (size_t i = 1; i <= more; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return Invalid;
        c = (c << 6) | (next & 0x3F);
    }
    length = more + 1;
    return c;
}

} // namespace

std::string EncodeDealCode(const TDeal& deal)
{
    std::array<int, DealCodeLength - 1> values{};
    values[0] = std::clamp(deal.Columns, MinGridSide, MaxGridSide) - MinGridSide;
    values[1] = std::clamp(deal.Rows, MinGridSide, MaxGridSide) - MinGridSide;
    std::uint64_t seed = deal.Seed % DealSeedLimit;
    for (int i = DealSeedCharacters; i >= 1; --i) {
        values[size_t(1 + i)] = int(seed % Base);
        seed /= Base;
    }
    std::string code;
    for (int i = 0; i < DealCodeLength; ++i) {
        if (i > 0 && i % GroupLength == 0)
            code += '-';
        code += DealCodeAlphabet[size_t(i < DealCodeLength - 1 ? values[size_t(i)] : CheckValue(values))];
    }
    return code;
}

TDealCodeResult DecodeDealCode(std::string_view text)
{
    TDealCodeResult result;
    std::array<int, DealCodeLength> values{};
    int count = 0;
    int position = 0;
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        const char32_t c = NextCharacter(text, at, length);
        ++position;
        if (const auto value = ValueOf(c)) {
            if (count < DealCodeLength)
                values[size_t(count)] = *value;
            ++count;
        } else if (!IsSeparator(c)) {
            result.Error = TDealCodeError::Character;
            result.Character = std::string(text.substr(at, length));
            result.Position = position;
            return result;
        }
        at += length;
    }
    if (count != DealCodeLength) {
        result.Error = TDealCodeError::Length;
        result.Length = count;
        return result;
    }
    std::array<int, DealCodeLength - 1> payload{};
    std::copy_n(values.begin(), DealCodeLength - 1, payload.begin());
    if (CheckValue(payload) != values[DealCodeLength - 1]) {
        result.Error = TDealCodeError::Check;
        return result;
    }
    const int columns = values[0] + MinGridSide;
    const int rows = values[1] + MinGridSide;
    if (columns > MaxGridSide || rows > MaxGridSide) {
        result.Error = TDealCodeError::Grid;
        return result;
    }
    std::uint64_t seed = 0;
    for (int i = 2; i < 2 + DealSeedCharacters; ++i)
        seed = seed * Base + std::uint64_t(values[size_t(i)]);
    result.Deal = TDeal{columns, rows, seed};
    return result;
}
