#pragma once

#include "runtime/device/Extensions.h"

namespace kardelo::device {

/// Stands in for the native side of the application's rating extension. Its dialog sends nothing anywhere.
class RatingExtension : public ExtensionContext {
public:
    Value call(const QString& function, const Value& argument) override;
};

} // namespace kardelo::device
