#include "platform/widgets/MessageBox.h"

#include "platform/os/LineBreaks.h"
#include "platform/widgets/Application.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

namespace {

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

// Window managers draw the caption in a bold font between the window's icon
// and its buttons, and cut it short when the window is narrower than all of
// them together: the box leaves room for the caption in bold and about two
// and a half lines' height for each of the icon and three buttons.
void LeaveRoomForCaption(QMessageBox& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int room = metrics.horizontalAdvance(box.windowTitle()) + 10 * metrics.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

void ShowInformationBox(const QString& caption, const QString& text)
{
    if (Hook()) {
        Hook()(TMessageKind::Information, caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, caption, WithLineFeeds(text), QMessageBox::Ok);
    box.setWindowModality(Qt::NonModal);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    LeaveRoomForCaption(box);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

QString ErrorBoxText(const QString& message)
{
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
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithLineFeeds(text), QMessageBox::Ok);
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
    QMessageBox box(QMessageBox::Question, caption, WithLineFeeds(text), QMessageBox::Yes | QMessageBox::No, parent);
    // Enter alone never answers a question that destroys something.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    return box.exec() == QMessageBox::Yes;
}

void SetQuestionBoxHookForTesting(TQuestionBoxHook hook)
{
    QuestionHook() = std::move(hook);
}
