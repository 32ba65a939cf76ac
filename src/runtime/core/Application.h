#pragma once

#include "runtime/core/EventDispatcher.h"

#include <QStringList>

namespace kardelo {

/// The running application, as the operating system sees it.
class Application {
public:
    static constexpr auto ACTIVATE = "activate";
    static constexpr auto DEACTIVATE = "deactivate";
    static constexpr auto EXITING = "exiting";

    /// Where the three events above are dispatched.
    static Ref<EventDispatcher> events();

    /// The window reports through these that it has come to the front or left it.
    static void activate();
    static void deactivate();

    /// Ends the event loop once this turn is over.
    static void exit();
    static bool hasExited();

    /// Opens an http or https address in the browser; anything else is logged and refused.
    static void openUrl(const QString& address);
    /// The program sets how a browser is opened. Until then addresses are only remembered.
    static void setBrowser(std::function<void(const QString&)> browser);
    static QStringList openedUrls();

    /// The folder that holds "assets/".
    static QString folder();

    static QString operatingSystem();
    static QString runtimeVersion();
};

} // namespace kardelo
