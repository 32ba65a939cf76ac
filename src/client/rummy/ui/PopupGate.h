#pragma once

#include "runtime/core/Callback.h"

namespace kardelo {

/// Holds back the popups that the server asks for during the start-up. Before the lobby is shown and the bundle
/// "Popups" has loaded they would lack their clips and texts, and the first lobby would close them unseen.
class PopupGate {
public:
    /// Calls `showPopup` at once or, while the gate is closed, when it opens. Make the popup inside the callback.
    static void pass(Callback<> showPopup);

    static void close();
    static void open();
};

} // namespace kardelo
