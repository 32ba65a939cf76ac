#pragma once

namespace kardelo {

/// Lets Qt run without a display. Call it before the application object is made.
void runHeadless();

} // namespace kardelo
