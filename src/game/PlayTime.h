#pragma once

#include <QString>
#include <QtGlobal>

// A time played as the game shows it: minutes (at least two digits, no upper
// limit), a colon and seconds (two digits): 00:00, 00:59, 01:00, 125:07.
// A negative time shows as 00:00.
QString PlayTimeText(qint32 seconds);
