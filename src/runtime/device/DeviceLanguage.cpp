#include "runtime/device/DeviceLanguage.h"

#include "runtime/core/Configuration.h"

namespace kardelo::device {

bool speaksHindi()
{
    return Configuration::text("device/defaultLanguage") == "hn";
}

QString inDeviceLanguage(const QString& english, const QString& hindi)
{
    return speaksHindi() ? hindi : english;
}

} // namespace kardelo::device
