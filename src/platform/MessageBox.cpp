/*
 * Shows information, error and question boxes and returns once they are answered. Each function
 * first looks for a hook, which then takes the place of the window; the hook gets the text with
 * its carriage returns unconverted.
 */
#include "platform/MessageBox.h"

#include "platform/Application.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

namespace {

// Returned by reference so that the setter can replace it; an empty hook brings the real box back.
TMessageBoxHook& Hook()
{
    static TMessageBoxHook hook;
    return hook;
}

TQuestionBoxHook& QuestionHook()
{
    static TQuestionBoxHook hook;
    return hook;
}

// Message texts break lines with a lone carriage return.
QString DisplayText(QString text)
{
    // Pairs go first, or "\r\n" would turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void ShowInformationBox(const QString& caption, const QString& text)
{
    if (Hook()) {
        Hook()(TMessageKind::Information, caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, caption, DisplayText(text), QMessageBox::Ok);
    // The local event loop holds the caller until the box is finished, while the other windows
    // stay usable.
    box.setWindowModality(Qt::NonModal);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

QString ErrorBoxText(const QString& message)
{
    // Compares character codes: "Disk full" gains a full stop, while an ending of ".", "!" or ")"
    // stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString& message)
{
    const QString text = ErrorBoxText(message);
    if (Hook()) {
        Hook()(TMessageKind::Error, ApplicationTitle(), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), DisplayText(text), QMessageBox::Ok);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.exec();
}

void SetMessageBoxHookForTesting(TMessageBoxHook hook)
{
    Hook() = std::move(hook);
}

bool ShowQuestionBox(const QString& caption, const QString& text, QWidget* parent)
{
    if (QuestionHook())
        return QuestionHook()(caption, text);
    QMessageBox box(QMessageBox::Question, caption, DisplayText(text), QMessageBox::Yes | QMessageBox::No, parent);
    // Enter alone never answers a question that destroys something.
    box.setDefaultButton(QMessageBox::No);
    // Escape or closing the box counts as No.
    box.setEscapeButton(QMessageBox::No);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    return box.exec() == QMessageBox::Yes;
}

void SetQuestionBoxHookForTesting(TQuestionBoxHook hook)
{
    QuestionHook() = std::move(hook);
}
