// The main window's input: keys, clicks on the board, files dropped.
#include "app/Main.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"

#include "platform/widgets/Application.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <optional>

namespace {

// The direction a key gives: the arrows, and 8, 2, 4 and 6 of the numeric pad
// with Num Lock on (with it off the pad sends arrows). The digits of the main
// keyboard give none.
std::optional<TDirection> DirectionForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Up: return sdUp;
    case Qt::Key_Down: return sdDown;
    case Qt::Key_Left: return sdLeft;
    case Qt::Key_Right: return sdRight;
    case Qt::Key_8: return keypad ? std::optional(sdUp) : std::nullopt;
    case Qt::Key_2: return keypad ? std::optional(sdDown) : std::nullopt;
    case Qt::Key_4: return keypad ? std::optional(sdLeft) : std::nullopt;
    case Qt::Key_6: return keypad ? std::optional(sdRight) : std::nullopt;
    default: return std::nullopt;
    }
}

// The first local file among dropped addresses, or an empty text.
QString FirstLocalFile(const QMimeData* data)
{
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                return url.toLocalFile();
    return QString();
}

} // namespace

bool TfrmMain::InputEndsShowing()
{
    // Any key or click stops the solution being shown, and does nothing else.
    if (FController->ShowingSolution()) {
        FController->StopSolution();
        return true;
    }
    // A peek from the menu lasts until the next key or click.
    if (FPeekUntilInput) {
        FPeekUntilInput = false;
        FPuzzle->View().SetPeek(false);
    }
    return false;
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    if (InputEndsShowing())
        return;
    // The menu's shortcuts belong to the menu, also while their item is
    // disabled: such a key does nothing at all.
    const QKeySequence pressed(event->keyCombination());
    for (const QMenu* menu : {miGame, miZoom, miHelp})
        for (const QAction* item : menu->actions())
            if (item->shortcuts().contains(pressed))
                return;
    // Space held down shows the whole picture; it is a key like any other
    // besides.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        FPuzzle->View().SetPeek(true);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    Guarded([=, this] { FormKeyDown(key, modifiers); });
    QMainWindow::keyPressEvent(event);
}

void TfrmMain::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && !FPeekUntilInput)
        FPuzzle->View().SetPeek(false);
    QMainWindow::keyReleaseEvent(event);
}

void TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // A slide shows its moves as it is made; any other key shows them too.
    const std::optional<TDirection> direction = DirectionForKey(key, modifiers);
    // While paused, a slide key shows the board again, and slides nothing.
    if (direction && FController->Session().Paused()) {
        FController->SetPaused(false);
        return;
    }
    if (!direction || !FController->Slide(*direction))
        FOverlay->InputSeen();
}

void TfrmMain::imgMainMouseMove(int x, int y)
{
    FMouseX = x;
    FMouseY = y;
}

void TfrmMain::imgMainClick()
{
    if (InputEndsShowing())
        return;
    // A click carries no position: it acts where the pointer was last seen
    // over the board image.
    int col = 0, row = 0;
    if (FPuzzle->View().CellAt(FMouseX, FMouseY, col, row))
        FController->ClickCell(col, row);
    FOverlay->InputSeen();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!FirstLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event)
{
    if (!FirstLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    const QString fileName = FirstLocalFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that the program the file came from
    // is not kept waiting while the picture loads or an error is shown.
    QTimer::singleShot(0, this, [this, fileName] { Guarded([this, fileName] { OpenPicture(fileName); }); });
}
