#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

// A dialog shown as the program shows it, with its components found by their
// names.
template <class TForm>
class TShownForm {
public:
    TShownForm() : FForm(std::make_unique<TForm>())
    {
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
    }

    TForm& Form() const { return *FForm; }

    template <class T>
    T* Get(const char* name) const
    {
        T* component = FForm->template findChild<T*>(QLatin1String(name));
        if (!component)
            qFatal("%s has no %s", FForm->metaObject()->className(), name);
        return component;
    }

private:
    std::unique_ptr<TForm> FForm;
};

// Runs a dialog modally, as the main window does, while `act` plays the user
// inside its loop. Should `act` leave it open, the caller learns so through
// leftOpen and the dialog is closed, so the test fails rather than hangs.
template <class TForm>
int RunModal(const TShownForm<TForm>& shown, const std::function<void()>& act, bool& leftOpen)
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
