/*
 * Splits the seconds into whole minutes and a remainder and pads either below ten with a zero:
 * 7507 gives 125:07.
 */
#include "game/PlayTime.h"

QString PlayTimeText(qint32 seconds)
{
    const qint32 s = seconds > 0 ? seconds : 0;
    const qint32 minutes = (s - s % 60) / 60;
    const qint32 rest = s - minutes * 60;
    QString text = QString::number(minutes) + QLatin1Char(':');
    if (minutes < 10)
        text.prepend(QLatin1Char('0'));
    if (rest < 10)
        text += QLatin1Char('0');
    text += QString::number(rest);
    return text;
}
