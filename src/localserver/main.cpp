/*
 * Runs the server as a process: it reads the options, builds the server and stays in Qt's event
 * loop until it is asked to end. SIGTERM and SIGINT arrive through a descriptor instead of a
 * handler, so ending is an ordinary event and the server's destructor runs. An `Error` on the way
 * becomes a message on stderr and a failing exit status.
 */
#include "localserver/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <sys/signalfd.h>

#include <csignal>
#include <cstdio>

namespace {

using kardelo::Error;
using kardelo::server::LocalServer;

LocalServer::Options readOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Kardelo's web services and game server, on this machine only.");
    parser.addHelpOption();
    // The default seed is drawn anew at every start, so runs differ unless one is given.
    parser.addOptions({
        {"web-port", "The port of the web services (8460).", "N", "8460"},
        {"room-port", "The port of the room server (8461).", "N", "8461"},
        {"database", "Where players are kept (without it, in memory).", "FILE", kardelo::server::Database::IN_MEMORY},
        {"content", "The folder that the web services serve (content).", "DIR", "content"},
        {"seed", "Makes tables and shuffles repeatable.", "N", QString::number(QRandomGenerator::global()->generate())},
        {"lang", "The language that players get (hn).", "hn|en", "hn"},
    });
    // Ends the process by itself for `--help` or an unknown option.
    parser.process(application);

    // Compares at full width before narrowing, so a port of 70000 is refused for exceeding 65535
    // instead of wrapping to 4464.
    const auto number = [&]<class T>(const QString& name, T highest) {
        bool isNumber = false;
        const quint64 value = parser.value(name).toULongLong(&isNumber);
        if (!isNumber || value > quint64(highest))
            throw Error(QString("--%1 takes a number from 0 to %2").arg(name).arg(highest));
        return T(value);
    };
    const QString language = parser.value("lang");
    if (language != "hn" && language != "en")
        throw Error("--lang takes hn or en");
    return {.webPort = number("web-port", UINT16_MAX),
            .roomPort = number("room-port", UINT16_MAX),
            .database = parser.value("database"),
            .contentFolder = parser.value("content"),
            .seed = number("seed", UINT32_MAX),
            .language = language};
}

/// Gives a descriptor that becomes readable when the process is asked to end. Call it before any thread starts.
int watchEndSignals()
{
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGTERM);
    sigaddset(&watched, SIGINT);
    // Unblocked, these signals would end the process at once. Blocked, they stay pending for the
    // descriptor, and threads started later inherit the mask.
    sigprocmask(SIG_BLOCK, &watched, nullptr);
    return signalfd(-1, &watched, SFD_CLOEXEC);
}

int serve(const LocalServer::Options& options, int endSignals)
{
    const LocalServer server(options);
    const QSocketNotifier endRequest(endSignals, QSocketNotifier::Read);
    QObject::connect(&endRequest, &QSocketNotifier::activated, &QCoreApplication::quit);
    // Printed only once the server has been built, so a program that starts this one can wait for
    // the line.
    std::puts("ready");
    // Output to a pipe is buffered, and without the flush the line could stay unseen for as long
    // as the event loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the application object, as Qt may start threads of its own.
    const int endSignals = watchEndSignals();
    const QCoreApplication application(argc, argv);
    try {
        const int status = serve(readOptions(application), endSignals);
        // By now `serve` has returned and its server is destroyed, so what that released can be
        // collected too.
        kardelo::Object::collectReleased();
        return status;
    } catch (const Error& error) {
        std::fprintf(stderr, "kardelo-localserver: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
