#include "platform/formats/IntegerText.h"

#include "platform/os/Exception.h"

#include <QCoreApplication>

namespace {

// Only ASCII digits count: other scripts' digits are not numbers here.
int DecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

int HexDigit(char16_t c)
{
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return DecimalDigit(c);
}

std::optional<qint32> HexValue(const QString& text, qsizetype from)
{
    if (from == text.size())
        return std::nullopt;
    quint32 value = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const int digit = HexDigit(text[i].unicode());
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value * 16 + quint32(digit);
    }
    // The 32-bit pattern as a signed number: 0xFFFFFFFF is -1.
    return qint32(value);
}

std::optional<qint32> DecimalValue(const QString& text, qsizetype from)
{
    bool negative = false;
    if (from < text.size() && (text[from] == u'+' || text[from] == u'-')) {
        negative = text[from] == u'-';
        ++from;
    }
    if (from == text.size())
        return std::nullopt;
    constexpr qint64 largestMagnitude = 2147483648; // of -2147483648
    qint64 magnitude = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const int digit = DecimalDigit(text[i].unicode());
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
        if (magnitude > largestMagnitude)
            return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > 2147483647)
        return std::nullopt;
    return qint32(value);
}

} // namespace

std::optional<qint32> TryStrToInt(const QString& text)
{
    // Spaces only: a tab in front of a number is a stray character.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QStringView rest = QStringView(text).mid(i);
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return HexValue(text, i + 1);
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return HexValue(text, i + 2);
    return DecimalValue(text, i);
}

qint32 StrToInt(const QString& text)
{
    if (const std::optional<qint32> value = TryStrToInt(text))
        return *value;
    //: Shown when a box for a number holds a text that is not a whole number; %1 is that text.
    throw Exception(QCoreApplication::translate("IntegerText", "'%1' is not a valid integer value").arg(text));
}
