#pragma once

#include <QString>
#include <functional>

// Hands a web address to the desktop, which opens it in the user's browser.
// Whether that works (no browser, no network) is not reported.
void OpenUrl(const QString& address);

// Tests see the addresses instead of the desktop; an empty opener restores the
// real one.
void SetUrlOpenerForTesting(std::function<void(const QString&)> opener);
