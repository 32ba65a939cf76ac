#pragma once

#include "runtime/device/Extensions.h"

namespace kardelo::device {

/// 16 hex digits that name this device. They are drawn at the first call and kept in its storage.
QString deviceId();

/// Stands in for the extension that reads the mail address of the device's account: the setting "device/account".
class AccountExtension : public ExtensionContext {
public:
    Value call(const QString& function, const Value& argument) override;
};

} // namespace kardelo::device
