#pragma once

#include <QString>

// The game's texts end their lines with a carriage return alone, as the
// classic desktop did; Qt's widgets break lines at line feeds.
inline QString WithLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
