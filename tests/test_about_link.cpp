#include "app/HelpAbout.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

// The about box's link against the desktop's colours: blue wherever blue
// reads well on the window colour (a contrast of 4.5 : 1 or more), else the
// colour the desktop gives links.
class TestAboutLink : public QObject {
    Q_OBJECT

    QPalette FOldPalette;

private slots:
    void initTestCase() { FOldPalette = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(FOldPalette); }

    void linkColour_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("blue");
        QTest::newRow("white") << QColor(255, 255, 255) << true;
        QTest::newRow("the usual light grey") << QColor(239, 239, 239) << true;
        // Blue on grey 188 has a contrast of 4.53, on grey 187 of 4.48.
        QTest::newRow("the lightest grey too dark") << QColor(187, 187, 187) << false;
        QTest::newRow("the darkest grey light enough") << QColor(188, 188, 188) << true;
        QTest::newRow("a dark scheme") << QColor(53, 53, 53) << false;
        QTest::newRow("dark blue") << QColor(0, 0, 128) << false;
    }
    void linkColour()
    {
        QFETCH(QColor, window);
        QFETCH(bool, blue);
        const QColor desktopLink(42, 130, 218);
        QPalette palette = FOldPalette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::Link, desktopLink);
        QApplication::setPalette(palette);

        const auto about = std::make_unique<TfrmHelpAbout>();
        const QLabel* link = about->findChild<QLabel*>(QStringLiteral("lblHyperLink"));
        QVERIFY(link);
        QCOMPARE(link->palette().color(QPalette::WindowText), blue ? QColor(0, 0, 255) : desktopLink);
    }
};

QTEST_MAIN(TestAboutLink)
#include "test_about_link.moc"
