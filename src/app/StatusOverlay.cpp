// The status overlay over the board, and the timer that keeps its time moving.
#include "app/StatusOverlay.h"

#include "game/GameSession.h"
#include "settings/Settings.h"

#include "platform/os/LineBreaks.h"
#include "platform/widgets/OutlinedText.h"
#include "platform/widgets/SystemColors.h"

#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace {

// The text's own place: the outline reaches one pixel left of and above it.
constexpr int TextLeft = 3;
constexpr int TextTop = 3;
constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

} // namespace

TStatusOverlay::TStatusOverlay(const TIniSettings& settings, TGameSession& session, QWidget* parent)
    : QWidget(parent)
    , FSettings(settings)
    , FSession(session)
{
    setObjectName(QStringLiteral("lblDisplay"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    move(TextLeft, TextTop);

    tmrTimePlayed = new QTimer(this);
    tmrTimePlayed->setObjectName(QStringLiteral("tmrTimePlayed"));
    tmrTimePlayed->setInterval(1000);
    connect(tmrTimePlayed, &QTimer::timeout, this, &TStatusOverlay::tmrTimePlayedTimer);

    // Every deal is shown at once; moves as they are made, where shown.
    connect(&session, &TGameSession::Dealt, this, &TStatusOverlay::UpdateDisplay);
    connect(&session, &TGameSession::Changed, this, &TStatusOverlay::MovesChanged);
    connect(&session, &TGameSession::Changed, this, [this] {
        if (FSession.Playing())
            SetNote(QString());
    });
    SetCaption(QString());
}

void TStatusOverlay::UpdateDisplay()
{
    QString text;
    if (FSettings.ShowTime)
        //: The time played so far, as minutes:seconds.
        text = tr("Time: %1").arg(FSession.GetTimeText()) + QLatin1Char('\r');
    if (FSettings.ShowMoves)
        //: The moves made so far.
        text += tr("Moves: %1").arg(FSession.Moves());
    SetCaption(text);
}

void TStatusOverlay::InputSeen()
{
    if (FSettings.ShowMoves)
        UpdateDisplay();
}

void TStatusOverlay::MovesChanged()
{
    if (FSettings.ShowMoves)
        UpdateDisplay();
}

void TStatusOverlay::tmrTimePlayedTimer()
{
    if (FSettings.ShowTime)
        UpdateDisplay();
}

void TStatusOverlay::RestartTimer()
{
    tmrTimePlayed->stop();
    tmrTimePlayed->start();
}

void TStatusOverlay::SetBusy(bool busy)
{
    if (busy == FBusy)
        return;
    FBusy = busy;
    FitText();
}

void TStatusOverlay::SetHighVisibility(bool on)
{
    if (on == FHighVisibility)
        return;
    FHighVisibility = on;
    update();
}

QString TStatusOverlay::ShownText() const
{
    QString text = WithLineFeeds(FCaption);
    if (FBusy) {
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        //: Shown while the game looks for the next move of a hint.
        text += tr("Hint...");
    }
    for (const QString& line : {FLine, FNote})
        if (!line.isEmpty()) {
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                text += QLatin1Char('\n');
            text += line;
        }
    return text;
}

void TStatusOverlay::SetNote(const QString& note)
{
    if (note == FNote)
        return;
    FNote = note;
    FitText();
}

void TStatusOverlay::SetLine(const QString& line)
{
    if (line == FLine)
        return;
    FLine = line;
    FitText();
}

void TStatusOverlay::SetCaption(const QString& caption)
{
    FCaption = caption;
    FitText();
}

void TStatusOverlay::FitText()
{
    // The extent of the text with its outline all round, as the player's
    // font lays it out.
    const auto extent = [this](const QString& text) {
        QSize size = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Flags, text).size();
        // An empty text still takes a character's width, as a label's does.
        if (text.isEmpty())
            size.setWidth(fontMetrics().averageCharWidth());
        return size + QSize(2, 2);
    };
    const QSize textSize = extent(WithLineFeeds(FCaption));
    resize(FBusy || !FNote.isEmpty() || !FLine.isEmpty() ? extent(ShownText()) : textSize);
    if (textSize != FTextSize) {
        FTextSize = textSize;
        if (OnResize)
            OnResize();
    }
    update();
}

void TStatusOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString text = ShownText();
    // Each copy keeps to the text's own extent, so that its edges are those
    // of a label of that text.
    const QRect area(QPoint(0, 0), size() - QSize(2, 2));
    if (FHighVisibility) {
        // The ground takes the whole extent the outline would, and the text
        // stands where the outlined text's face does.
        painter.fillRect(rect(), QColor::fromRgb(ColorToRGB(clWindow)));
        painter.setPen(QColor::fromRgb(ColorToRGB(clWindowText)));
        painter.drawText(area.translated(1, 1), Flags, text);
        return;
    }
    DrawOutlined(0, 0, [&](int x, int y, bool outline) {
        painter.setClipRect(area.translated(x, y));
        painter.setPen(QColor::fromRgb(ColorToRGB(outline ? clWindowText : clWindow)));
        painter.drawText(area.translated(x, y), Flags, text);
    });
}

void TStatusOverlay::mousePressEvent(QMouseEvent* event)
{
    FClick.Press(*event);
}

void TStatusOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (FClick.Release(*event, rect()) && OnClick)
        OnClick();
}
