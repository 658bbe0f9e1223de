// The picture, the options, the clock and the end of a game.
#include "Puzzle.h"

#include "PlayTime.h"
#include "core/Limits.h"
#include "core/Zoom.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/PictureLoader.h"
#include "platform/Trim.h"

#include <cmath>
#include <limits>

void TPuzzle::SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers)
{
    SetOptions(maxCol, maxRow, border, zoom, showGrid, showNumbers, FFit);
}

void TPuzzle::SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers,
                         const TFit& fit)
{
    // A zoom the board image cannot take is refused before anything changes.
    const quint8 newZoom = quint8(ZoomLevel(zoom).Index);
    const bool picture = !FBitmap->Empty();
    const TView oldView = picture ? ViewOf(FBitmap->Width(), FBitmap->Height(), FZoom, FFit) : TView{};
    const TView newView = picture ? ViewOf(FBitmap->Width(), FBitmap->Height(), newZoom, fit) : TView{};
    if (picture)
        ReserveBoardImage(FBitmap->Width(), FBitmap->Height(), newView);

    // Each argument is compared as passed with the field as it holds, so an
    // out-of-range value counts as a change every time it is passed.
    const bool gridChanged = maxCol != FBoard.MaxCol() || maxRow != FBoard.MaxRow();
    FBoard.SetMaxima(maxCol, maxRow);

    bool lookChanged = border != FBorderSize;
    FBorderSize = border > MaxBorderSize ? MaxBorderSize : border;
    lookChanged = lookChanged || zoom != FZoom;
    FZoom = newZoom;
    lookChanged = lookChanged || showGrid != FShowGrid;
    FShowGrid = showGrid;
    lookChanged = lookChanged || showNumbers != FShowNumbers;
    FShowNumbers = showNumbers;
    // Fit changes the look only where it changes what the board shows: a
    // picture that fits its room looks the same fitted or at 100 %.
    lookChanged = lookChanged || newView != oldView;
    FFit = fit;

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
    ReserveBoardImage(picture.Width(), picture.Height(), ViewOf(picture.Width(), picture.Height(), FZoom, FFit));
    FBitmap->TakeOver(picture);
    FFittedPicture.Assign(QImage(), TPixelFormat::pfDevice);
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
    FSecondsPlayed = s;
    FTimeText = PlayTimeText(s);
}

QString TPuzzle::GetTimeText()
{
    if (FPlaying)
        UpdateTimeText();
    return FTimeText;
}

qint32 TPuzzle::SecondsPlayed()
{
    GetTimeText();
    return FSecondsPlayed;
}

void TPuzzle::ShowCompleted()
{
    DrawPicture();
    const QString time = GetTimeText();
    FPlaying = false;
    // The rules end the game; the window congratulates. It returns once the
    // player has closed its message.
    if (OnCompleted)
        OnCompleted(time, FMoves);
}
