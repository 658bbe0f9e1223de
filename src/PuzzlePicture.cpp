// The picture, the options, the clock and the end of a game.
#include "Puzzle.h"

#include "PlayTime.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/MessageBox.h"
#include "platform/PictureLoader.h"
#include "platform/Trim.h"

#include <cmath>
#include <limits>

void TPuzzle::SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid,
                         bool showNumbers)
{
    // A zoom the board image cannot take is refused before anything changes.
    const quint8 newZoom = zoom > 4 ? 2 : zoom;
    if (!FBitmap->Empty())
        ReserveBoardImage(FBitmap->Width(), FBitmap->Height(), newZoom);

    // Each argument is compared as passed with the field as it holds, so an
    // out-of-range value counts as a change every time it is passed.
    const bool gridChanged = maxCol != FMaxCol || maxRow != FMaxRow;
    FMaxCol = qBound<quint8>(1, maxCol, 14);
    FMaxRow = qBound<quint8>(1, maxRow, 14);

    bool lookChanged = border != FBorderSize;
    FBorderSize = border > 50 ? 50 : border;
    lookChanged = lookChanged || zoom != FZoom;
    FZoom = newZoom;
    lookChanged = lookChanged || showGrid != FShowGrid;
    FShowGrid = showGrid;
    lookChanged = lookChanged || showNumbers != FShowNumbers;
    FShowNumbers = showNumbers;

    if (gridChanged)
        NewGame();
    else if (lookChanged)
        DrawBoard();
}

bool TPuzzle::LoadPicture(const QString& fileName)
{
    if (Trim(fileName).isEmpty())
        throw Exception(QStringLiteral("Please specify a picture filename to load."));
    // The loader gets the name as given, blanks and all.
    TBitmap picture;
    LoadPictureFile(fileName, picture);
    ReserveBoardImage(picture.Width(), picture.Height(), FZoom);
    FBitmap->TakeOver(picture);
    NewGame();
    return true;
}

void TPuzzle::UpdateTimeText()
{
    const long double days = static_cast<long double>(Now()) - static_cast<long double>(FStartTime);
    const long double elapsed = std::trunc(days * 24 * 60 * 60);
    // A clock set back shows no time rather than a negative one.
    qint32 s = 0;
    if (elapsed > 0)
        s = elapsed >= std::numeric_limits<qint32>::max() ? std::numeric_limits<qint32>::max()
                                                          : static_cast<qint32>(elapsed);
    FTimeText = PlayTimeText(s);
}

QString TPuzzle::GetTimeText()
{
    if (FPlaying)
        UpdateTimeText();
    return FTimeText;
}

void TPuzzle::ShowCompleted()
{
    DrawPicture();
    const QString time = GetTimeText();
    FPlaying = false;
    ShowInformationBox(QStringLiteral("Well done!"),
                       QStringLiteral("Puzzle completed!\r\rTime: ") + time +
                           QStringLiteral("\rMoves: ") + QString::number(FMoves));
}
