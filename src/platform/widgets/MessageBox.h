#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class TMessageKind { Information, Error };

// A message box with an information icon and an OK button, owned by no
// window: other windows go on taking input while it is open. Returns when the
// user has closed it. A lone carriage return in the text breaks the line.
void ShowInformationBox(const QString& caption, const QString& text);

// The error box: critical icon, OK, the application title as caption, and the
// message with a closing period where it does not end in one already.
void ShowErrorBox(const QString& message);

// The message as the error box shows it: a "." is added when the last
// character sorts after ".".
QString ErrorBoxText(const QString& message);

// Tests answer the boxes: the hook receives every box instead of the user.
using TMessageBoxHook = std::function<void(TMessageKind kind, const QString& caption, const QString& text)>;
void SetMessageBoxHookForTesting(TMessageBoxHook hook);

// A question with Yes and No buttons, modal over parent, No the default:
// true when the user answers Yes. Closing the box answers No.
bool ShowQuestionBox(const QString& caption, const QString& text, QWidget* parent = nullptr);

// Tests answer the questions: the hook receives each one instead of the user
// and gives the answer.
using TQuestionBoxHook = std::function<bool(const QString& caption, const QString& text)>;
void SetQuestionBoxHookForTesting(TQuestionBoxHook hook);
