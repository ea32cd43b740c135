#include "platform/ProgramEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace caretide {

namespace {

struct OutsideEnd {
    int signal;
    const char *why;
    int status;
};

// The signals that end the program, each with what it means to the user.
constexpr OutsideEnd SignalEnds[] = {
    {SIGTERM, "it was asked to stop (SIGTERM)", 0},
    {SIGINT, "it was interrupted (Ctrl+C)", 0},
    {SIGHUP, "its session ended (SIGHUP)", 1},
};

// Qt's display plugins say this, then call exit(): the display has gone.
constexpr const char *DisplayLostWarnings[] = {"The X11 connection broke", "The Wayland connection broke"};

std::function<void()> abandonHeld;
bool installed = false;
bool endedNormally = false;
bool ending = false;
int signalPipe[2] = {-1, -1};
QtMessageHandler earlierMessageHandler = nullptr;

[[noreturn]] void endNow(const char *why, int status, bool abandon)
{
    if (!ending) {
        ending = true;
        std::fprintf(stderr, "Caretide ends: %s. What was not saved is not written.\n", why);
        std::fflush(stderr);
        if (abandon && abandonHeld) {
            try {
                abandonHeld();
            } catch (...) {
                // Going anyway: a transaction the database still holds ends with the connection.
            }
        }
    }
    std::fflush(nullptr);
    ::_exit(status);
}

// In the signal handler only the pipe is touched; the end itself runs from the event loop, between two
// events, never in the middle of a statement.
extern "C" void onEndSignal(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void onSignalPiped()
{
    unsigned char byte = 0;
    if (::read(signalPipe[0], &byte, 1) != 1)
        return;
    for (const OutsideEnd &end : SignalEnds)
        if (end.signal == byte)
            endNow(end.why, end.status, true);
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (earlierMessageHandler)
        earlierMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtWarningMsg || endedNormally)
        return;
    for (const char *warning : DisplayLostWarnings)
        if (message.startsWith(QLatin1String(warning)))
            endNow("its display went away", 1, true);
}

// Any other exit() while the windows live. The objects made after this handler was registered are gone
// by now, so nothing more of the program runs: the database drops what the connection left open.
void onExit()
{
    if (!endedNormally)
        endNow("a library it uses ended it", 1, false);
}

} // namespace

void endOnOutsideRequests(std::function<void()> abandon)
{
    abandonHeld = std::move(abandon);
    if (installed)
        return;
    installed = true;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { onSignalPiped(); });
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const OutsideEnd &end : SignalEnds)
            ::sigaction(end.signal, &action, nullptr);
    }
    earlierMessageHandler = qInstallMessageHandler(onMessage);
    std::atexit(onExit);
}

void programEndedNormally()
{
    endedNormally = true;
}

} // namespace caretide
