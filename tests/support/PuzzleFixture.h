#pragma once

#include "TestSupport.h"
#include "app/Puzzle.h"
#include "platform/widgets/ImageControl.h"

#include <QTemporaryDir>
#include <memory>

// A puzzle drawing on a real image control, over a session of its own, with
// its clock, its random seed and its message boxes in the test's hands.
class TPuzzleFixture {
public:
    TPuzzleFixture();
    ~TPuzzleFixture();

    TPuzzle& Puzzle() { return *FPuzzle; }
    TImage& Image() { return FImage; }
    TMessageBoxRecorder& Boxes() { return FBoxes; }

    // The clock, in seconds from an arbitrary start.
    void SetSeconds(double seconds) { FSeconds = seconds; }
    void SetSeed(quint64 seed) { FSeed = seed; }
    // How many times the puzzle has shuffled a new deal.
    int Deals() const { return FDeals; }
    // How many times the whole board image has been painted.
    int FullRedraws() const { return FFullRedraws; }

    // Writes a 24-bit bitmap of the given picture and loads it.
    QString WritePicture(const QImage& picture, const QString& name = QStringLiteral("picture.bmp"));
    void LoadPicture(const QImage& picture);

    // The blank's cell on the board.
    QPoint Blank() const;
    // Every cell in use holds every number from 1 to columns x rows once.
    bool BoardIsPermutation() const;

private:
    QTemporaryDir FFolder;
    TImage FImage;
    std::unique_ptr<TGameSession> FSession;
    std::unique_ptr<TPuzzle> FPuzzle;
    TMessageBoxRecorder FBoxes;
    double FSeconds = 0;
    quint64 FSeed = 1;
    int FDeals = 0;
    int FFullRedraws = 0;
};

// Where the blank is on a puzzle's board; (-1, -1) before the first deal.
QPoint BlankCell(const TPuzzle& puzzle);
// The cells in use hold every number from 1 to columns x rows once.
bool HoldsEveryTileOnce(const TPuzzle& puzzle);

// A click at a point of a puzzle's board image, as the window hands it on:
// the view finds the cell, and the session slides the run toward the blank.
void ClickAt(TPuzzle& puzzle, qint32 x, qint32 y);

// The centre of a cell on a puzzle's board image.
QPoint CellCentre(const TPuzzle& puzzle, int col, int row);

// A picture of one colour.
QImage SolidImage(int width, int height, QRgb color);
