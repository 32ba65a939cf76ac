#pragma once

#include "runtime/device/Extensions.h"

namespace kardelo {

/// The function of the application's rating extension. Making one throws on a device that lacks the extension.
class AppRatingExtensionScript {
public:
    /// Asks for the dialog, unless this run has done so already. A device without the extension shows none.
    static void offerOnce();

    void showRateDialogScript() { _context->call("showRateDialog"); }

private:
    Ref<device::ExtensionContext> _context = device::ExtensionContext::create(device::ExtensionContext::RATING);
};

} // namespace kardelo
