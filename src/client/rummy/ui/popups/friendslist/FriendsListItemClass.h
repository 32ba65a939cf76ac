#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class TextField;

/// One row of the list of friends, with the buttons that fit what the friend is doing.
class FriendsListItemClass : public KardeloSprite {
public:
    static constexpr qint64 CHIPS_TO_CHALLENGE = 25;

    /// `type` is one of `BuddyOffer`.
    explicit FriendsListItemClass(FriendInfo person, bool isBuddy = false, const QString& type = {},
                                  QString roomId = {}, qint64 bet = 0, const QString& joinType = {});

    /// Turns the row into one that answers the friend's buddy request.
    void updateAcceptAndReceiveBtn(const Ref<room::InvitationEvent>& request);

private:
    /// A button's effect. It returns false when it has stopped short.
    using Action = bool (FriendsListItemClass::*)();

    void listenToButtons();
    void showButtons(const QStringList& names);
    void showBuddyState(const QString& type, const QString& joinType);
    void showText(const QString& boldPart, const QString& rest);
    Ref<TextField> nameField() const;

    bool onAddBuddy();
    bool onPlayNow();
    bool onJoin();
    bool onSendGift();
    bool onAccept();
    bool onRefuse();
    void onPlayerInfo();
    void sendChallenge();
    void sendJoin();

    FriendInfo _friend;
    QString _roomId;
    qint64 _bet;
    Ref<room::InvitationEvent> _request;
};

} // namespace kardelo
