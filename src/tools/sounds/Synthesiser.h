#pragma once

#include "runtime/core/Xml.h"
#include "runtime/sound/Wave.h"

namespace kardelo {

/// Renders one `<sound>` of art/sounds.xml, which describes the recipes. Throws an `Error` with the line of a mistake.
Wave synthesise(const Xml& recipe);

} // namespace kardelo
