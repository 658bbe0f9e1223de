#pragma once

#include "platform/MessageBox.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

// One message box as a test answered it.
struct TShownBox {
    TMessageKind Kind;
    QString Caption;
    QString Text;
};

// Answers every message box while it lives, and keeps what they said.
class TMessageBoxRecorder {
public:
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

    const std::vector<TShownBox>& Boxes() const { return FBoxes; }
    QStringList ErrorTexts() const;
    void Clear() { FBoxes.clear(); }

private:
    std::vector<TShownBox> FBoxes;
};

// Writes a picture as a 24-bit Windows bitmap file; returns false on failure.
bool WriteBmp24(const QString& path, const QImage& image);
// Writes a picture as a JPEG file at the given quality through libjpeg.
bool WriteJpeg(const QString& path, const QImage& image, int quality = 95, bool grayscale = false);
// A test picture whose every pixel is distinct enough to tell where it came from:
// red from x, green from y, blue from both.
QImage PatternImage(int width, int height);
