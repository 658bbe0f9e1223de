/*
 * Drives the settings dialog through key presses and mouse clicks and checks what it shows, what
 * it stores and how it closes. Each test starts from the same sample record, which init() puts
 * into IniSettings. A test may then alter fields, opens a TShownSettings on the shared TSettings
 * wrapper, works its controls, and reads the outcome from IniSettings. Message boxes go to FBoxes,
 * so a test can tell a refused entry from an accepted one. Tests that need the dialog's own modal
 * loop act through a callback given to RunModal and make their checks after it returns.
 */
#include "FormChecks.h"
#include "SettingsDescription.h"
#include "ShownForm.h"
#include "TestSupport.h"
#include "app/SettingsDialog.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Canvas.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The program's settings record, as the code under test is handed it.
TIniSettings IniSettings;
// The record as the dialog changes it, saying when it does.
TSettings& Settings()
{
    // One wrapper, built on first use, serves all the tests. They write IniSettings directly and
    // read results from it, so they count on the wrapper working on that very record and not on a
    // copy.
    static TSettings settings(IniSettings);
    return settings;
}

// A record whose fields all differ from the defaults and from each other, so
// that a value landing in the wrong field shows.
TIniSettings Sample()
{
    // Tests lean on these numbers: grid 5 by 6 and border 20 reappear as the values expected when
    // nothing was stored. The four flags alternate, so swapping two neighbours changes the record.
    TIniSettings s;
    s.PicturePath = "/pics/";
    s.PictureFile = "cat.jpg";
    s.Zoom = 3;
    s.XGrid = 5;
    s.YGrid = 6;
    s.ShowGrid = 1;
    s.ShowNumbers = 0;
    s.ShowTime = 1;
    s.ShowMoves = 0;
    s.BorderSize = 20;
    s.XPos = 123;
    s.YPos = 45;
    return s;
}

// A settings dialog shown as the program shows it, with its components found
// by their names.
class TShownSettings : public TShownForm<TfrmSettings> {
public:
    TShownSettings() : TShownForm(Settings()) {}

    QLineEdit* XGrid() const { return Get<QLineEdit>("edtXGrid"); }
    QLineEdit* YGrid() const { return Get<QLineEdit>("edtYGrid"); }
    QCheckBox* ShowGrid() const { return Get<QCheckBox>("chkShowGrid"); }
    QCheckBox* ShowNumbers() const { return Get<QCheckBox>("chkShowNumbers"); }
    QCheckBox* ShowTime() const { return Get<QCheckBox>("chkShowTime"); }
    QCheckBox* ShowMoves() const { return Get<QCheckBox>("chkShowMoves"); }
    QSlider* BorderSize() const { return Get<QSlider>("tbBorderSize"); }
    QLabel* BorderLabel() const { return Get<QLabel>("lblBorderSize2"); }
    QPushButton* Ok() const { return Get<QPushButton>("btnOk"); }
    QPushButton* Cancel() const { return Get<QPushButton>("btnCancel"); }

    // Replaces an edit's text by typing, as the user does.
    static void Type(QLineEdit* edit, const QString& text)
    {
        // Deleting the selection first matters when the text is empty: keyClicks then sends
        // nothing, and without the Delete the old text would stay in the edit.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

} // namespace

// FBoxes is alive from init() to cleanup(). QtTest calls both around every data row as well as
// every plain test, so a count of boxes covers just the one row.
class TestSettingsDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TMessageBoxRecorder> FBoxes;

private slots:
    // Set once before the first dialog is built, so that the tests start out with the same font
    // for their layout.
    void initTestCase() { QApplication::setFont(DefaultUIFont()); }

    void opensWhereItAlwaysHas()
    {
        const TShownSettings shown;
        // The sample's XPos 123 and YPos 45 play no part in this place: they are in the record at
        // this point, and the dialog must still open at the fixed point.
        QCOMPARE(shown.Form().pos(), QPoint(442, 217));
    }

