#pragma once

#include "runtime/display/MovieClip.h"

namespace kardelo::device {

/// A clip of the bundle "Device", which holds what the simulated phone itself shows, scaled to fit the screen.
Ref<MovieClip> createDeviceClip(const QString& name);

} // namespace kardelo::device
