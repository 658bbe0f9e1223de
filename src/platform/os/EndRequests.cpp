#include "platform/os/EndRequests.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of a pair of connected sockets: a signal handler may do
// little more than write a byte, and the event loop reads it.
int RequestSocket = -1;
volatile std::sig_atomic_t Requested = 0;

void SignalArrived(int)
{
    if (Requested)
        ::_exit(1);
    Requested = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(RequestSocket, &byte, 1);
}

} // namespace

void OnEndRequest(std::function<void()> end)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return;
    RequestSocket = sockets[0];
    auto* notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, end = std::move(end)] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(int(notifier->socket()), &byte, 1);
        notifier->setEnabled(false);
        end();
    });
    struct sigaction action = {};
    action.sa_handler = SignalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
