#pragma once

#include <QImage>
#include <memory>

class TCanvas;

// How the pixels of a picture were stored in its file. The bitmap itself
// always keeps 32-bit pixels, the form every drawing operation works on.
enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

// An off-screen picture with its own canvas. Its pixels are a QImage in
// Format_RGB32; an empty bitmap has no pixels at all.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth == 0 || FHeight == 0; }

    // Resizing keeps the pixels that stay inside and paints new ones white.
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const { return FPixelFormat; }

    // Takes the pixels of another bitmap over; the other is left empty.
    void TakeOver(TBitmap& other);
    // Takes over a picture, converting it to 32-bit pixels when it has others.
    void Assign(QImage image, TPixelFormat format);

    TCanvas& Canvas() { return *FCanvas; }
    const QImage& Image() const { return FImage; }
    QImage& Image() { return FImage; }

private:
    // A bitmap may have a width and no height, or the reverse; it has pixels
    // only when it has both.
    int FWidth = 0;
    int FHeight = 0;
    QImage FImage;
    TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
    std::unique_ptr<TCanvas> FCanvas;
};
