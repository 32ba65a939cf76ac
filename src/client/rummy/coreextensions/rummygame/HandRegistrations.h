#pragma once

namespace kardelo {

/// Tells the `ControllerFactory` which controller each model of the rummy game gets on a phone. It must have run before
/// the first card is shown.
void registerHandControllers();

} // namespace kardelo