    // Runs ahead of the tests above it too, whatever the order of the slots. The record is
    // assigned in place, so the wrapper and any pointers to its fields stay good from one test to
    // the next.
    void init()
    {
        FBoxes = std::make_unique<TMessageBoxRecorder>();
        IniSettings = Sample();
    }

    void cleanup() { FBoxes.reset(); }

    void gridSizeTexts_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // The expected numbers follow from keeping the low eight bits and then bounding: 0 becomes
        // 2, 1 stays, and anything above 15 becomes 15. So 270 gives 14, 256 gives 0 and then 2,
        // -1 gives 255 and then 15, and -254 gives 2. Hexadecimal is taken with either prefix, and
        // a leading blank is allowed.
        const std::pair<const char*, int> cases[] = {
            {"0", 2},    {"1", 1},   {"14", 14},  {"15", 15}, {"16", 15},  {"255", 15}, {"256", 2},
            {"270", 14}, {"-1", 15}, {"-254", 2}, {"$F", 15}, {"0xF", 15}, {" 5", 5},
        };
        // Thirteen texts on two edits make 26 rows, so both edits are held to the same rules.
        for (const char* edit : {"edtXGrid", "edtYGrid"})
            for (const auto& [text, expected] : cases)
                QTest::addRow("%s '%s'", edit, text) << QString(edit) << QString(text) << expected;
    }
    void gridSizeTexts()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(int, expected);
        const bool columns = edit == "edtXGrid";
        TShownSettings dialog;
        // The other edit gets a value of its own, so that a mix-up shows.
        TShownSettings::Type(columns ? dialog.XGrid() : dialog.YGrid(), text);
        TShownSettings::Type(columns ? dialog.YGrid() : dialog.XGrid(), "7");
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);

        // The dialog is not modal here, and the click is handled before mouseClick returns, so its
        // effects can be checked at once.
        QVERIFY(!dialog.Form().isVisible());
        QCOMPARE(dialog.Form().result(), int(QDialog::Accepted));
        // The fields are quint8. Converting them to int lets QCOMPARE match the type of the
        // expected value and print a number on failure.
        QCOMPARE(int(columns ? IniSettings.XGrid : IniSettings.YGrid), expected);
        QCOMPARE(int(columns ? IniSettings.YGrid : IniSettings.XGrid), 7);
        QVERIFY(FBoxes->Boxes().empty());
    }

    void badGridTextKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("xGridAfter");
        QTest::addColumn<int>("yGridAfter");
        // The columns are read first, so their bad text stops everything: the valid 9 for the rows
        // is not stored and the grid stays 5 by 6.
        QTest::newRow("letters in columns") << "abc"
                                            << "9"
                                            << "'abc' is not a valid integer value." << 5 << 6;
        QTest::newRow("empty rows") << "9"
                                    << ""
                                    << "'' is not a valid integer value." << 9 << 6;
        // A trailing blank is refused although a leading one is accepted. The columns are left at
        // 16, not 15, because bounding comes only after both numbers have been read.
        QTest::newRow("blank after the rows' digits, as typed") << "16"
                                                                << "5 "
                                                                << "'5 ' is not a valid integer value." << 16 << 6;
        // This is 2 to the power 32. It is refused outright, unlike 256, which fits an integer and
        // is cut to eight bits.
        QTest::newRow("columns beyond 32 bits") << "4294967296"
                                                << "9"
                                                << "'4294967296' is not a valid integer value." << 5 << 6;
    }
    void badGridTextKeepsTheDialogOpen()
    {
        QFETCH(QString, columns);
        QFETCH(QString, rows);
        QFETCH(QString, message);
        QFETCH(int, xGridAfter);
        QFETCH(int, yGridAfter);
        TShownSettings dialog;
        TShownSettings::Type(dialog.XGrid(), columns);
        TShownSettings::Type(dialog.YGrid(), rows);
        // The sample has the grid shown and a border of 20, so this click and the 30 below are
        // real changes. They must survive in the controls yet not reach the record.
        dialog.ShowGrid()->click();
        dialog.BorderSize()->setValue(30);
        // Return in an edit has to act as OK. The whole attempt, message box included, is over
        // when keyClick returns.
        QTest::keyClick(dialog.YGrid(), Qt::Key_Return);

        // Checked first because a failed QCOMPARE leaves the test, which keeps the indexing below
        // from reaching into an empty list.
        QCOMPARE(FBoxes->Boxes().size(), size_t(1));
        QCOMPARE(FBoxes->Boxes()[0].Kind, TMessageKind::Error);
        QCOMPARE(FBoxes->Boxes()[0].Caption, ApplicationTitle());
        QCOMPARE(FBoxes->Boxes()[0].Text, message);
        // Still open, just as the user left it.
        QVERIFY(dialog.Form().isVisible());
        QVERIFY(dialog.Form().result() != QDialog::Accepted);
        QCOMPARE(dialog.XGrid()->text(), columns);
        QCOMPARE(dialog.YGrid()->text(), rows);
        QVERIFY(!dialog.ShowGrid()->isChecked());
        QCOMPARE(dialog.BorderSize()->value(), 30);
        // The columns were stored before the rows failed; nothing after it was.
        TIniSettings expected = Sample();
        expected.XGrid = quint8(xGridAfter);
        expected.YGrid = quint8(yGridAfter);
        // Comparing descriptions of the whole record, not just the grid fields, also shows a check
        // box or border value stored too early.
        QCOMPARE(DescribeSettings(IniSettings), DescribeSettings(expected));

        // Cancel then closes it and takes nothing back.
        QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
        QVERIFY(!dialog.Form().isVisible());
        QCOMPARE(dialog.Form().result(), int(QDialog::Rejected));
        QCOMPARE(DescribeSettings(IniSettings), DescribeSettings(expected));
        // The bad text is still in the edit, so a count of one shows that Cancel did not complain
        // about it again.
        QCOMPARE(FBoxes->Boxes().size(), size_t(1));
    }

    void correctedTextClosesTheModalDialog()
    {
        TShownSettings dialog;
        // The callback only notes what it sees. A QVERIFY failing inside a lambda would leave the
        // lambda alone and let the test run on, so the checks stand after RunModal.
        bool leftOpen = false;
        bool openAfterError = false;
        const int result = RunModal(
            dialog,
            [&] {
                TShownSettings::Type(dialog.XGrid(), "abc");
                // The refused entry must not end the modal loop: the second Return, after the text
                // is corrected, is the one that closes the dialog with Accepted.
                QTest::keyClick(dialog.XGrid(), Qt::Key_Return);
                openAfterError = dialog.Form().isVisible();
                TShownSettings::Type(dialog.XGrid(), "8");
                QTest::keyClick(dialog.XGrid(), Qt::Key_Return);
            },
            leftOpen);
        QVERIFY(openAfterError);
        QVERIFY(!leftOpen);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(FBoxes->ErrorTexts(), QStringList{"'abc' is not a valid integer value."});
        QCOMPARE(int(IniSettings.XGrid), 8);
    }

    void waysToClose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Enter in columns") << "enter in columns" << true;
        QTest::newRow("Enter in rows") << "enter in rows" << true;
        QTest::newRow("Enter on a check box") << "enter on a check box" << true;
        QTest::newRow("OK clicked") << "click ok" << true;
        QTest::newRow("Esc") << "escape" << false;
        QTest::newRow("close box") << "close box" << false;
        QTest::newRow("Cancel clicked") << "click cancel" << false;
        QTest::newRow("Enter on Cancel") << "enter on cancel" << false;
    }
    void waysToClose()
    {
        QFETCH(QString, way);
        QFETCH(bool, accepted);
        TShownSettings dialog;
        // Those who show the settings hear of the values OK stored.
        QSignalSpy changed(&Settings(), &TSettings::Changed);
        // The focus widget is looked up at each press because Tab moves it. Sending keys to
        // whatever has the focus tests the dialog's own handling, as a user would meet it.
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, key, modifiers);
        };
        const auto tabTo = [&](QWidget* target) {
            // The limit ends the loop when the target cannot be reached by Tab. The dialog has
            // nine stops, so ten presses cover a full round.
            for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i)
                press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), target);
        };
        bool leftOpen = false;
        const int result = RunModal(
            dialog,
            [&] {
                // Change everything, then close.
                TShownSettings::Type(dialog.XGrid(), "9");
                TShownSettings::Type(dialog.YGrid(), "11");
                // Each click inverts a flag: the sample's 1, 0, 1, 0 becomes 0, 1, 0, 1, which is
                // what an accepted dialog must store.
                for (QCheckBox* check :
                     {dialog.ShowGrid(), dialog.ShowNumbers(), dialog.ShowTime(), dialog.ShowMoves()})
                    check->click();
                dialog.BorderSize()->setValue(33);
                // Keys sent straight to a widget and click() do not move the focus, so it is put
                // in a known place before the closing key or the tabbing.
                dialog.XGrid()->setFocus();
                if (way == "enter in columns") {
                    press(Qt::Key_Return);
                } else if (way == "enter in rows") {
                    tabTo(dialog.YGrid());
                    // Key_Enter with the keypad modifier is the number pad's key, distinct from
                    // the main Key_Return, and both must accept.
                    press(Qt::Key_Enter, Qt::KeypadModifier);
                } else if (way == "enter on a check box") {
                    tabTo(dialog.ShowMoves());
                    // Return must accept without also toggling the box: ShowMoves was clicked
                    // once, from 0 to 1, and is expected to be stored as 1.
                    press(Qt::Key_Return);
                } else if (way == "click ok") {
                    QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
                } else if (way == "escape") {
                    press(Qt::Key_Escape);
                } else if (way == "close box") {
                    dialog.Form().close();
                } else if (way == "click cancel") {
                    QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
                } else if (way == "enter on cancel") {
                    // With the focus on Cancel, Enter must press that button and not OK, so this
                    // row expects a rejection.
                    tabTo(dialog.Cancel());
                    press(Qt::Key_Return);
                }
            },
            leftOpen);
        QVERIFY(!leftOpen);
        QCOMPARE(result, int(accepted ? QDialog::Accepted : QDialog::Rejected));
        TIniSettings expected = Sample();
        // After a rejection the expected record stays the plain sample, which proves that none of
        // the changes made above leaked into it.
        if (accepted) {
            expected.XGrid = 9;
            expected.YGrid = 11;
            expected.ShowGrid = 0;
            expected.ShowNumbers = 1;
            expected.ShowTime = 0;
            expected.ShowMoves = 1;
            expected.BorderSize = 33;
        }
        QCOMPARE(DescribeSettings(IniSettings), DescribeSettings(expected));
        // At least one signal is required on acceptance and none on rejection; how many come is
        // left open.
        QCOMPARE(!changed.isEmpty(), accepted);
        QVERIFY(FBoxes->Boxes().empty());
    }

    void checkBoxes_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<bool>>("checked");
        // Both lists run in the order grid, numbers, time, moves, the same order as the pointers
        // and the controls in the test.
        QTest::newRow("all on") << QList<int>{1, 1, 1, 1} << QList<bool>{true, true, true, true};
        QTest::newRow("all off") << QList<int>{0, 0, 0, 0} << QList<bool>{false, false, false, false};
        QTest::newRow("grid and time") << QList<int>{1, 0, 1, 0} << QList<bool>{true, false, true, false};
        QTest::newRow("numbers and moves") << QList<int>{0, 1, 0, 1} << QList<bool>{false, true, false, true};
    }
    void checkBoxes()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QList<bool>, checked);
        // The same pointers set the flags before the dialog opens and read them back after OK, so
        // a flag must make the round trip through its own check box.
        bool* fields[] = {&IniSettings.ShowGrid, &IniSettings.ShowNumbers, &IniSettings.ShowTime,
                          &IniSettings.ShowMoves};
        for (int i = 0; i < 4; ++i)
            *fields[i] = flags[i] == 1;
        TShownSettings dialog;
        const QList<bool> shown{dialog.ShowGrid()->isChecked(), dialog.ShowNumbers()->isChecked(),
                                dialog.ShowTime()->isChecked(), dialog.ShowMoves()->isChecked()};
        QCOMPARE(shown, checked);

        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(*fields[i]), checked[i] ? 1 : 0);
    }

    void borderSizeShown_data()
    {
        QTest::addColumn<int>("borderSize");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<QString>("label");
        // The label is right even when the thumb stays at its first place.
        QTest::newRow("0") << 0 << 0 << "0%";
        QTest::newRow("20") << 20 << 20 << "20%";
        QTest::newRow("50") << 50 << 50 << "50%";
        // The slider ends at 50, so larger stored values show its end. 255 is the largest the
        // quint8 field can hold.
        QTest::newRow("80") << 80 << 50 << "50%";
        QTest::newRow("255") << 255 << 50 << "50%";
    }
    void borderSizeShown()
    {
        QFETCH(int, borderSize);
        QFETCH(int, thumb);
        QFETCH(QString, label);
        IniSettings.BorderSize = quint8(borderSize);
        TShownSettings dialog;
        // A slider starts at 0 and reports only changes, so for a stored 0 the label cannot depend
        // on the slider's signal to get its text.
        QCOMPARE(dialog.BorderSize()->value(), thumb);
        QCOMPARE(dialog.BorderLabel()->text(), label);
    }

    void borderAbove50StoredOnlyOnOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("stored");
        // Opening with 80 already shows 50, but that is display only: OK writes the 50, while
        // Cancel must leave the 80 alone.
        QTest::newRow("OK") << true << 50;
        QTest::newRow("Cancel") << false << 80;
    }
    void borderAbove50StoredOnlyOnOk()
    {
        QFETCH(bool, ok);
        QFETCH(int, stored);
        IniSettings.BorderSize = 80;
        TShownSettings dialog;
        QTest::mouseClick(ok ? dialog.Ok() : dialog.Cancel(), Qt::LeftButton);
        QCOMPARE(int(IniSettings.BorderSize), stored);
    }

    void eachControlIsNamedAsItsLabelSays()
    {
        const TShownSettings dialog;
        const auto name = [](QWidget* control) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        };
        // A label can have just one buddy, and the grid label's is the columns edit. The rows edit
        // therefore needs an accessible name of its own, and the two names tell the edits apart.
        QCOMPARE(dialog.Get<QLabel>("lblGridSize")->buddy(), dialog.XGrid());
        QCOMPARE(dialog.Get<QLabel>("lblBorderSize")->buddy(), dialog.BorderSize());
        QCOMPARE(name(dialog.XGrid()), QStringLiteral("Grid size, columns"));
        QCOMPARE(name(dialog.YGrid()), QStringLiteral("Grid size, rows"));
        QCOMPARE(name(dialog.BorderSize()), QStringLiteral("Border size"));
        QCOMPARE(name(dialog.ShowGrid()), QStringLiteral("Show grid"));
    }

    void borderLabelFollowsTheThumb()
    {
        TShownSettings dialog;
        QSlider* slider = dialog.BorderSize();
        // The steps build on each other from the sample's 20: an arrow moves by 1 and a page by 2,
        // giving 21, 23, 22. End goes to 50, where Right has no further effect, and Home goes to
        // 0.
        const std::pair<Qt::Key, const char*> steps[] = {
            {Qt::Key_Right, "21%"}, {Qt::Key_PageUp, "23%"}, {Qt::Key_Left, "22%"},
            {Qt::Key_End, "50%"},   {Qt::Key_Right, "50%"},  {Qt::Key_Home, "0%"},
        };
        for (const auto& [key, label] : steps) {
            QTest::keyClick(slider, key);
            QCOMPARE(dialog.BorderLabel()->text(), QString(label));
        }
        // Stored is where the thumb stands, not where it started.
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
        QCOMPARE(int(IniSettings.BorderSize), 0);
    }

    void okWithoutChangesOnlyBounds_data()
    {
        QTest::addColumn<int>("xGrid");
        QTest::addColumn<int>("yGrid");
        QTest::addColumn<int>("borderSize");
        QTest::addColumn<int>("xGridAfter");
        QTest::addColumn<int>("yGridAfter");
        QTest::addColumn<int>("borderSizeAfter");
        QTest::newRow("in range") << 5 << 6 << 20 << 5 << 6 << 20;
        QTest::newRow("ends of the range") << 2 << 15 << 50 << 2 << 15 << 50;
        // Only a zero grid is raised to 2, as the next row's 1 is kept. A border of 0 is a valid
        // value and stays.
        QTest::newRow("zero grid") << 0 << 0 << 0 << 2 << 2 << 0;
        QTest::newRow("one stays one") << 1 << 1 << 1 << 1 << 1 << 1;
        QTest::newRow("above the range") << 16 << 255 << 80 << 15 << 15 << 50;
    }
    void okWithoutChangesOnlyBounds()
    {
        QFETCH(int, xGrid);
        QFETCH(int, yGrid);
        QFETCH(int, borderSize);
        QFETCH(int, xGridAfter);
        QFETCH(int, yGridAfter);
        QFETCH(int, borderSizeAfter);
        IniSettings.XGrid = quint8(xGrid);
        IniSettings.YGrid = quint8(yGrid);
        IniSettings.BorderSize = quint8(borderSize);
        // Copied after the inputs are set, so the expected record differs from the starting one in
        // the bounded fields and nowhere else.
        TIniSettings expected = IniSettings;
        expected.XGrid = quint8(xGridAfter);
        expected.YGrid = quint8(yGridAfter);
        expected.BorderSize = quint8(borderSizeAfter);

        TShownSettings dialog;
        // The edits show the stored numbers unbounded, for example 16 or 255; the bounds come in
        // when OK stores them.
        QCOMPARE(dialog.XGrid()->text(), QString::number(xGrid));
        QCOMPARE(dialog.YGrid()->text(), QString::number(yGrid));
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
        QCOMPARE(dialog.Form().result(), int(QDialog::Accepted));
        QCOMPARE(DescribeSettings(IniSettings), DescribeSettings(expected));
    }

    void tabOrder()
    {
        TShownSettings dialog;
        // This needs the dialog to hold the focus as soon as it is shown, since focusWidget() is
        // null otherwise.
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Nine presses pass every stop and come back to the first, so the list has ten names and
        // also proves that the order wraps.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
                 (QStringList{"edtXGrid", "edtYGrid", "chkShowGrid", "chkShowNumbers", "chkShowTime", "chkShowMoves",
                              "tbBorderSize", "btnCancel", "btnOk", "edtXGrid"}));
    }

    // The helper has to supply the columns that the test fetches, an int "pixels" and a bool
    // "bold".
    void nothingClippedAtAnyFontSize_data() { AddFontSizeRows(); }
    void nothingClippedAtAnyFontSize()
    {
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        // The dialog type is passed as a template argument and no dialog is opened here. The
        // result is a list of faults, so a failure prints the first one that was found.
        QCOMPARE(LayoutFaultsAtFontSize<TShownSettings>(pixels, bold), QStringList());
    }

    void window()
    {
        TShownSettings dialog;
        TfrmSettings& form = dialog.Form();
        QCOMPARE(form.windowTitle(), QString("Settings"));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum, maximum and current sizes mean that the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.size());
        QCOMPARE(form.maximumSize(), form.size());
        // The last text comes from the sample's border size of 20. Check box captions are not in
        // the list.
        QCOMPARE(LabelTextsInReadingOrder(&form), (QStringList{"Grid size", "x", "Border size", "20%"}));
    }
};

// Supplies main() with a QApplication. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
