#pragma once

#include "runtime/device/Extensions.h"

namespace kardelo::device {

/// Stands in for the native side of the application's ad extension, with the house banner.
class BannerExtension : public ExtensionContext {
public:
    Value call(const QString& function, const Value& argument) override;
};

} // namespace kardelo::device
