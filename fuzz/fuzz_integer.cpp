// The integer text rule against a plain reference written here from the rule
// itself: leading spaces; "$", "x", "X", "0x" or "0X" and 1 to 8 significant
// hex digits as a 32-bit pattern; or an optional sign and decimal digits
// within 32 bits; nothing after.
#include "FuzzSupport.h"
#include "platform/formats/IntegerText.h"

#include <optional>
#include <string>

namespace {

std::optional<long long> Reference(const std::u16string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    std::u16string rest = text.substr(i);
    size_t prefix = 0;
    if (rest.rfind(u"0x", 0) == 0 || rest.rfind(u"0X", 0) == 0)
        prefix = 2;
    else if (!rest.empty() && (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X'))
        prefix = 1;
    if (prefix > 0) {
        std::u16string digits = rest.substr(prefix);
        if (digits.empty())
            return std::nullopt;
        unsigned long long value = 0;
        for (char16_t c : digits) {
            int d;
            if (c >= u'0' && c <= u'9')
                d = c - u'0';
            else if (c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                d = c - u'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + unsigned(d);
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        return value >= 0x80000000ull ? (long long)value - 0x100000000ll : (long long)value;
    }
    bool negative = false;
    if (!rest.empty() && (rest[0] == u'+' || rest[0] == u'-')) {
        negative = rest[0] == u'-';
        rest = rest.substr(1);
    }
    if (rest.empty())
        return std::nullopt;
    long long value = 0;
    for (char16_t c : rest) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > 2147483648ll)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > 2147483647ll)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Bytes as Latin-1 text, so that every character of interest is one byte.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<qint32> got = TryStrToInt(text);
    const std::optional<long long> expected = Reference(text.toStdU16String());
    if (got.has_value() != expected.has_value())
        Fail("the rule and the reference disagree on whether the text is a number");
    if (got && *got != *expected)
        Fail("the rule and the reference disagree on the value");
    return 0;
}
