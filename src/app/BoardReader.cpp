// What a screen reader tells of the board, and the reading focus.
#include "app/BoardReader.h"

#include "app/Announcement.h"
#include "app/BoardAccessible.h"
#include "game/GameSession.h"
#include "view/BoardView.h"

#include "platform/widgets/ImageControl.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace {

// The reading focus's mark: a frame of black, white and black again, which
// shows on any picture. It lets the pointer through to the board.
class TFocusMark : public QWidget {
public:
    explicit TFocusMark(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("readingFocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect all = rect();
        const auto frame = [&painter](const QRect& outer, int width, const QColor& colour) {
            for (int i = 0; i < width; ++i) {
                painter.setPen(colour);
                painter.drawRect(outer.adjusted(i, i, -i - 1, -i - 1));
            }
        };
        frame(all, 1, Qt::black);
        frame(all.adjusted(1, 1, -1, -1), 2, Qt::white);
        frame(all.adjusted(3, 3, -3, -3), 1, Qt::black);
    }
};

std::function<void(QAccessibleEvent&)> EventWatch;

// Every event goes to the screen reader, and to a test where one watches.
void Notify(QAccessibleEvent& event)
{
    if (EventWatch)
        EventWatch(event);
    QAccessible::updateAccessibility(&event);
}

bool PlainKey(const QKeyEvent* key)
{
    return (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

} // namespace

TBoardReader::TBoardReader(TGameSession& session, const TBoardView& view, TImage* image)
    : QObject(image)
    , FSession(session)
    , FView(view)
    , FImage(image)
{
    setObjectName(QStringLiteral("boardReader"));
    InstallBoardAccessibility();
    connect(&session, &TGameSession::Dealt, this, &TBoardReader::Dealt);
    connect(&session, &TGameSession::Slid, this, &TBoardReader::Slid);
    connect(&session, &TGameSession::Rearranged, this, &TBoardReader::Rearranged);
    connect(&session, &TGameSession::Completed, this, &TBoardReader::Completed);
    connect(&session, &TGameSession::Changed, this, &TBoardReader::Changed);
    // The keys come to the window, which no child takes the focus from.
    image->installEventFilter(this);
    if (image->window() != image)
        image->window()->installEventFilter(this);
    FColumns = Board().Columns();
    FRows = Board().Rows();
    ForgetAction();
}

void TBoardReader::WatchEventsForTesting(std::function<void(QAccessibleEvent&)> watch)
{
    EventWatch = std::move(watch);
}

TBoardReader* TBoardReader::Of(const QObject* image)
{
    return image ? image->findChild<TBoardReader*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

const TBoard& TBoardReader::Board() const
{
    return FSession.Board();
}

QString TBoardReader::CellName(int col, int row) const
{
    const TBoard& board = Board();
    const int n = board.Cell(col, row);
    if (n == 0)
        return QString(); // no deal yet
    if (n == board.BlankNumber())
        //: A cell of the board that holds no tile.
        return tr("gap");
    if (n == board.HomeNumber(col, row))
        //: A tile in its own cell; %1 is its number.
        return tr("%1, in place").arg(n);
    //: A tile's number, and the row and column of the cell it belongs in, counted from 1.
    return tr("%1, belongs in row %2, column %3")
        .arg(n)
        .arg((n - 1) / board.Columns() + 1)
        .arg((n - 1) % board.Columns() + 1);
}

QString TBoardReader::CellDescription(int col, int row) const
{
    return FReading && col == FFocusCol && row == FFocusRow ? FLastTold : QString();
}

QString TBoardReader::StateText() const
{
    const TBoard& board = Board();
    int inPlace = 0;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            if (board.Cell(c, r) != board.BlankNumber() && board.Cell(c, r) == board.HomeNumber(c, r))
                ++inPlace;
    //: How many of the board's tiles stand in their own cells.
    return tr("%1 of %2 tiles in place").arg(inPlace).arg(board.CellCount() - 1);
}

QString TBoardReader::Description() const
{
    return FLastTold.isEmpty() ? StateText() : FLastTold;
}

QString TBoardReader::GapText() const
{
    const TBoard& board = Board();
    std::uint8_t col = 0, row = 0;
    if (!board.FindBlank(col, row))
        return StateText() + QLatin1Char('.');
    //: Where the gap is, counted from 1.
    QStringList parts{tr("Gap in row %1, column %2").arg(row + 1).arg(col + 1)};
    const auto neighbour = [&](int c, int r, const QString& where) {
        if (c >= 0 && r >= 0 && c < board.Columns() && r < board.Rows())
            parts << where.arg(board.Cell(c, r));
    };
    //: The number of the tile above the gap; the Down arrow slides it into the gap.
    neighbour(col, row - 1, tr("above it: %1"));
    //: The number of the tile below the gap; the Up arrow slides it into the gap.
    neighbour(col, row + 1, tr("below it: %1"));
    //: The number of the tile left of the gap; the Right arrow slides it into the gap.
    neighbour(col - 1, row, tr("left of it: %1"));
    //: The number of the tile right of the gap; the Left arrow slides it into the gap.
    neighbour(col + 1, row, tr("right of it: %1"));
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString TBoardReader::TimeText() const
{
    //: The time played (minutes:seconds) and the moves made, read out on request.
    return tr("Time: %1, moves: %2.").arg(FSession.GetTimeText()).arg(FSession.Moves());
}

void TBoardReader::MoveFocus(int colStep, int rowStep)
{
    const TBoard& board = Board();
    const int oldCol = FFocusCol, oldRow = FFocusRow;
    if (FReading) {
        FFocusCol = std::clamp(FFocusCol + colStep, 0, board.Columns() - 1);
        FFocusRow = std::clamp(FFocusRow + rowStep, 0, board.Rows() - 1);
    }
    FReading = true;
    // What was told stays with the cell it was told on.
    FLastTold.clear();
    if (oldCol != FFocusCol || oldRow != FFocusRow)
        SendCellEvent(oldCol, oldRow, QAccessible::DescriptionChanged);
    PlaceMark();
    SendFocus();
}

void TBoardReader::EndReading()
{
    if (!FReading)
        return;
    FReading = false;
    if (FMark)
        FMark->hide();
    SendFocus();
}

void TBoardReader::PlaceMark()
{
    if (!FReading)
        return;
    const TBoard& board = Board();
    FFocusCol = std::min(FFocusCol, board.Columns() - 1);
    FFocusRow = std::min(FFocusRow, board.Rows() - 1);
    if (!FMark)
        FMark = new TFocusMark(FImage);
    const TRect cell = FView.Geometry().CellRect(FFocusCol, FFocusRow);
    FMark->setGeometry(cell.Left, cell.Top, cell.Width(), cell.Height());
    FMark->show();
    FMark->raise();
}

void TBoardReader::SendFocus()
{
    QAccessibleEvent event(FImage, QAccessible::Focus);
    if (FReading)
        event.setChild(FFocusRow * Board().Columns() + FFocusCol);
    Notify(event);
}

void TBoardReader::SendCellEvent(int col, int row, int type)
{
    if (col >= Board().Columns() || row >= Board().Rows())
        return;
    QAccessibleEvent event(FImage, QAccessible::Event(type));
    event.setChild(row * Board().Columns() + col);
    Notify(event);
}

void TBoardReader::Tell(const QString& text)
{
    FLastTold = text;
    QAccessibleEvent board(FImage, QAccessible::DescriptionChanged);
    Notify(board);
    if (FReading)
        SendCellEvent(FFocusCol, FFocusRow, QAccessible::DescriptionChanged);
    AnnounceToScreenReader(FImage, text);
}

void TBoardReader::ForgetAction()
{
    FSlides.clear();
    FDealt = false;
    FRearranged = false;
    FHintComing = false;
    FDoneBefore = FSession.History().DoneBytes().size();
    FPlayingBefore = FSession.Playing();
}

bool TBoardReader::TakenBack() const
{
    // Taking back shortens what is done; a restart after a completed game
    // starts the history afresh.
    return FPlayingBefore && FSession.History().DoneBytes().size() < FDoneBefore;
}

void TBoardReader::Dealt()
{
    ForgetAction();
    FDealt = true;
    FCompletionTold = false;
}

void TBoardReader::Slid(const TSlide& slide)
{
    FSlides.push_back(slide);
    SendCellEvent(slide.FromCol, slide.FromRow, QAccessible::NameChanged);
    SendCellEvent(slide.ToCol, slide.ToRow, QAccessible::NameChanged);
}

void TBoardReader::Rearranged()
{
    FRearranged = true;
    FCompletionTold = false;
    // Every cell may hold another tile now.
    const TBoard& board = Board();
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            SendCellEvent(c, r, QAccessible::NameChanged);
}

QString TBoardReader::SlidesText() const
{
    if (FSlides.empty())
        return QString();
    // The tiles of one action all travel the same way.
    QStringList tiles;
    for (const TSlide& slide : FSlides)
        tiles << QString::number(Board().Cell(slide.ToCol, slide.ToRow));
    const QString numbers = tiles.join(QStringLiteral(", "));
    const TSlide& first = FSlides.front();
    QString text;
    if (first.ToCol > first.FromCol)
        //: %1 is a tile's number, or several numbers, as "7, 8"; so are the next three.
        text = tr("%1 slid right").arg(numbers);
    else if (first.ToCol < first.FromCol)
        text = tr("%1 slid left").arg(numbers);
    else if (first.ToRow > first.FromRow)
        text = tr("%1 slid down").arg(numbers);
    else
        text = tr("%1 slid up").arg(numbers);
    if (FHintComing)
        //: %1 is what the hint slid, as "7 slid left".
        return tr("Hint: %1").arg(text);
    if (TakenBack())
        //: %1 is what taking the move back slid, as "7 slid right".
        return tr("Taken back: %1").arg(text);
    return text;
}

void TBoardReader::Completed(const QString& timeText, qint32 moves)
{
    // Told at once: the congratulation may keep the player a while.
    QString text = SlidesText();
    if (!text.isEmpty())
        text += QStringLiteral(". ");
    //: Told when the picture is whole: the time (minutes:seconds) and the moves.
    text += tr("Well done! Time: %1, moves: %2.").arg(timeText).arg(moves);
    FCompletionTold = true;
    Tell(text);
}

void TBoardReader::Changed()
{
    const TBoard& board = Board();
    if (board.Columns() != FColumns || board.Rows() != FRows) {
        FColumns = board.Columns();
        FRows = board.Rows();
        QAccessibleTableModelChangeEvent reset(FImage, QAccessibleTableModelChangeEvent::ModelReset);
        Notify(reset);
        PlaceMark();
    } else if (FReading) {
        // The board may have been drawn at another size.
        PlaceMark();
    }
    if (FCompletionTold && !FDealt && !FRearranged) {
        ForgetAction();
        return;
    }
    QString text;
    if (FDealt)
        //: A new deal: the board's columns and rows.
        text = tr("New game, %1 by %2").arg(board.Columns()).arg(board.Rows());
    else if (FRearranged)
        text = TakenBack() ? tr("Restart taken back") : tr("Restarted");
    else
        text = SlidesText();
    const bool said = !text.isEmpty();
    ForgetAction();
    if (said)
        Tell(text + QStringLiteral(". ") + StateText() + QLatin1Char('.'));
}

bool TBoardReader::eventFilter(QObject* watched, QEvent* event)
{
    // A new zoom or grid moves the cells.
    if (watched == FImage && event->type() == QEvent::Resize)
        PlaceMark();
    if (watched != FImage->window())
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Once the window has told its own focus, the board's comes.
        QTimer::singleShot(0, this, &TBoardReader::SendFocus);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!PlainKey(key))
            break;
        // The window sees every key as before: these move nothing.
        switch (key->key()) {
        case Qt::Key_I: MoveFocus(0, -1); break;
        case Qt::Key_K: MoveFocus(0, +1); break;
        case Qt::Key_J: MoveFocus(-1, 0); break;
        case Qt::Key_L: MoveFocus(+1, 0); break;
        case Qt::Key_G: Tell(GapText()); break;
        case Qt::Key_T: Tell(TimeText()); break;
        case Qt::Key_Escape: EndReading(); break;
        default: break;
        }
        break;
    }
    default: break;
    }
    return false;
}
