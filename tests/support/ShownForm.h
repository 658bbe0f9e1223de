#pragma once

#include "FormChecks.h"
#include "platform/widgets/Canvas.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

// A dialog shown as the program shows it, with its components found by their
// names.
template <class TForm> class TShownForm {
public:
    template <class... TArguments>
    explicit TShownForm(TArguments&&... arguments)
        : FForm(std::make_unique<TForm>(std::forward<TArguments>(arguments)...))
    {
        FForm->show();
        FForm->activateWindow();
        if (!QTest::qWaitForWindowActive(FForm.get()))
            qWarning("%s did not become the active window", FForm->metaObject()->className());
    }

    TForm& Form() const { return *FForm; }

    template <class T> T* Get(const char* name) const
    {
        T* component = FForm->template findChild<T*>(QLatin1String(name));
        if (!component)
            qFatal("%s has no %s", FForm->metaObject()->className(), name);
        return component;
    }

private:
    std::unique_ptr<TForm> FForm;
};

// The font sizes at which a dialog must still show every text whole, as
// QTest rows of "pixels" and "bold".
inline void AddFontSizeRows()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("the program's 11 pixels") << 11 << false;
    QTest::newRow("a large desktop font") << 16 << false;
    QTest::newRow("a huge bold font") << 22 << true;
}

// What check(shown) gives for a dialog shown with the application font at a
// size; the program's own font is put back afterwards.
template <class TShown, class TCheck> auto AtFontSize(int pixels, bool bold, const TCheck& check)
{
    QFont font = DefaultUIFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    QApplication::setFont(font);
    const auto restore = qScopeGuard([] { QApplication::setFont(DefaultUIFont()); });
    const TShown shown;
    return check(shown);
}

// What LayoutFaults finds in a dialog shown with the application font at a
// size.
template <class TShown> QStringList LayoutFaultsAtFontSize(int pixels, bool bold)
{
    return AtFontSize<TShown>(pixels, bold, [](const TShown& shown) { return LayoutFaults(&shown.Form()); });
}

// Runs a dialog modally, as the main window does, while `act` plays the user
// inside its loop. Should `act` leave it open, the caller learns so through
// leftOpen and the dialog is closed, so the test fails rather than hangs.
template <class TForm> int RunModal(const TShownForm<TForm>& shown, const std::function<void()>& act, bool& leftOpen)
{
    QDialog& dialog = shown.Form();
    leftOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        act();
        leftOpen = dialog.isVisible();
        if (leftOpen)
            dialog.reject();
    });
    return dialog.exec();
}
