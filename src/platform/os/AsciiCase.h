#pragma once

#include <QString>

// Letter case of the ASCII letters A to Z alone, as the desktop's file names,
// profile names and extensions compare: every other character stays as it is,
// whatever the user's locale.

constexpr char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

constexpr char16_t AsciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

constexpr char AsciiLower(char c)
{
    return char(AsciiLower(char16_t(static_cast<unsigned char>(c))));
}

inline QString AsciiUpper(QString text)
{
    for (QChar& c : text)
        c = QChar(AsciiUpper(c.unicode()));
    return text;
}

inline QString AsciiLower(QString text)
{
    for (QChar& c : text)
        c = QChar(AsciiLower(c.unicode()));
    return text;
}
