// Any bytes as a picture file of the kind PICTURE_EXTENSION names ("bmp" or
// "jpg"): the loader either gives a whole picture or a message, and leaves the
// target bitmap alone when it fails.
#include "FuzzSupport.h"
#include "platform/formats/PictureFile.h"
#include "platform/formats/PictureLoader.h"
#include "platform/os/Exception.h"
#include "platform/widgets/Bitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    // Large pictures decode correctly but slowly; fuzzing wants many small ones.
    SetPicturePixelLimitForTesting(4'000'000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScratchFile file(QStringLiteral("picture.") + QLatin1String(PICTURE_EXTENSION));
    file.Write(data, size);
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    try {
        LoadPictureFile(file.Path(), bitmap);
    } catch (const Exception& error) {
        if (error.Message().isEmpty())
            Fail("a failure without a message");
        if (bitmap.Width() != 3 || bitmap.Height() != 2)
            Fail("a failed load changed the bitmap");
        return 0;
    }
    const QImage& pixels = bitmap.Image();
    if (bitmap.Empty() || pixels.width() != bitmap.Width() || pixels.height() != bitmap.Height()
        || pixels.format() != QImage::Format_RGB32)
        Fail("a loaded picture without its pixels");
    return 0;
}
