#pragma once

#include "runtime/device/Extensions.h"

namespace kardelo {

/// The functions of the device-account extension. Making one throws on a device that lacks the extension.
class DeviceMailIDScriptSample {
public:
    void init() { _context->call("init"); }
    /// The mail address of the device's account, or none.
    Value showDeviceMailID() { return _context->call("showDeviceMailID"); }

private:
    Ref<device::ExtensionContext> _context = device::ExtensionContext::create(device::ExtensionContext::ACCOUNT);
};

} // namespace kardelo
