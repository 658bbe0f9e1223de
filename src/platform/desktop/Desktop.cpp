#include "platform/desktop/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<void(const QString&)>& Opener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

} // namespace

void OpenUrl(const QString& address)
{
    if (Opener()) {
        Opener()(address);
        return;
    }
    // Nothing to do when the desktop cannot open it: the user sees no browser
    // and tries again or not.
    QDesktopServices::openUrl(QUrl(address));
}

void SetUrlOpenerForTesting(std::function<void(const QString&)> opener)
{
    Opener() = std::move(opener);
}
