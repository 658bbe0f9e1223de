#pragma once

#include "platform/widgets/Rect.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRgb>
#include <QString>
#include <functional>
#include <vector>

class TBitmap;

enum class TBrushStyle { bsSolid, bsClear };

// Drawing on the 32-bit pixels of a bitmap. Every operation clips to the
// pixels that exist; coordinates outside simply draw nothing there.
//
// Coordinates are logical pixels. At a scale above 1 (a bitmap for a
// high-density screen) each lands on the device pixels it covers: lines are
// as thick as a logical pixel and text is drawn in a font as much larger, so
// all is sharp, while sizes and text measures stay those of scale 1.
class TCanvas {
public:
    explicit TCanvas(QImage& pixels);

    void SetPenColor(QRgb color) { FPenColor = color; }
    QRgb PenColor() const { return FPenColor; }
    // Choosing a brush colour also makes a clear brush solid again.
    void SetBrushColor(QRgb color);
    QRgb BrushColor() const { return FBrushColor; }
    void SetBrushStyle(TBrushStyle style) { FBrushStyle = style; }
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetFontColor(QRgb color) { FFontColor = color; }
    QRgb FontColor() const { return FFontColor; }
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& font);
    double Scale() const { return FScale; }
    // Set by the bitmap; the pixels are the bitmap's business.
    void SetScale(double scale);

    // A bitmap at its own size with its top-left corner at (x, y).
    void Draw(int x, int y, TBitmap& bitmap);
    // A whole bitmap scaled to fill a rectangle.
    void StretchDraw(const TRect& dest, TBitmap& bitmap);
    // A rectangle of a canvas (this one or another) copied into a rectangle of
    // this one. Sizes that differ scale by keeping or repeating whole pixels,
    // never by blending; overlapping rectangles of one canvas copy correctly.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
    // Fills with the brush; a clear brush fills nothing.
    void FillRect(const TRect& rect);
    void MoveTo(int x, int y);
    // A one-pixel line in the pen colour to (x, y), leaving (x, y) itself out.
    void LineTo(int x, int y);
    // Text whose first character cell has its top-left corner at (x, y), in
    // the font colour. A solid brush paints the text's box first; a clear one
    // leaves everything between the glyphs as it was. Glyphs are drawn without
    // smoothing: every pixel is the font colour or untouched.
    void TextOut(int x, int y, const QString& text);
    // A text in the face colour with an outline one logical pixel wide in the
    // outline colour, so that it reads on any picture; (x, y) is where the
    // outline starts. At scale 1: eight outline copies of the text, at every
    // offset from (0, 0) to (2, 2) but (1, 1), row by row, then the face at
    // (1, 1), all with a clear brush. Above 1 the outline is filled out
    // around the face at every device pixel, as thin strokes would
    // otherwise show gaps. The brush is left clear and the font colour the
    // face's.
    void OutlinedTextOut(int x, int y, const QString& text, QRgb outline, QRgb face);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Told about every rectangle the canvas has changed, in device pixels.
    std::function<void(const TRect&)> OnChange;

private:
    // Which pixels a text covers, drawn once and kept: spans of covered pixels
    // on each row, relative to where the text is placed.
    struct TSpan {
        int Y;
        int X0;
        int X1;
    };
    struct TTextMask {
        std::vector<TSpan> Spans;
        int Advance = 0; // the text's width in the font
    };
    // The pixel rows, looked up once for an operation.
    struct TRows {
        uchar* Bits;
        qsizetype Stride;
        int Width;
        int Height;
        QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(Bits + y * Stride); }
    };
    TRows Rows();
    static void FillSpan(const TRows& rows, int y, int x0, int x1, QRgb color);
    // Fills a rectangle of device pixels, clipped; gives what it filled.
    TRect FillDevice(const TRows& rows, const TRect& device, QRgb color);
    // A text's spans placed with their origin at a device pixel.
    TRect PlaceMask(const TRows& rows, const TTextMask& mask, int x, int y, QRgb color);
    const TTextMask& MaskOf(const QString& text);
    int Dev(int logical) const { return DevicePixels(logical, FScale); }
    void Changed(const TRect& deviceRect);

    QImage& FPixels;
    QRgb FPenColor;
    QRgb FBrushColor;
    TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
    QRgb FFontColor;
    QFont FFont;
    QFontMetrics FMetrics;
    double FScale = 1;
    QFont FDeviceFont; // FFont as large as the scale makes it
    QFontMetrics FDeviceMetrics;
    QHash<QString, TTextMask> FTextMasks;
    std::vector<int> FColumns; // the source column of each column of a scaled copy
    int FPenX = 0;
    int FPenY = 0;
};

// The default font of windows and canvases: the desktop's UI font, 11 pixels high.
QFont DefaultUIFont();
