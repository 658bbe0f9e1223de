// The status overlay over the board, and the timer that keeps its time moving.
#include "Main.h"

#include "Puzzle.h"
#include "Settings.h"
#include "platform/Label.h"

#include <QTimer>

void TfrmMain::ArrangeDisplayLabels()
{
    // Eight dark copies of the text around a light one, each one pixel apart,
    // make an outline that reads on any picture.
    FDisplayLabels = FLabels;
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 2; ++c) {
            FDisplayLabels[size_t(3 * r + c)]->move(3 + c, 3 + r);
        }
    UpdateClientSize();
}

void TfrmMain::UpdateDisplay()
{
    QString text;
    if (IniSettings.ShowTime == 1)
        text = QStringLiteral("Time: ") + FPuzzle->GetTimeText() + QLatin1Char('\r');
    if (IniSettings.ShowMoves == 1)
        text += QStringLiteral("Moves: ") + QString::number(FPuzzle->Moves());
    for (TLabel* label : FDisplayLabels)
        label->SetCaption(text);
    UpdateClientSize();
}

void TfrmMain::tmrTimePlayedTimer()
{
    if (IniSettings.ShowTime == 1)
        UpdateDisplay();
}

void TfrmMain::RestartTimer()
{
    tmrTimePlayed->stop();
    tmrTimePlayed->start();
}
