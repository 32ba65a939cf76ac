/*
 * Turns an event into one line of text that tests can compare. textOf() writes the type and
 * appends the results of three payload functions, which try one event class after another; a class
 * that doesn't match adds an empty string, so what remains is the record of the one that does.
 * Writer formats the values and calls itself for lists and nested records. An event class that is
 * not listed prints as its bare type, so a new one needs an entry in a payload function, and its
 * type belongs in serverEventTypes().
 */
#include "client/link/EventText.h"

#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/events/BuddyEvents.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/events/TableEvents.h"
#include "client/rummy/player/Player.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo {

namespace {

/// Writes values of every kind that an event carries. Records stand in round brackets and lists in square ones.
struct Writer {
    // Each value picks its overload of of(), and the braced list keeps them in argument order:
    // false, a card and 2 give "(false, 8_Club, 2)". Because these are members of a struct, this
    // can call overloads that are declared further down.
    template<class... Values>
    static QString record(const Values&... values)
    {
        return "(" + QStringList{of(values)...}.join(", ") + ")";
    }

    // Items are written by their own overload before joining, so a list of records reads "[(1, a),
    // (2, b)]" and an empty list "[]".
    template<class T>
    static QString of(const std::vector<T>& items)
    {
        QStringList texts;
        for (const T& item : items)
            texts.append(of(item));
        return of(texts);
    }

    // Joins the texts as they are, so an empty one does not become '' here: "a" and "" give "[a,
    // ]".
    static QString of(const QStringList& texts) { return "[" + texts.join(", ") + "]"; }
    // The quotes keep an empty value visible. Null strings are written the same way.
    static QString of(const QString& text) { return text.isEmpty() ? "''" : text; }
    // A plain character pointer would choose this overload over the QString one and print "true",
    // so getters must return text as QString.
    static QString of(bool flag) { return flag ? "true" : "false"; }
    // The number overloads cover int, qint64 and double. An unsigned value would fit several of
    // them equally well and fail to compile.
    static QString of(int number) { return QString::number(number); }
    static QString of(qint64 number) { return QString::number(number); }
    // QString::number() keeps six significant digits by default: 500.0 becomes "500", but
    // 1234567.0 becomes "1.23457e+06".
    static QString of(double number) { return QString::number(number); }

