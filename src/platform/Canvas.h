#pragma once

#include "platform/Rect.h"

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
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Told about every rectangle the canvas has changed.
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
    const TTextMask& MaskOf(const QString& text);
    void Changed(const TRect& rect);

    QImage& FPixels;
    QRgb FPenColor;
    QRgb FBrushColor;
    TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
    QRgb FFontColor;
    QFont FFont;
    QFontMetrics FMetrics;
    QHash<QString, TTextMask> FTextMasks;
    std::vector<int> FColumns; // the source column of each column of a scaled copy
    int FPenX = 0;
    int FPenY = 0;
};

// The default font of windows and canvases: the desktop's UI font, 11 pixels high.
QFont DefaultUIFont();
