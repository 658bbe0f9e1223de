#pragma once

#include <QString>

// The text without its leading and trailing characters of codes 0 to 32
// (blanks and control characters).
inline QString Trim(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}