    static QString of(const CardData& card)
    {
        // Validity is tested before a CardModel is built from the data.
        return CardModel::isValid(card) ? CardModel(card).identifier() : "nocard";
    }
    // "none" means that there is no card object, "nocard" that there is one whose data is not a
    // valid card.
    static QString of(const Ref<KardeloCardModel>& card) { return card ? of(card->data()) : "none"; }
    // Needs a player: a null reference is not turned into text as it is for a card.
    static QString of(const Ref<Player>& p)
    {
        return record(p->FacebookID(), p->FacebookName(), p->IsBot(), p->InGameSeatNumber(), p->Rank(), p->GiftID(),
                      p->GiftPath(), p->GoldBars(), p->Level(), p->Experience(), p->Chips());
    }
    // The order of the fields here and in the records below is part of the result. Changing it
    // changes the texts that tests expect.
    static QString of(const ScoreRow& r)
    {
        return record(r.SeatNo, r.ExperienceEarned, r.ChipsEarned, r.CurrentScore, r.TotalScore, r.IsWinner, r.Slots);
    }
    static QString of(const GiftItemInfo& g)
    {
        // The image URL comes from a call, while the other values are plain fields of the gift.
        return record(g.GiftID, g.GiftName, g.GiftImageURL(), g.Sender, g.Receiver, g.GiftExchangeID);
    }
    static QString of(const GiftShopItemInfo& g)
    {
        return record(g.GiftID, g.GiftName, g.ImageName, g.CategoryName, g.CategoryID, g.GiftPrice);
    }
    static QString of(const CreditsInfo& c)
    {
        return record(c.CurrencyType, c.Currency, c.INR, c.PindroGold, c.ItemID, c.RummyChips, c.Credits);
    }
    static QString of(const UIAction& a)
    {
        return record(a.ActionID, a.Description, a.Chips, a.TimesToAllowed, a.LastActedAction, a.Counter);
    }
    static QString of(const LeaderRow& r) { return record(r.FacebookID, r.Name, r.GamesWon, r.ChipsEarned); }
    static QString of(const Standing& s) { return record(s.Rank, s.GamesWon, s.ChipsEarned); }
    static QString of(const RoomPlayer& p) { return record(p.FacebookID, p.Name, p.Chips, p.Level); }
    // Goes through textOf(), so a buddy reads the same inside an event as in a list of rows.
    static QString of(const std::optional<RummyPlayerInfo>& buddy) { return buddy ? textOf(*buddy) : "none"; }
    // Rooms and users are cut down to their names, as in "RoomJoin(Locked, asha)". Both must be
    // present.
    static QString of(const Ref<room::Room>& room) { return room->name; }
    static QString of(const Ref<room::User>& user) { return user->name; }
};

/// The values of the given getters when the event is an `E`, and nothing otherwise.
template<class E, class... Values>
QString payload(const Event& event, Values (E::*... getters)() const)
{
    // Gives null for an event of another class, but also matches classes derived from E. If two
    // listed classes were related, both of their records would appear.
    const auto* typed = dynamic_cast<const E*>(&event);
    // Calls the getters on the event in the order given. E is deduced from them, so they must be
    // const and declared in the same class; an inherited getter would name its base class instead.
    return typed ? Writer::record((typed->*getters)()...) : QString();
}

// Covers what happens at a table. For a TurnCompleteEvent the terms below are empty except one,
// which leaves "(false, 8_Club, 2)".
QString tablePayload(const Event& e)
{
    using Deal = GameStartedEvent;
    using Watch = SpectatorGameStartedEvent;
    using Picked = OpponentPickedCardEvent;
    using Score = ShowScoreCardEvent;
    using Turn = TurnCompleteEvent;
    // The short aliases stand for the classes with longer getter lists. The order of the terms has
    // no effect on the text as long as one class matches, but the order of the getters does.
    return payload(e, &Deal::WhosTurn, &Deal::FirstCardInfo, &Deal::JokerInfo, &Deal::MyCards, &Deal::BetValue,
                   &Deal::RoundCount) +
           payload(e, &Watch::Joker, &Watch::Discard, &Watch::WhoseTurn, &Watch::TurnTime, &Watch::GameRound) +
           payload(e, &Picked::CardInformation, &Picked::PickedFrom, &Picked::WhoPicked) +
           payload(e, &Score::WinnerSeatIndex, &Score::ScoreData, &Score::KickedOutPlayer) +
           payload(e, &Turn::WasTurnMissed, &Turn::DiscardInfo, &Turn::WhoseTurn) +
           payload(e, &OpponentInfoEvent::OpponentsInfo) + payload(e, &NewPlayerJoinedEvent::PlayerInformation) +
           payload(e, &StartCountDownEvent::StartingValue) + payload(e, &TableBetEvent::TableBet) +
           payload(e, &CardPickedEvent::CardInformation) +
           payload(e, &ShowEvent::SeatNumber, &ShowEvent::ShowEventType) +
           payload(e, &PlayerYetToShowEvent::ActivePlayer, &PlayerYetToShowEvent::TimeRemain) +
           payload(e, &QuitXPEvent::QuitXP, &QuitXPEvent::LoseXP, &QuitXPEvent::Penalty) +
           payload(e, &PlayerDroppedEvent::SeatNumber) + payload(e, &PlayerDisconnectedEvent::SeatNumber) +
           payload(e, &PlayerLostEvent::FacebookID, &PlayerLostEvent::LeftPlayerSeatNo) +
           payload(e, &PlayerLeftEvent::FacebookID, &PlayerLeftEvent::LeftPlayerSeatNo) +
           payload(e, &WinByDefaultEvent::SeatNumber) + payload(e, &ChatMsgEvent::Message);
}

QString playerPayload(const Event& e)
{
    using Stats = PlayerInfoStatsEvent;
    using Unlock = AchievementUnlockEvent;
    using Converted = GoldToChipsConvertedEvent;
    using Popup = LevelUpPopupEvent;
    // Some of these payloads are whole players or lists, so their text gets long. Tests that care
    // about the sequence of events compare just the types.
    return payload(e, &Stats::Level, &Stats::Chips, &Stats::GamesWon, &Stats::Rank, &Stats::GameLost,
                   &Stats::Experience, &Stats::PindroGold, &Stats::Achievements, &Stats::FacebookID,
                   &Stats::PlayerName) +
           payload(e, &Unlock::UnlockAchievement, &Unlock::AchievementID, &Unlock::Heading,
                   &Unlock::AchievementIconPath, &Unlock::Caption) +
           payload(e, &Converted::NewChips, &Converted::PindroGoldConverted, &Converted::ChipsConverted,
                   &Converted::PindroGoldRemaining) +
           payload(e, &Popup::Level, &Popup::BbragText, &Popup::UnlockItem) +
           payload(e, &LevelUpEvent::Level, &LevelUpEvent::Experience, &LevelUpEvent::Chips) +
           payload(e, &LeaderBoardInfoEvent::LeaderBoardInfo, &LeaderBoardInfoEvent::PlayerStanding) +
           payload(e, &PlayerInfoReceivedEvent::PlayerInformation) + payload(e, &MyProfileDetailsEvent::Achievements) +
           payload(e, &UserActionEvent::ActionList) + payload(e, &GoldUpdateEvent::Gold, &GoldUpdateEvent::Chips) +
           payload(e, &InviteBonusEvent::TotalChips, &InviteBonusEvent::BonusChips) +
           payload(e, &CreditsScreenEvent::CreditData) + payload(e, &GiftShopEvent::GiftShopList) +
           payload(e, &PendingGiftsLoadedEvent::PendingGifts) +
           payload(e, &UpdateGiftEvent::NewGiftInfo, &UpdateGiftEvent::GiftType);
}

QString lobbyPayload(const Event& e)
{
    using Users = AppUsersLoadedEvent;
    using Item = UpdateOnlineBuddyItem;
    using Join = JoinNewGameEvent;
    using Sent = InvitedSuccessEvent;
    using Outcome = UpdateAddBuddyButtonEvent;
    using Failure = BuddyInvitationError;
    // The first value of an AppUsersLoadedEvent is a buddy with brackets of its own, hence the
    // double bracket in "RandomAppUsersLoaded((ravi, ...), online, false)". JoinNewGameEvent also
    // carries the invitation object, which is not printed; tests fetch it from the event.
    return payload(e, &Users::rummyPlayerInfo, &Users::Status, &Users::IsNewBuddyAdded) +
           payload(e, &Item::FacebookID, &Item::RoomID, &Item::EnableItem, &Item::BetAmount,
                   &Item::MsgToShowInCurrentlyOnline) +
           payload(e, &Join::InviterName, &Join::GetInviteSeatNo, &Join::GetInviteType, &Join::GetRoomName,
                   &Join::GetBetAmount, &Join::SenderFBID) +
           payload(e, &Sent::InviteType, &Sent::InviteeNickName, &Sent::InvitationID, &Sent::InviteSeatNo,
                   &Sent::InviteeFBID) +
           payload(e, &Outcome::InviteeFBID, &Outcome::InviteType, &Outcome::ResponseType, &Outcome::IsAutoRefused,
                   &Outcome::InvitationID, &Outcome::Name, &Outcome::InviterFBID) +
           payload(e, &Failure::MsgToShow, &Failure::startEngIndex, &Failure::endEngIndex) +
           payload(e, &AddBuddyRequestEvent::FacebookID, &AddBuddyRequestEvent::Name) +
           payload(e, &RoomJoinEvent::JoinedRoom, &RoomJoinEvent::UserMySelf) +
           payload(e, &RoomStatusEvent::RoomID, &RoomStatusEvent::Capacity, &RoomStatusEvent::IsPasswordProtected) +
           payload(e, &PlayersInRoomEvent::RoomPlayers) + payload(e, &LoginSuccessfulEvent::LoggedInUser) +
           payload(e, &AdminMessageReceived::MessageReceived, &AdminMessageReceived::Title) +
           payload(e, &ConnectionLostEvent::Message);
}

} // namespace

