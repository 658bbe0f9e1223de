#include "app/CompletionBox.h"

#include "platform/widgets/MessageBox.h"

#include <QCoreApplication>

void ShowCompletionBox(const QString& timeText, qint32 moves)
{
    //: The caption of the box shown when the picture is whole again.
    const QString caption = QCoreApplication::translate("CompletionBox", "Well done!");
    const QString completed = QCoreApplication::translate("CompletionBox", "Puzzle completed!");
    //: The time the game took, as minutes:seconds.
    const QString time = QCoreApplication::translate("CompletionBox", "Time: %1").arg(timeText);
    //: The moves the game took.
    const QString movesMade = QCoreApplication::translate("CompletionBox", "Moves: %1").arg(moves);
    ShowInformationBox(caption, completed + QStringLiteral("\r\r") + time + QLatin1Char('\r') + movesMade);
}
