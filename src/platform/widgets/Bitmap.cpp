/*
 * Keeps a picture's pixels, logical size and scale in step with its canvas. The canvas is built on
 * a reference to FImage, so new pixels are assigned into that member. Scale changes go through
 * UseScale, which tells the canvas as well.
 */
#include "platform/widgets/Bitmap.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/PixelMemory.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>(FImage)) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight)
        return;
    QImage resized;
    // With one side still 0 the other is only remembered: SetWidth(10) makes no pixels,
    // SetHeight(5) after it makes 10 by 5.
    if (width > 0 && height > 0) {
        resized = NewPixelImage(DevicePixels(width, FScale), DevicePixels(height, FScale));
        // No member has changed yet, so a failed allocation leaves the bitmap as it was.
        if (resized.isNull())
            throw std::bad_alloc();
        resized.fill(Qt::white);
        const int keepWidth = std::min(resized.width(), FImage.width());
        const int keepHeight = std::min(resized.height(), FImage.height());
        for (int y = 0; y < keepHeight; ++y)
            std::memcpy(resized.scanLine(y), FImage.constScanLine(y), size_t(keepWidth) * 4);
    }
    FImage = std::move(resized);
    FWidth = width;
    FHeight = height;
}

void TBitmap::SetScale(double scale)
{
    if (scale <= 0 || scale == FScale)
        return;
    const int width = FWidth, height = FHeight;
    // Emptying the bitmap first keeps SetSize from returning early on an unchanged size and from
    // copying pixels of the old scale.
    FImage = QImage();
    FWidth = FHeight = 0;
    UseScale(scale);
    SetSize(width, height);
}

void TBitmap::UseScale(double scale)
{
    FScale = scale;
    FCanvas->SetScale(scale);
}

void TBitmap::TakeOver(TBitmap& other)
{
    UseScale(other.FScale);
    FImage = std::move(other.FImage);
    FWidth = other.FWidth;
    FHeight = other.FHeight;
    FPixelFormat = other.FPixelFormat;
    // The other bitmap loses its pixels and size but keeps its scale.
    other.FImage = QImage();
    other.FWidth = other.FHeight = 0;
    other.FPixelFormat = TPixelFormat::pfDevice;
}

void TBitmap::Assign(QImage image, TPixelFormat format)
{
    if (!image.isNull() && image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
        if (image.isNull())
            throw std::bad_alloc();
    }
    // At scale 1 the picture's own pixel size is also the logical size.
    UseScale(1);
    FImage = std::move(image);
    FWidth = FImage.width();
    FHeight = FImage.height();
    FPixelFormat = format;
}
