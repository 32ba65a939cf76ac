#pragma once

#include "client/rummy/data/Records.h"
#include "runtime/core/Static.h"

namespace kardelo {

/// The actions that the server rewards with chips. The list is empty until the server has sent it.
class UserAction : public Object, public Singleton<UserAction> {
public:
    enum Id {
        LIKE = 1,
        INVITE_FRIENDS,
        WELCOME_SHARE,
        WIN_SHARE,
        LOOSE_SHARE,
        REFILL,
        APP_RATING,
        INVITE_REQ,
        INVITE_JOIN
    };

    explicit UserAction(Token) {}

    const std::vector<UIAction>& USerActionList() const { return _actions; }
    void setUSerActionList(std::vector<UIAction> actions) { _actions = std::move(actions); }

    /// The first action with that id.
    std::optional<UIAction> getUIActionByID(int id) const;

private:
    std::vector<UIAction> _actions;
};

} // namespace kardelo
