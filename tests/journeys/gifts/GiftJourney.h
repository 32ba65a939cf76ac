#pragma once

#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/gifts/GiftMain.h"
#include "client/rummy/ui/popups/gifts/GiftSystemItem.h"
#include "client/rummy/ui/popups/inbox/InboxItem.h"
#include "client/rummy/ui/popups/inbox/InboxPopup.h"
#include "journeys/table/TableJourney.h"
#include "localserver/economy/GiftService.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {

/// What the journeys through the gift store, the inbox and the profiles share. Gifts go by their ids.
class GiftJourney : public TableJourney {
protected:
    static constexpr auto FRIEND_ID = "1000002";

    static qint64 chips() { return Global::player()->Chips(); }
    server::GiftStore& store() { return server.service<server::GiftService>().store(); }

    /// Seats the player in seat 0, with bots in the other seats.
    void sitDownWithBots(int size)
    {
        sitDownToPlay({.size = size, .bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    }

    void openStoreAtSeat(int number) { tap(seat(number)->display()->child("sendGift_ingame")); }

    static Ref<GiftSystemItem> cell(const QString& giftId)
    {
        for (const auto& object : shownObjects()) {
            if (const auto item = object.as<GiftSystemItem>(); item && item->data().GiftID == giftId)
                return item;
        }
        throw Error("The store does not show " + giftId);
    }

    /// The gift whose picture has arrived at a seat; empty for none.
    static QString giftAtSeat(int number)
    {
        const auto holder = seat(number)->display()->child<Sprite>("gifts");
        const auto picture = holder->getChildAt(holder->numChildren() - 1).as<Sprite>();
        return picture && picture->numChildren() > 0 ? picture->name() : QString();
    }

    /// A second player, on a device of their own, buys these gifts for the guest.
    void receive(const QStringList& giftIds)
    {
        ScriptedPlayer sender(*this, server, FRIEND_ID, "Meera");
        for (const QString& id : giftIds)
            sender.send("cm.gift", {{"GiftID", id}, {"ForAll", false}, {"FBIDReceiver", GUEST_ID}});
        advance(100);
    }

    void own(const QStringList& giftIds, const std::vector<int>& achievements = {})
    {
        for (const QString& id : giftIds)
            store().addToInventory(GUEST_ID, server::Gift::withId(id));
        for (const int id : achievements)
            server.players().addAchievement(GUEST_ID, id);
    }

    void tapInboxRow(int row, const QString& button)
    {
        tap(findShown<InboxPopup>()->rows().at(row)->display()->child(button));
    }

    void openProfileAtSeat(int number)
    {
        tap(seat(number)->display()->child("imgHolder"));
        tapNamed("btn1");
    }
};

} // namespace kardelo
