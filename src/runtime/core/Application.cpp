/*
 * Holds the process-wide state of the program: its event dispatcher, whether it has been told to
 * exit, and how web addresses are opened. The static methods all work on one shared `State`, and
 * activation and exit are passed on as events to whoever listens on `events()`.
 */
#include "runtime/core/Application.h"

#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/core/Url.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace kardelo {

namespace {

struct State {
    Ref<EventDispatcher> events = make<EventDispatcher>();
    bool hasExited = false;
    std::function<void(const QString&)> browser;
    QStringList openedUrls;
};

Static<State> state;

} // namespace

Ref<EventDispatcher> Application::events()
{
    return state->events;
}

void Application::activate()
{
    events()->dispatchEvent(Event(ACTIVATE));
}

void Application::deactivate()
{
    events()->dispatchEvent(Event(DEACTIVATE));
}

void Application::exit()
{
    // The flag is set before the event goes out, so a listener that calls `exit` again returns
    // here, and EXITING is dispatched only once.
    if (std::exchange(state->hasExited, true))
        return;
    QCoreApplication::exit();
    events()->dispatchEvent(Event(EXITING));
}

bool Application::hasExited()
{
    return state->hasExited;
}

void Application::openUrl(const QString& address)
{
    const QString scheme = Url::parse(address).scheme;
    if (scheme != "http" && scheme != "https")
        return Log::error("Not a web address: " + address);
    // Recorded before the browser is called, and also when none is set.
    state->openedUrls.append(address);
    if (state->browser)
        state->browser(address);
}

void Application::setBrowser(std::function<void(const QString&)> browser)
{
    state->browser = std::move(browser);
}

QStringList Application::openedUrls()
{
    return state->openedUrls;
}

QString Application::folder()
{
    // One level above the executable: "/opt/app/bin" gives "/opt/app".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
}

QString Application::operatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString Application::runtimeVersion()
{
    return QString("Qt ") + qVersion();
}

} // namespace kardelo