QString textOf(const Event& event)
{
    // The type is written even when no payload matches. A failed connection, for example, reads
    // "SFSConnectionFailed", and its message must be checked on the event itself.
    return event.type() + tablePayload(event) + playerPayload(event) + lobbyPayload(event);
}

QString textOf(const RummyPlayerInfo& buddy)
{
    // A buddy at table A7 in a running game reads "(ravi, Ravi, true, GIFT, A7, 500, true)"; the
    // last value says whether they are busy.
    return Writer::record(buddy.FacebookID, buddy.OnlinePlayerName, buddy.IsMyBuddy, buddy.Type, buddy.RoomID,
                          buddy.BetAmount, buddy.IsBuddyBusy);
}

const QStringList& serverEventTypes()
{
    // Built once, on the first call. The pieces join into one string before the split, so each
    // piece but the last must end in a space, or two names would merge. A double space would add
    // an empty name. The spelling must equal the type strings, odd ones included.
    static const QStringList TYPES =
        QString("SFSConnected SFSConnectionFailed SFSConnectionLost LoginSuccessful PlayerInfoReceived "
                "PlayingForFirstTime DailyBonusPopup PendingGiftsLoaded RandomAppUsersLoaded GoldUpdated "
                "GoldToChipsConverted LevelUp LevelUpPopopEvents PlayerStats MyProfileDetailsEvent "
                "AchievementUnlocked GiftShopEvent UpdateGift CreditsDetailsEvent LeaderboardInfoReceived "
                "InviteBonusChips UserActionEvent NotEligibleForXP BuyChipsRequest InsufficientChipsEvent RoomJoin "
                "RoomJoinFailed RoomAddedEvent RoomStatusEvent RoomFullPopup playersInRoom FailedToTakeSeatEvent "
                "GameStartCountDown GetSetGoEvent GameStarted SpectatorGameStarted OpponentInfo NewPlayerJoined "
                "TableBet TurnComplete CardPicked OpponentPickedCard DeckCompleted DeckShuffled Show PlayerYetToShow "
                "ShowScoreCard PlayerDropped PlayerLost PlayerDisconnected PlayerLeftGame WinByDefault "
                "KickOutFromGame QuitXPEvent ChatMsgReceived demostart demooppenentjoined sortbysequence sortbyset "
                "botturn demopickacarded demopickacard demodiscardcard demodeclaregame UpdateOnlineBuddyItem "
                "AddBuddyRequestEvent UpdateAddBuddyButtonEvent JoinNewGameEvent InviteSuccess BuddyInvitationError "
                "AdminMessageReceived Error")
            .split(' ');
    // The list lives until the program ends, so callers may keep the reference.
    return TYPES;
}

} // namespace kardelo
