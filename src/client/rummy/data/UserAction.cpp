/*
 * Finds an action by linear search and returns a copy, or none for an unknown id.
 */
#include "client/rummy/data/UserAction.h"

#include <algorithm>

namespace kardelo {

std::optional<UIAction> UserAction::getUIActionByID(int id) const
{
    const auto found = std::ranges::find(_actions, id, &UIAction::ActionID);
    return found == _actions.end() ? std::nullopt : std::optional(*found);
}

} // namespace kardelo
