#pragma once

#include <QImage>
#include <memory>

class TCanvas;

// How the pixels of a picture were stored in its file. The bitmap itself
// always keeps 32-bit pixels, the form every drawing operation works on.
enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

// An off-screen picture with its own canvas. Its pixels are a QImage in
// Format_RGB32; an empty bitmap has no pixels at all.
//
// Sizes and the canvas's coordinates are logical pixels. A bitmap shown on a
// high-density screen keeps Scale() device pixels for each logical one (2 on
// a screen at 200 %, 1.5 at 150 %), so that what is drawn is as sharp as the
// screen; at a scale of 1 the two are the same.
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

    double Scale() const { return FScale; }
    // A new scale gives new pixels, all white, at the same logical size.
    void SetScale(double scale);

    TPixelFormat PixelFormat() const { return FPixelFormat; }

    // Takes the pixels of another bitmap over; the other is left empty.
    void TakeOver(TBitmap& other);
    // Takes over a picture, converting it to 32-bit pixels when it has others.
    void Assign(QImage image, TPixelFormat format);

    TCanvas& Canvas() { return *FCanvas; }
    // The pixels: Scale() times the logical size, rounded.
    const QImage& Image() const { return FImage; }
    QImage& Image() { return FImage; }

private:
    void UseScale(double scale);

    // A bitmap may have a width and no height, or the reverse; it has pixels
    // only when it has both.
    int FWidth = 0;
    int FHeight = 0;
    double FScale = 1;
    QImage FImage;
    TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
    std::unique_ptr<TCanvas> FCanvas;
};
