#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/events/RummyEvent.h"

namespace kardelo {

/// The player cannot pay for something. It bubbles.
class InsufficientBalanceEvent : public Notification<InsufficientBalanceEvent> {
public:
    explicit InsufficientBalanceEvent(QString messageToDisplay, bool isLessGold = false)
        : Cloneable(INSUFFICIENT_BALANCE, true), _messageToDisplay(std::move(messageToDisplay)), _isLessGold(isLessGold)
    {
    }

    const QString& MessageToDisplay() const { return _messageToDisplay; }
    /// Gold is short, not chips.
    bool IsLessGold() const { return _isLessGold; }

private:
    QString _messageToDisplay;
    bool _isLessGold;
};

/// The player's two balances.
class GoldUpdateEvent : public Notification<GoldUpdateEvent> {
public:
    GoldUpdateEvent(qint64 gold, qint64 chips) : Cloneable(GOLD_UPDATED), _gold(gold), _chips(chips) {}

    qint64 Gold() const { return _gold; }
    qint64 Chips() const { return _chips; }

private:
    qint64 _gold;
    qint64 _chips;
};

/// The player's chips.
class ChipsUpdatedEvent : public Notification<ChipsUpdatedEvent> {
public:
    explicit ChipsUpdatedEvent(qint64 chips) : Cloneable(CHIPS_UPDATED), _chips(chips) {}

    qint64 Chips() const { return _chips; }

private:
    qint64 _chips;
};

/// Gold was turned into chips.
class GoldToChipsConvertedEvent : public Notification<GoldToChipsConvertedEvent> {
public:
    GoldToChipsConvertedEvent(qint64 newChips, qint64 pindroGoldConverted, qint64 chipsConverted,
                              qint64 pindroGoldRemaining)
        : Cloneable(GOLD_TO_CHIPS_CONVERTED),
          _newChips(newChips),
          _pindroGoldConverted(pindroGoldConverted),
          _chipsConverted(chipsConverted),
          _pindroGoldRemaining(pindroGoldRemaining)
    {
    }

    /// The balance afterwards.
    qint64 NewChips() const { return _newChips; }
    qint64 PindroGoldConverted() const { return _pindroGoldConverted; }
    qint64 ChipsConverted() const { return _chipsConverted; }
    qint64 PindroGoldRemaining() const { return _pindroGoldRemaining; }

private:
    qint64 _newChips;
    qint64 _pindroGoldConverted;
    qint64 _chipsConverted;
    qint64 _pindroGoldRemaining;
};

/// A bonus for inviting friends.
class InviteBonusEvent : public Notification<InviteBonusEvent> {
public:
    InviteBonusEvent(qint64 totalChips, qint64 bonusChips)
        : Cloneable(INVITE_BONUS_CHIPS), _totalChips(totalChips), _bonusChips(bonusChips)
    {
    }

    /// The balance with the bonus.
    qint64 TotalChips() const { return _totalChips; }
    qint64 BonusChips() const { return _bonusChips; }

private:
    qint64 _totalChips;
    qint64 _bonusChips;
};

/// The packages that are for sale.
class CreditsScreenEvent : public Notification<CreditsScreenEvent> {
public:
    explicit CreditsScreenEvent(std::vector<CreditsInfo> creditData)
        : Cloneable(CREDIT_DETAILS_EVENT), _creditData(std::move(creditData))
    {
    }

    const std::vector<CreditsInfo>& CreditData() const { return _creditData; }

private:
    std::vector<CreditsInfo> _creditData;
};

/// The gifts that are for sale, one list for each category.
class GiftShopEvent : public Notification<GiftShopEvent> {
public:
    explicit GiftShopEvent(std::vector<std::vector<GiftShopItemInfo>> giftShopList)
        : Cloneable(GIFT_SHOP_EVENT), _giftShopList(std::move(giftShopList))
    {
    }

    const std::vector<std::vector<GiftShopItemInfo>>& GiftShopList() const { return _giftShopList; }

private:
    std::vector<std::vector<GiftShopItemInfo>> _giftShopList;
};

/// The gifts that wait in the player's inbox.
class PendingGiftsLoadedEvent : public Notification<PendingGiftsLoadedEvent> {
public:
    explicit PendingGiftsLoadedEvent(std::vector<GiftItemInfo> pendingGifts)
        : Cloneable(PENDING_GIFTS_LOADED), _pendingGifts(std::move(pendingGifts))
    {
    }

    const std::vector<GiftItemInfo>& PendingGifts() const { return _pendingGifts; }

private:
    std::vector<GiftItemInfo> _pendingGifts;
};

/// A gift is about to leave the inbox. It bubbles.
class AcceptGiftNotificationUpdateEvent : public Notification<AcceptGiftNotificationUpdateEvent> {
public:
    explicit AcceptGiftNotificationUpdateEvent(int giftCount)
        : Cloneable(ACCEPT_GIFT_NOTIFICATION_UPDATE, true), _giftCount(giftCount)
    {
    }

    /// How many will be left.
    int GiftCount() const { return _giftCount; }

private:
    int _giftCount;
};

/// The gift that is shown beside a player has changed.
class UpdateGiftEvent : public Notification<UpdateGiftEvent> {
public:
    enum Kind { UPDATE_FOR_CURRENT_USER = 1, GIFT_SENT_FOR_TABLE };

    UpdateGiftEvent(GiftItemInfo newGiftInfo, Kind giftType)
        : Cloneable(UPDATE_GIFT), _newGiftInfo(std::move(newGiftInfo)), _giftType(giftType)
    {
    }

    const GiftItemInfo& NewGiftInfo() const { return _newGiftInfo; }
    Kind GiftType() const { return _giftType; }

private:
    GiftItemInfo _newGiftInfo;
    Kind _giftType;
};

} // namespace kardelo
