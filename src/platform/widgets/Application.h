#pragma once

#include "platform/os/ProgramPaths.h"

#include <QIcon>
#include <QString>
#include <functional>
#include <optional>

// The program's icon.
QIcon ApplicationIcon();

// Runs one event handler. An error it raises ends it there and is shown in the
// error box; the program goes on. No exception gets past this point.
void Guarded(const std::function<void()>& handler);

// Runs a handler like Guarded, but gives back the message of an error it
// raised instead of showing it, for a caller that shows it later.
std::optional<QString> RunCatching(const std::function<void()>& handler);
