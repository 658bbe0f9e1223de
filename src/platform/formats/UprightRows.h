#pragma once

#include "platform/formats/ExifOrientation.h"

#include <QImage>
#include <vector>

// Puts a picture's rows upright as a decoder gives them, first stored row to
// last, into an image of the upright size: no copy of the whole stored picture
// is ever held. A row that stays a row (mirrored, or in another place) is
// decoded straight into the image; rows that become columns are gathered in a
// band of a few rows, which is then written across the image a cache line at a
// time.
class TUprightRows {
public:
    // The image must be in Format_RGB32, of the stored size with the sides
    // swapped when the orientation swaps them. It stays the caller's.
    TUprightRows(QImage& upright, TOrientation orientation);
    TUprightRows(const TUprightRows&) = delete;
    TUprightRows& operator=(const TUprightRows&) = delete;

    // Where stored row y is to be written: one 32-bit pixel for each stored
    // column. Rows come in order, each finished by Done before the next.
    QRgb* Row(int y);
    void Done(int y);

private:
    void WriteBand(int lastRow);

    QImage& FImage;
    TOrientation FOrientation;
    int FStoredWidth;
    int FStoredHeight;
    std::vector<QRgb> FBand; // the band's rows, when rows become columns
};
