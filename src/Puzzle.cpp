// The game on the board: dealing, sliding, clicking, and taking moves back.
#include "Puzzle.h"

#include "platform/Clock.h"
#include "platform/Random.h"

TPuzzle::TPuzzle(TImage* image)
    : FBoard(4, 4)
    , FBorderSize(0)
    , FShowGrid(true)
    , FShowNumbers(true)
    , FZoom(2)
    , FBitmap(std::make_unique<TBitmap>())
    , FImage(image)
    , FPlaying(false)
    , FTimeText(QStringLiteral("00:00"))
{
}

TPuzzle::~TPuzzle() = default;

void TPuzzle::NewGame()
{
    FMoves = 0;
    FStartTime = Now();
    FPlaying = true;
    // The generator starts afresh from the clock for every deal.
    Randomize();
    FBoard.Deal(Random);
    FDealtBoard = FBoard;
    FDealt = true;
    ++FDealNumber;
    FHistory.Clear();
    FHelped = false;
    DrawBoard();
}

bool TPuzzle::MakeSlide(TDirection direction, bool startsAction)
{
    if (!FPlaying)
        return false;
    TSlide slide;
    if (!FBoard.Slide(direction, &slide))
        return false;
    ++FMoves;
    FHistory.Record(direction, startsAction);
    DrawMove(slide.FromCol, slide.FromRow, slide.ToCol, slide.ToRow);
    if (FBoard.IsSolved())
        ShowCompleted();
    return true;
}

bool TPuzzle::SlideTile(TDirection direction)
{
    return MakeSlide(direction, true);
}

void TPuzzle::ClickAt(qint32 x, qint32 y)
{
    if (!FPlaying)
        return;
    int column = 0, row = 0;
    if (!CellAt(x, y, column, row))
        return;
    // The tiles between the clicked one and the blank move one after another,
    // the one next to the blank first: one action, taken back as a whole.
    const TClickRun run = FBoard.ClickRun(column, row);
    for (int i = 0; i < run.Count; ++i)
        MakeSlide(run.Direction, i == 0);
}

bool TPuzzle::ReplaySlide(TDirection direction, qint32 moveChange)
{
    TSlide slide;
    if (!FBoard.Slide(direction, &slide))
        return false;
    FMoves += moveChange;
    DrawMove(slide.FromCol, slide.FromRow, slide.ToCol, slide.ToRow);
    return true;
}

bool TPuzzle::Undo()
{
    if (!CanUndo())
        return false;
    // Every position taken back to was one the game was in play at, so
    // taking back never ends the game; only a slide forward can.
    for (const TDirection direction : FHistory.TakeBack())
        ReplaySlide(direction, -1);
    return true;
}

bool TPuzzle::Redo()
{
    if (!CanRedo())
        return false;
    for (const TDirection direction : FHistory.Replay())
        ReplaySlide(direction, +1);
    if (FBoard.IsSolved())
        ShowCompleted();
    return true;
}

bool TPuzzle::HintSlide(TDirection direction)
{
    if (!MakeSlide(direction, true))
        return false;
    FHelped = true;
    return true;
}

void TPuzzle::Restart()
{
    if (!FDealt)
        return;
    const bool wasPlaying = FPlaying;
    FMoves = 0;
    FStartTime = Now();
    FPlaying = true;
    FHistory.Clear();
    FHelped = false;
    if (!wasPlaying) {
        // The board image shows the whole picture: everything is drawn again.
        FBoard = FDealtBoard;
        DrawBoard();
        return;
    }
    const TBoard before = FBoard;
    FBoard = FDealtBoard;
    if (FBitmap->Empty())
        return;
    const TPoint offset = NumberOffset();
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Columns(); ++c)
            if (FBoard.Cell(c, r) != before.Cell(c, r))
                DrawCell(c, r, offset);
}
