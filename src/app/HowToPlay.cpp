/*
 * Builds the help window and the one HTML page it shows. The constructor asks the static Text()
 * for the page, hands it to a text browser above a Close button, and then sizes the window from
 * the font and the screen. Text() strings the page together from translated sections and ends with
 * the paths of the player's own files. Page and size are settled once, at construction, so a
 * window already open does not follow later changes.
 */
#include "app/HowToPlay.h"

#include "settings/SettingsLocation.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// What a window manager's frame may take around the window, in the
// toolkit's pixels: a title bar above, edges at the sides.
constexpr int FrameAllowance = 48;

} // namespace

TfrmHowToPlay::TfrmHowToPlay(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHowToPlay"));
    setWindowTitle(tr("How to play"));
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // With this off, activating a link cannot replace the help with another document.
    txtHelp->setOpenLinks(false);
    txtHelp->setHtml(Text());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box emits rejected() and not accepted(); Esc ends in the
    // same reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp);
    layout->addWidget(buttons);
    // Room for the text in the desktop's font: about sixty characters a line,
    // as far as the screen's work area has room for the window and its frame;
    // the text scrolls where it has less, and Close stays in sight.
    const QFontMetrics metrics = fontMetrics();
    // The parent's screen comes first, so that the window is measured against the monitor the game
    // is on. The primary screen can be null, hence the check below.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The height gives up the allowance twice: a work area of 1366 x 728 leaves 1318 x 632.
    // Without a screen the limit is the largest size a widget can have, and the font alone
    // decides.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(FrameAllowance, FrameAllowance * 2)
                              : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(std::min(metrics.averageCharWidth() * 68, room.width()),
           std::min(metrics.lineSpacing() * 42, room.height()));
}

QString TfrmHowToPlay::Text()
{
    const QString settings = SettingsFileName();
    // The ending is spelled out here, so it must stay the one the records are saved under, or the
    // help names the wrong file.
    const QString records = FileBeside(settings, QStringLiteral("-records.json"));
    QString text;
    // Appends, so sections appear in the order of the calls. The title is escaped but the body
    // goes in as HTML: it may hold tags such as <br>, and whatever a caller inserts into it must
    // be escaped first.
    const auto section = [&text](const QString& title, const QString& body) {
        text += QStringLiteral("<h3>%1</h3><p>%2</p>").arg(title.toHtmlEscaped(), body);
    };
    section(tr("The goal"),
            tr("The picture is cut into tiles and shuffled; the gap is the one tile that shows no part of the picture. "
               "Slide the tiles back until the picture is whole again. The clock and the number of moves stand in the "
               "top-left corner."));
    // Keys and menu names are plain words in these texts, not read from the actions, so a changed
    // shortcut must be changed here and in its translations too.
    section(tr("Keys and mouse"),
            tr("The arrow keys (or 8, 2, 4, 6 on the number pad) slide the tile next to the gap into it. A click on "
               "any tile in the gap's row or column slides the whole run of tiles toward the gap."));
    section(tr("Taking moves back"),
            tr("Undo (Ctrl+Z) takes back your last move, a click's whole run at once; Redo (Ctrl+Shift+Z or Ctrl+Y) "
               "makes it again. Restart (F5) plays the same deal again from the start, and can be taken back too. "
               "New game (F2) deals afresh."));
    // The limit of 16 tiles is written out here and again under the deals.
    section(tr("Hints"),
            tr("Hint (H) makes the next move of a solution for you; on boards of up to 16 tiles, hint after hint "
               "solves it in the fewest moves possible. A hint counts as a move, and a game helped by one counts "
               "as completed but sets no best time."));
    section(tr("Peek"),
            tr("Hold Space to look at the whole picture; let go to see the board again. Game > Peek shows it until "
               "your next key or click. A peek is no move, and the clock goes on."));
    section(tr("Deals, pause and the solution"),
            tr("Every deal has a code (Game > Deal code...): Play a deal... or tessivo2 --deal CODE deals the same "
               "board on any machine, and Today's deal gives every player the same board on the same day. Pause (P) "
               "stops the clock and covers the board until P or a slide key. Show solution (D) plays the rest of a "
               "solution until any key or click; the game then counts as helped. Show distance left tells the "
               "fewest moves still needed on boards of up to 16 tiles. Ctrl+N deals a new game, as F2 does."));
    // The 5 and 12 are literal and must match ShortAverage and LongAverage of THistoryPanel.
    section(tr("Best times"),
            tr("For every picture and grid the game keeps your best time, your fewest moves and how many games you "
               "completed: Game > Best times (Ctrl+H).")
                + QLatin1Char(' ')
                + tr("Below the table stands the history of the picture and grid chosen in it: every game with its "
                     "date, time, moves, whether it was helped and its deal code, newest first, a chart of the "
                     "times with the best marked, and the averages of 5 and of 12: the mean time of the last 5 or 12 "
                     "games without hints, their fastest and slowest left out, as speed players count."));
    section(tr("Pictures and zoom"),
            tr("Open a picture with Ctrl+O or drop it on the window; Page Up and Page Down step through the "
               "pictures of its folder. The Zoom menu shows the board at 25 to 400 %, and Fit to screen (Ctrl+0) "
               "fits large photos to your screen. Game > Settings sets the grid, frames, numbers, the border and "
               "what the corner shows.")
                + QLatin1Char(' ')
                + tr("Game > Pictures (Ctrl+P) shows the pictures of the folder as thumbnails, each with its best "
                     "time at this grid and a folded corner where a game is kept; Enter or a double click opens "
                     "one."));
    section(tr("Playing with a screen reader"),
            tr("The board is a table a screen reader can read: each cell says its tile's number and the row and "
               "column it belongs in, or that it is the gap, and every move is told as it is made. I, K, J and L "
               "move a reading focus up, down, left and right over the cells without sliding anything; Esc puts "
               "it away. G tells where the gap is and which tiles stand around it, T tells the time and the "
               "moves. Game > Contrast and large numbers draws large numbers, an edged gap and the time and "
               "moves on a solid ground."));
    // TKeptGame::Take gives the game back only for the same picture path, digest and grid.
    section(tr("Options"),
            tr("Game > Animate slides lets the tiles glide instead of jumping. Game > Keep unfinished game keeps a "
               "game you leave and goes on with it at the next start."));
    // Both paths go into one arg() call, which fills the markers in a single pass: a folder named
    // "%2" stays as it is, where chained calls would put the second path into it.
    section(tr("Where things are kept"),
            tr("Settings: %1<br>Best times: %2").arg(settings.toHtmlEscaped(), records.toHtmlEscaped()));
    return text;
}
