#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/popups/RummyPopup.h"
#include "client/rummy/ui/popups/gifts/GiftMode.h"

namespace kardelo {

class GiftsSystemPopop;

/// The gift store: five tabs of gifts, to buy for oneself, for another player or for the whole table.
class GiftMain : public RummyPopup {
public:
    /// The catalogue has one list for each tab. The modes for a player take their receiver from `GameData`.
    GiftMain(const std::vector<std::vector<GiftShopItemInfo>>& catalogue, GiftMode mode);

    void setDialogType(GiftMode mode);

private:
    void selectTab(int index);
    void onPick(const GiftsSystemPopop& view);
    void setBuyEnabled(bool enabled);
    void setForTable(bool isForTable);
    void onGiftToAll();
    void onBuy();

    void updatePlayerText();
    void updateLocale();

    std::vector<Ref<GiftsSystemPopop>> _tabViews;
    GiftShopItemInfo _pickedGift;
    bool _isBuyEnabled = false;

    // What the mode offers.
    bool _isForSelf = false;
    bool _isForPlayer = false;
    bool _isForAll = false;
    /// The player has chosen the whole table.
    bool _isForTable = false;
    QString _recieverName;
    QString _recieverId;
};

} // namespace kardelo
