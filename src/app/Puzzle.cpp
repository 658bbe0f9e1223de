// The picture and the options, which change both the game and its view.
#include "app/Puzzle.h"

#include "platform/formats/PictureLoader.h"
#include "platform/os/Exception.h"
#include "platform/os/Trim.h"

#include <QCoreApplication>

TPuzzle::TPuzzle(TGameSession& session, TImage* image) : FSession(session), FView(FSession, image) {}

void TPuzzle::SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers)
{
    SetOptions(maxCol, maxRow, border, zoom, showGrid, showNumbers, FView.Fit());
}

void TPuzzle::SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers,
                         const TFit& fit)
{
    // The view refuses a zoom it cannot show before the grid changes.
    const bool lookChanged = FView.SetLook(border, zoom, showGrid, showNumbers, fit);
    const bool gridChanged = FSession.SetGrid(maxCol, maxRow);
    if (gridChanged)
        FSession.NewGame();
    else if (lookChanged)
        FView.DrawBoard();
}

bool TPuzzle::LoadPicture(const QString& fileName)
{
    ShowPicture(fileName);
    FSession.NewGame();
    return true;
}

void TPuzzle::ShowPicture(const QString& fileName)
{
    if (Trim(fileName).isEmpty())
        throw Exception(QCoreApplication::translate("TPuzzle", "Please specify a picture filename to load."));
    // The loader gets the name as given, blanks and all.
    // A picture fitted smaller than it is may be decoded at the size shown.
    TBitmap picture;
    const TLoadedPicture loaded = LoadPictureFile(fileName, picture, [this](const QSize& whole) {
        const TSize wanted = FView.PixelsWanted(TSize{whole.width(), whole.height()});
        return QSize(wanted.Width, wanted.Height);
    });
    TBoardView::TDecodeAgain decodeAgain;
    if (loaded.DecodeAgain)
        decodeAgain = [decode = loaded.DecodeAgain](const TSize& atLeast, TBitmap& pixels) {
            decode(QSize(atLeast.Width, atLeast.Height), pixels);
        };
    FView.SetPicture(picture, TSize{loaded.Whole.width(), loaded.Whole.height()}, std::move(decodeAgain));
}
