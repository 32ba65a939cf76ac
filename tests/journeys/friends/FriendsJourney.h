#pragma once

#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/friendslist/FriendsListItemClass.h"
#include "client/rummy/ui/popups/friendslist/FriendsListPopup.h"
#include "client/rummy/ui/popups/invitations/BuddyInvitePopup.h"
#include "client/rummy/ui/popups/invitations/InGameBuddyInvitePopup.h"
#include "client/rummy/ui/popups/invitations/InviteCountDown.h"
#include "client/rummy/ui/screens/game/ingamebuddyinvite/InGameBuddyInviteList.h"
#include "journeys/table/TableJourney.h"
#include "localserver/rooms/BuddyService.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {

using room::InvitationReply;

/// A journey among other people, each on a connection of their own.
class FriendsJourney : public TableJourney {
public:
    /// Brings somebody online. The id is the first name in lower case.
    ScriptedPlayer& stranger(const QString& name);
    /// The same for a confirmed and for a temporary buddy of the player. The latter needs the player online.
    ScriptedPlayer& buddy(const QString& name);
    ScriptedPlayer& acquaintance(const QString& name);
    server::BuddyService& buddies() { return server.service<server::BuddyService>(); }

    static void askToBeBuddies(ScriptedPlayer& sender);
    /// To a new game, or to a seat at the sender's table.
    static void inviteToGame(ScriptedPlayer& sender, int seat = -1);
    /// What the sender was last told: "Accepted", "Refused" or "Expired".
    static QString outcome(const ScriptedPlayer& sender);
    /// Seats somebody alone at a new table for three.
    void seatAlone(ScriptedPlayer& person, int bet = 250);
    /// Seats the player in seat 0 of a table for two, and the other in seat 1.
    void shareTable(ScriptedPlayer& other);
    bool isSeatedWith(const ScriptedPlayer& other);
    void setChips(qint64 chips);

    void openFriends() { tapNamed("Playwithfriends_btn"); }
    /// The row of the list of friends that mentions a name.
    static Ref<Sprite> row(const QString& name);
    /// The rows from the top, each as its text and the names of its buttons.
    static QStringList rows();
    void tapInRow(const QString& name, const QString& button) { tap(row(name)->child(button)); }
    /// Taps the button beside a name in the list at a free seat.
    void tapInvite(const QString& name);
    /// Chooses "add buddy" in the menu of a seat.
    void askSeatToBeBuddy(int number);

    /// All taps fall into one turn, before the server can have answered or a bundle loaded.
    void tapAtOnce(const std::vector<Ref<DisplayObject>>& buttons);

    static QString sentence(const QString& key, const QString& name);
    void awaitText(const QString& text);
    void awaitNoInvitation();

private:
    std::vector<std::unique_ptr<ScriptedPlayer>> _people;
};

} // namespace kardelo
