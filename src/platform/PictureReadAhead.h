#pragma once

#include <QString>
#include <future>
#include <memory>

class TBitmap;

// Reads a picture file on a thread of its own, as LoadPictureFile does, so
// that a picture the program is about to show is decoded while the program
// does other work, such as making its window.
class TPictureReadAhead {
public:
    explicit TPictureReadAhead(const QString& fileName);
    // Waits for the reading to end, whether or not its picture was taken.
    ~TPictureReadAhead();
    TPictureReadAhead(const TPictureReadAhead&) = delete;
    TPictureReadAhead& operator=(const TPictureReadAhead&) = delete;

    // When this is the file being read: waits for it, then hands its picture
    // over, or raises what LoadPictureFile raised, and returns true. For any
    // other name it returns false and leaves the bitmap as it was.
    bool Take(const QString& fileName, TBitmap& bitmap);

private:
    QString FFileName;
    std::unique_ptr<TBitmap> FPicture;
    std::future<void> FDone;
};
