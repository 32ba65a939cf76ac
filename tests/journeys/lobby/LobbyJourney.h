#pragma once

#include "client/common/controllers/PopupController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "support/Journey.h"

namespace kardelo {

/// What the journeys through the lobby share. `Base` is `Journey` or `EveryScreenJourney`.
template<class Base>
class InTheLobby : public Base {
protected:
    /// Long enough for a queued popup to get its turn and to finish opening.
    static constexpr Milliseconds POPUP_TIME = 1500;

    static int openPopups() { return int(PopupController::getInstance()->activePopups().size()); }
    /// The kind of the topmost general popup; 0 without one.
    static int generalKind()
    {
        const auto popup = Base::template findShown<GeneralPopup>();
        return popup ? popup->kind() : 0;
    }

    void pushAndWait(const QString& command, const TypedObject& parameters = {})
    {
        this->server.push(command, parameters);
        this->advance(POPUP_TIME);
    }

    void pushLevelUp(int level, const QStringList& unlocks = {})
    {
        TypedArray list;
        for (const QString& unlock : unlocks)
            list.add(TypedObject{{"Unlock", unlock}});
        this->server.push("LevelUp", {{"LevelNumber", level}, {"BragText", ""}, {"Unlocks", list}});
    }

    /// Makes the next login the given day of the player's row of visits.
    void returnOnDay(const QString& id, int day)
    {
        this->server.editPlayer(id, [day](server::PlayerRecord& player) {
            player.lastVisitDay -= 1;
            player.daysInARow = day - 1;
        });
    }
};

using LobbyJourney = InTheLobby<Journey>;

} // namespace kardelo
