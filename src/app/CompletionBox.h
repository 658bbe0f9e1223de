#pragma once

#include <QString>
#include <QtGlobal>

// The congratulation at the end of a game: "Well done!" with the time and
// the moves. It has no owner: the main window stays live while it is open,
// and this returns when the player has closed it.
void ShowCompletionBox(const QString& timeText, qint32 moves);
