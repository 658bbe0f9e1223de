/*
 * Turns exceptions from event handlers into messages: RunCatching returns the text and Guarded
 * passes it to the error box.
 */
#include "platform/widgets/Application.h"

#include "platform/os/Exception.h"
#include "platform/widgets/MessageBox.h"

#include <QCoreApplication>
#include <new>

QIcon ApplicationIcon()
{
    return QIcon(QStringLiteral(":/tessivo.svg"));
}

std::optional<QString> RunCatching(const std::function<void()>& handler)
{
    // The order of the catches matters: Exception and bad_alloc both derive from std::exception,
    // whose clause would take them if it came first.
    try {
        handler();
    } catch (const Exception& error) {
        return error.Message();
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("Application", "Out of memory");
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

void Guarded(const std::function<void()>& handler)
{
    if (const std::optional<QString> message = RunCatching(handler))
        ShowErrorBox(*message);
}
