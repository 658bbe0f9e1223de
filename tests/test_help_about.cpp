/*
 * Drives the about box with simulated mouse and key events and checks what the user would see:
 * focus, link, closing, layout and texts. Each test builds its own TShownAbout, so no dialog state
 * passes from one to the next. Shared state lives in the test object instead: an opener that
 * records addresses in FOpened rather than starting a browser, and a recorder for message boxes.
 * Both are set up before each test and taken down after it. Tests that need the dialog's own event
 * loop go through RunModal and judge the outcome once it has returned.
 */
#include "FormChecks.h"
#include "SettingsDescription.h"
#include "ShownForm.h"
#include "TestSupport.h"
#include "app/HelpAbout.h"
#include "platform/desktop/Desktop.h"
#include "platform/widgets/Canvas.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The program's settings record, as the code under test is handed it.
TIniSettings IniSettings;

// The about box shown as the program shows it.
class TShownAbout : public TShownForm<TfrmHelpAbout> {
public:
    QLabel* Link() const { return Get<QLabel>("lblHyperLink"); }
    QLabel* Icon() const { return Get<QLabel>("imgIcon"); }
    QPushButton* Ok() const { return Get<QPushButton>("btnOk"); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestHelpAbout : public QObject {
    Q_OBJECT

    QStringList FOpened;
    // Held by pointer so that every test gets a new recorder and cleanup can end it at a chosen
    // moment.
    std::unique_ptr<TMessageBoxRecorder> FBoxes;

private slots:
    // Runs once, before the first form is built, so that every form here is laid out in this font.
    void initTestCase() { QApplication::setFont(DefaultUIFont()); }

    void opensWhereItAlwaysHas()
    {
        const TShownAbout shown;
        QCOMPARE(shown.Form().pos(), QPoint(446, 230));
    }

    // Called before every test and every data row, so the counts taken from FOpened belong to one
    // row alone.
    void init()
    {
        FOpened.clear();
        // The opener captures this, so it must not stay installed once the test object is gone;
        // cleanup replaces it with an empty function.
        SetUrlOpenerForTesting([this](const QString& address) { FOpened << address; });
        FBoxes = std::make_unique<TMessageBoxRecorder>();
    }

    // Runs even when a check has failed and left the test early, so the opener is put back in that
    // case too.
    void cleanup()
    {
        SetUrlOpenerForTesting({});
        FBoxes.reset();
    }

    void linkOpensTheAddressEachTimeAndStaysOpen()
    {
        TShownAbout about;
        QCOMPARE(about.Link()->text(), QString("https://tessivo.example.org/"));
        QTest::mouseClick(about.Link(), Qt::LeftButton);
        QVERIFY(about.Form().isVisible());
        QTest::mouseClick(about.Link(), Qt::LeftButton);
        QVERIFY(about.Form().isVisible());
        // Two equal entries, one for each click: a link that opened only the first time would
        // leave one.
        QCOMPARE(FOpened, QStringList(2, QString("https://tessivo.example.org/")));
        QVERIFY(FBoxes->Boxes().empty());
    }

    void linkOpensWhatItShows()
    {
        TShownAbout about;
        // The label gets an address other than the built-in one, which tells a handler that reads
        // the label from one that uses a constant.
        about.Link()->setText("https://elsewhere.example.net/games");
        QTest::mouseClick(about.Link(), Qt::LeftButton);
        QCOMPARE(FOpened, QStringList{"https://elsewhere.example.net/games"});
    }

    void onlyAWholeLeftClickOpensTheLink_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left click") << "left click" << true;
        QTest::newRow("right click") << "right click" << false;
        QTest::newRow("pressed, released off the link") << "released off" << false;
    }
    void onlyAWholeLeftClickOpensTheLink()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, opens);
        TShownAbout about;
        QLabel* link = about.Link();
        if (gesture == "left click") {
            QTest::mouseClick(link, Qt::LeftButton);
        } else if (gesture == "right click") {
            QTest::mouseClick(link, Qt::RightButton);
        } else {
            QTest::mousePress(link, Qt::LeftButton);
            // The point is in the link's own coordinates, 5 pixels beyond its width and 10 above
            // its top. The release still goes to the link, as it does for a widget that took the
            // press.
            QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, -10));
        }
        QCOMPARE(FOpened.size(), opens ? 1 : 0);
        QVERIFY(about.Form().isVisible());
    }

    void enterRightAfterOpeningCloses_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void enterRightAfterOpeningCloses()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TShownAbout about;
        QWidget* focused = nullptr;
        bool leftOpen = false;
        // The lambda acts while the dialog is open and only records what it finds. A failing
        // QCOMPARE returns from the function it stands in, so inside the lambda it would end the
        // lambda and not the test.
        const int result = RunModal(
            about,
            [&] {
                focused = QApplication::focusWidget();
                // With no focus no key is sent, and the comparison with the OK button below then
                // reports it.
                if (focused)
                    QTest::keyClick(focused, key, modifiers);
            },
            leftOpen);
        QCOMPARE(focused, about.Ok());
        QVERIFY(!leftOpen);
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void closeBoxCloses()
    {
        TShownAbout about;
        bool leftOpen = false;
        const auto closeByItsBox = [&] { about.Form().close(); };
        RunModal(about, closeByItsBox, leftOpen);
        QVERIFY(!leftOpen);
    }

    void tabGoesBetweenOkAndTheLinkAlone()
    {
        TShownAbout about;
        for (const QWidget* component : about.Form().findChildren<QWidget*>())
            if (component != about.Ok() && component != about.Link())
                QVERIFY2(component->focusPolicy() == Qt::NoFocus, qPrintable(component->objectName()));
        // A click leaves the focus where it was: the link takes it by Tab only.
        QCOMPARE(about.Link()->focusPolicy(), Qt::TabFocus);
        QCOMPARE(QApplication::focusWidget(), about.Ok());
        // Taken while OK has the focus, to check at the end that the link gets back this very
        // colour.
        const QColor unfocused = about.Link()->palette().color(QPalette::WindowText);
        QTest::keyClick(about.Ok(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.Link());
        // The focus shows: the link in the selection's colours on their ground.
        QVERIFY(about.Link()->autoFillBackground());
        // Both colours come from the link's own palette, so the check holds under any colour
        // scheme.
        QCOMPARE(about.Link()->palette().color(QPalette::WindowText),
                 about.Link()->palette().color(QPalette::HighlightedText));
        // With two stops in the tab order, the second Tab wraps round to OK.
        QTest::keyClick(about.Link(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.Ok());
        QVERIFY(!about.Link()->autoFillBackground());
        QCOMPARE(about.Link()->palette().color(QPalette::WindowText), unfocused);
    }

    void enterAndSpaceOnTheLinkOpenItAndLeaveTheBoxOpen_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // OK answers Enter elsewhere in the box, so here the key must stop at the link. A result of 0
    // is also what a rejected dialog has, which is why visibility is checked as well.
    void enterAndSpaceOnTheLinkOpenItAndLeaveTheBoxOpen()
    {
        QFETCH(int, key);
        TShownAbout about;
        QTest::keyClick(about.Ok(), Qt::Key_Tab);
        QTest::keyClick(about.Link(), Qt::Key(key));
        QCOMPARE(FOpened, QStringList{QLatin1String(HomePageAddress)});
        QVERIFY(about.Form().isVisible());
        QCOMPARE(about.Form().result(), 0);
    }

    void changesNoSetting()
    {
        SetDefaultSettings(IniSettings);
        IniSettings.PicturePath = "/pics/";
        IniSettings.PictureFile = "cat.jpg";
        IniSettings.XGrid = 9;
        IniSettings.BorderSize = 80;
        // A copy made before the dialog exists, so that building, using and closing it all fall
        // within the comparison.
        const TIniSettings before = IniSettings;
        TShownAbout about;
        bool leftOpen = false;
        RunModal(
            about,
            [&] {
                // The link comes first because the click on OK ends the dialog.
                QTest::mouseClick(about.Link(), Qt::LeftButton);
                QTest::mouseClick(about.Ok(), Qt::LeftButton);
            },
            leftOpen);
        QVERIFY(!leftOpen);
        QCOMPARE(DescribeSettings(IniSettings), DescribeSettings(before));
    }

    void nothingClippedAtAnyFontSize_data() { AddFontSizeRows(); }
    void nothingClippedAtAnyFontSize()
    {
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QCOMPARE(LayoutFaultsAtFontSize<TShownAbout>(pixels, bold), QStringList());
    }

    void window()
    {
        TShownAbout about;
        TfrmHelpAbout& form = about.Form();
        QCOMPARE(form.windowTitle(), QString("Info"));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Smallest and largest size both equal to the present one: the window cannot be resized.
        QCOMPARE(form.minimumSize(), form.size());
        QCOMPARE(form.maximumSize(), form.size());
        QCOMPARE(LabelTextsInReadingOrder(&form),
                 (QStringList{"Tessivo 2.0", "\u00a9 2026 The Tessivo developers",
                              "Slide the tiles with the cursor keys or the mouse,",
                              "try to restore the original picture.", "You may copy this game freely.",
                              "Visit my homepage for more games and programs", "https://tessivo.example.org/"}));

        // The program's icon, drawn: not an empty picture.
        QCOMPARE(about.Icon()->size(), QSize(32, 32));
        const QImage icon = about.Icon()->pixmap().toImage();
        QVERIFY(!icon.isNull());
        // A pixmap can have a size and still be wholly transparent, so one pixel well inside it
        // must have some opacity.
        QVERIFY(icon.pixelColor(16, 16).alpha() > 0);

        // A link looks like one.
        QVERIFY(about.Link()->font().underline());
        // Blue holds only while the link is without focus; a newly opened box has it on OK.
        QCOMPARE(about.Link()->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(about.Link()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about.Link()->font().pixelSize(), form.font().pixelSize());
    }
};

QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
