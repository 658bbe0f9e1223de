/*
 * Lets a std::async task fill a bitmap held on the heap, with FDone as the handover point: Take
 * touches FPicture only after that future has finished.
 */
#include "platform/PictureReadAhead.h"

#include "platform/Bitmap.h"
#include "platform/PictureLoader.h"

TPictureReadAhead::TPictureReadAhead(const QString& fileName)
    : FFileName(fileName)
    , FPicture(std::make_unique<TBitmap>())
{
    TBitmap* picture = FPicture.get();
    FDone = std::async(std::launch::async, [fileName, picture] { LoadPictureFile(fileName, *picture); });
}

TPictureReadAhead::~TPictureReadAhead()
{
    if (FDone.valid())
        FDone.wait();
}

bool TPictureReadAhead::Take(const QString& fileName, TBitmap& bitmap)
{
    // get() below empties the future, so a second Take of the same name returns false.
    if (fileName != FFileName || !FDone.valid())
        return false;
    FDone.get(); // raises what the reading raised
    bitmap.TakeOver(*FPicture);
    return true;
}
