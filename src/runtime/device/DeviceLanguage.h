#pragma once

#include <QString>

namespace kardelo::device {

/// Whether the simulated phone is set to Hindi, by the setting "device/defaultLanguage". Otherwise it speaks English.
bool speaksHindi();
/// The wording that the phone itself shows.
QString inDeviceLanguage(const QString& english, const QString& hindi);

} // namespace kardelo::device
