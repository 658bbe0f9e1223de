#include "app/HelpAbout.h"

#include "platform/desktop/Desktop.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/FormLayout.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// How light a colour looks, from 0 (black) to 1 (white): its channels made
// linear again and weighted as the eye weighs them (sRGB, as the web's
// accessibility guidelines reckon it).
double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// From 1 (none) to 21 (black on white); 4.5 is what ordinary text needs.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The link's colour: the web's blue, unless the desktop's colours are dark
// enough to make blue hard to read; then the colour the desktop gives links.
QColor LinkColour(const QPalette& palette)
{
    const QColor blue(0, 0, 255);
    return ContrastRatio(blue, palette.color(QPalette::Window)) >= 4.5 ? blue : palette.color(QPalette::Link);
}

} // namespace

TfrmHelpAbout::TfrmHelpAbout(QWidget* parent) : QDialog(parent, DialogBorder)
{
    CreateComponents();
    Guarded([this] { FormCreate(); });
}

void TfrmHelpAbout::CreateComponents()
{
    //: The title of the about box.
    setWindowTitle(tr("Info"));
    setBackgroundRole(QPalette::Window); // the button face
    move(446, 230); // where it has always opened, not centred

    imgIcon = NewComponent<QLabel>(this, "imgIcon");
    Bevel1 = NewComponent<QFrame>(this, "Bevel1");
    lblAbout1 = NewComponent<QLabel>(this, "lblAbout1", QStringLiteral("Tessivo 2.0"));
    //: The holder of the copyright, after the copyright sign and the year.
    lblAbout2 = NewComponent<QLabel>(this, "lblAbout2", QStringLiteral("\u00a9 2026 ") + tr("The Tessivo developers"));
    //: The first of two lines of one sentence; the second is "try to restore the original picture."
    lblAbout3 = NewComponent<QLabel>(this, "lblAbout3", tr("Slide the tiles with the cursor keys or the mouse,"));
    //: The second of two lines of one sentence; the first is "Slide the tiles with the cursor keys or the mouse,"
    lblAbout4 = NewComponent<QLabel>(this, "lblAbout4", tr("try to restore the original picture."));
    //: Stands above the home page's address.
    lblAbout6 = NewComponent<QLabel>(this, "lblAbout6", tr("Visit my homepage for more games and programs"));
    lblAbout5 = NewComponent<QLabel>(this, "lblAbout5", tr("You may copy this game freely."));
    lblHyperLink = NewComponent<QLabel>(this, "lblHyperLink", QLatin1String(HomePageAddress));
    btnOk = NewComponent<QPushButton>(this, "btnOk", tr("&Ok"));

    // The icon keeps its 32 x 32 whatever the font; its picture comes at
    // creation.
    imgIcon->setFixedSize(32, 32);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    // A link in the usual web colours, where they can be read, in the
    // dialog's own font.
    QFont linkFont = lblHyperLink->font();
    linkFont.setUnderline(true);
    lblHyperLink->setFont(linkFont);
    QPalette linkPalette = lblHyperLink->palette();
    linkPalette.setColor(QPalette::WindowText, LinkColour(linkPalette));
    lblHyperLink->setPalette(linkPalette);
    lblHyperLink->setCursor(Qt::PointingHandCursor);
    lblHyperLink->installEventFilter(this);
    // The link is reached by Tab after OK and opened by Enter or Space;
    // OK has the focus first, so Enter closes the box right away.
    lblHyperLink->setFocusPolicy(Qt::TabFocus);
    //: What a screen reader says of the home page's address, after it.
    lblHyperLink->setAccessibleDescription(tr("Link: Enter opens it in the web browser"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    TFormLayout layout;
    const int textRoom = 235; // the text column, as wide as the bevel under the title
    layout.PlaceAutoSize(imgIcon, {10, 12, 32, 32}, 32);
    layout.PlaceAutoSize(lblAbout1, {53, 12, 88, 13}, textRoom);
    layout.PlaceAutoSize(lblAbout2, {53, 28, 110, 13}, textRoom);
    layout.Place(Bevel1, {53, 52, 235, 2});
    layout.PlaceAutoSize(lblAbout3, {53, 60, 226, 13}, textRoom);
    layout.PlaceAutoSize(lblAbout4, {53, 76, 150, 13}, textRoom);
    // The note on copying stands alone between how to play and the home page.
    layout.PlaceAutoSize(lblAbout5, {53, 100, 150, 13}, textRoom);
    layout.PlaceAutoSize(lblAbout6, {53, 124, 230, 13}, textRoom);
    layout.PlaceAutoSize(lblHyperLink, {53, 140, 228, 13}, textRoom);
    layout.Place(btnOk, {113, 168, 75, 23});
    layout.Apply(this, {297, 203});

    setTabOrder(btnOk, lblHyperLink);
    btnOk->setFocus();
}

void TfrmHelpAbout::ShowLinkFocus(bool focused)
{
    // The focused link stands in the selection's colours, as a selected
    // word does; unfocused it is drawn exactly as ever.
    QPalette palette = lblHyperLink->palette();
    if (focused) {
        FLinkPalette = palette;
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
        lblHyperLink->setPalette(palette);
    } else {
        lblHyperLink->setPalette(FLinkPalette);
    }
    lblHyperLink->setAutoFillBackground(focused);
}

void TfrmHelpAbout::FormCreate()
{
    imgIcon->setPixmap(ApplicationIcon().pixmap(QSize(32, 32), devicePixelRatio()));
}

void TfrmHelpAbout::lblHyperLinkClick()
{
    // The address opened is the one the user sees.
    OpenUrl(lblHyperLink->text());
}

bool TfrmHelpAbout::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left press and release on the link; the release reaches
    // the link wherever the pointer went, so it must still be over it.
    if (watched == lblHyperLink && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        ShowLinkFocus(event->type() == QEvent::FocusIn);
    if (watched == lblHyperLink && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Guarded([this] { lblHyperLinkClick(); });
            return true;
        }
    }
    if (watched == lblHyperLink && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && lblHyperLink->rect().contains(mouse->position().toPoint()))
            Guarded([this] { lblHyperLinkClick(); });
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
