#include "app/CompletionBox.h"

#include "platform/widgets/MessageBox.h"

void ShowCompletionBox(const QString& timeText, qint32 moves)
{
    ShowInformationBox(QStringLiteral("Well done!"),
                       QStringLiteral("Puzzle completed!\r\rTime: ") + timeText + QStringLiteral("\rMoves: ")
                           + QString::number(moves));
}
