#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class UserNameObtainedEvent;

/// One gift in the inbox, with the buttons to use it and to store it.
class InboxItem : public KardeloSprite {
public:
    static constexpr auto GIFT_USE_NOW = "GiftUseNow";
    static constexpr auto GIFT_STORE = "Gift";

    InboxItem(GiftItemInfo gift, int position);

    const GiftItemInfo& GiftInfo() const { return _gift; }
    int GiftExchangeID() const { return _gift.GiftExchangeID; }
    /// The place among the rows, from 0.
    int ItemPosition() const { return _position; }
    void setItemPosition(int position) { _position = position; }

private:
    void addButton(const QString& name, const QString& captionKey, const QString& eventType);
    void onUserName(const UserNameObtainedEvent& event);

    GiftItemInfo _gift;
    int _position;
};

} // namespace kardelo
