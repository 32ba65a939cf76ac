#pragma once

#include "client/rummy/data/TableRecords.h"
#include "client/rummy/events/RummyEvent.h"

namespace kardelo {

class KardeloCardModel;
class Player;

/// The players who were already seated when the player came in.
class OpponentInfoEvent : public Notification<OpponentInfoEvent> {
public:
    explicit OpponentInfoEvent(std::vector<Ref<Player>> opponentsInfo)
        : Cloneable(OPPONENT_INFO), _opponentsInfo(std::move(opponentsInfo))
    {
    }

    const std::vector<Ref<Player>>& OpponentsInfo() const { return _opponentsInfo; }

private:
    std::vector<Ref<Player>> _opponentsInfo;
};

/// Somebody has taken a seat.
class NewPlayerJoinedEvent : public Notification<NewPlayerJoinedEvent> {
public:
    explicit NewPlayerJoinedEvent(Ref<Player> playerInformation)
        : Cloneable(NEW_PLAYER_JOINED), _playerInformation(std::move(playerInformation))
    {
    }

    const Ref<Player>& PlayerInformation() const { return _playerInformation; }

private:
    Ref<Player> _playerInformation;
};

/// The next game starts in so many seconds.
class StartCountDownEvent : public Notification<StartCountDownEvent> {
public:
    explicit StartCountDownEvent(int startingValue) : Cloneable(GAME_START_COUNTDOWN), _startingValue(startingValue) {}

    int StartingValue() const { return _startingValue; }

private:
    int _startingValue;
};

/// The game is about to begin.
class GetSetGo : public Notification<GetSetGo> {
public:
    GetSetGo() : Cloneable(GET_SET_GO_EVENT) {}
};

/// The deal, for a player who takes part in the round.
class GameStartedEvent : public Notification<GameStartedEvent> {
public:
    GameStartedEvent(int whosTurn, Ref<KardeloCardModel> firstCardInfo, Ref<KardeloCardModel> jokerInfo,
                     std::vector<Ref<KardeloCardModel>> myCards, qint64 betValue, int roundCount)
        : Cloneable(GAME_STARTED),
          _whosTurn(whosTurn),
          _firstCardInfo(std::move(firstCardInfo)),
          _jokerInfo(std::move(jokerInfo)),
          _myCards(std::move(myCards)),
          _betValue(betValue),
          _roundCount(roundCount)
    {
    }

    int WhosTurn() const { return _whosTurn; }
    /// The first card of the open pile.
    const Ref<KardeloCardModel>& FirstCardInfo() const { return _firstCardInfo; }
    const Ref<KardeloCardModel>& JokerInfo() const { return _jokerInfo; }
    const std::vector<Ref<KardeloCardModel>>& MyCards() const { return _myCards; }
    qint64 BetValue() const { return _betValue; }
    /// Counted from 0.
    int RoundCount() const { return _roundCount; }

private:
    int _whosTurn;
    Ref<KardeloCardModel> _firstCardInfo;
    Ref<KardeloCardModel> _jokerInfo;
    std::vector<Ref<KardeloCardModel>> _myCards;
    qint64 _betValue;
    int _roundCount;
};

/// The state of a running game, for a player who has come to watch.
class SpectatorGameStartedEvent : public Notification<SpectatorGameStartedEvent> {
public:
    SpectatorGameStartedEvent(Ref<KardeloCardModel> joker, Ref<KardeloCardModel> discard, int whoseTurn, int turnTime,
                              int gameRound)
        : Cloneable(SPECTATOR_GAME_STARTED),
          _joker(std::move(joker)),
          _discard(std::move(discard)),
          _whoseTurn(whoseTurn),
          _turnTime(turnTime),
          _gameRound(gameRound)
    {
    }

    const Ref<KardeloCardModel>& Joker() const { return _joker; }
    /// The top card of the open pile, if any.
    const Ref<KardeloCardModel>& Discard() const { return _discard; }
    /// -1 while a show is being evaluated.
    int WhoseTurn() const { return _whoseTurn; }
    int TurnTime() const { return _turnTime; }
    /// Counted from 1.
    int GameRound() const { return _gameRound; }

private:
    Ref<KardeloCardModel> _joker;
    Ref<KardeloCardModel> _discard;
    int _whoseTurn;
    int _turnTime;
    int _gameRound;
};

/// The pot of the table.
class TableBetEvent : public Notification<TableBetEvent> {
public:
    explicit TableBetEvent(qint64 tableBet) : Cloneable(TABLE_BET), _tableBet(tableBet) {}

    qint64 TableBet() const { return _tableBet; }

private:
    qint64 _tableBet;
};

/// The card that the player drew.
class CardPickedEvent : public Notification<CardPickedEvent> {
public:
    explicit CardPickedEvent(Ref<KardeloCardModel> cardInformation)
        : Cloneable(CARD_PICKED), _cardInformation(std::move(cardInformation))
    {
    }

    const Ref<KardeloCardModel>& CardInformation() const { return _cardInformation; }

private:
    Ref<KardeloCardModel> _cardInformation;
};

/// Another player has drawn.
class OpponentPickedCardEvent : public Notification<OpponentPickedCardEvent> {
public:
    OpponentPickedCardEvent(Ref<KardeloCardModel> cardInformation, int pickedFrom, QString whoPicked)
        : Cloneable(OPPONENT_PICKED_CARD),
          _cardInformation(std::move(cardInformation)),
          _pickedFrom(pickedFrom),
          _whoPicked(std::move(whoPicked))
    {
    }

    /// The new top of the open pile (rank and suit 0 when it is empty). None after a draw from the closed deck.
    const Ref<KardeloCardModel>& CardInformation() const { return _cardInformation; }
    /// 1 for the open pile, anything else for the closed deck.
    int PickedFrom() const { return _pickedFrom; }
    const QString& WhoPicked() const { return _whoPicked; }

private:
    Ref<KardeloCardModel> _cardInformation;
    int _pickedFrom;
    QString _whoPicked;
};

/// A turn has ended with a discard.
class TurnCompleteEvent : public Notification<TurnCompleteEvent> {
public:
    TurnCompleteEvent(bool wasTurnMissed, Ref<KardeloCardModel> discardInfo, int whoseTurn)
        : Cloneable(TURN_COMPLETE),
          _wasTurnMissed(wasTurnMissed),
          _discardInfo(std::move(discardInfo)),
          _whoseTurn(whoseTurn)
    {
    }

    bool WasTurnMissed() const { return _wasTurnMissed; }
    const Ref<KardeloCardModel>& DiscardInfo() const { return _discardInfo; }
    /// The seat to play next.
    int WhoseTurn() const { return _whoseTurn; }

private:
    bool _wasTurnMissed;
    Ref<KardeloCardModel> _discardInfo;
    int _whoseTurn;
};

/// One step of a show.
class ShowEvent : public Notification<ShowEvent> {
public:
    enum Step { INITIATED = 1, VALID_SHOW, TIME_OUT, SHOW_FAILED, SHOW_COMPLETE };

    ShowEvent(int seatNumber, Step showEventType)
        : Cloneable(SHOW), _seatNumber(seatNumber), _showEventType(showEventType)
    {
    }

    /// Always 0 with `TIME_OUT`.
    int SeatNumber() const { return _seatNumber; }
    Step ShowEventType() const { return _showEventType; }

private:
    int _seatNumber;
    Step _showEventType;
};

/// Some players have still to lay down their hands.
class PlayerYetToShowEvent : public Notification<PlayerYetToShowEvent> {
public:
    PlayerYetToShowEvent(std::vector<int> activePlayer, int timeRemain)
        : Cloneable(PLAYER_YET_TO_SHOW), _activePlayer(std::move(activePlayer)), _timeRemain(timeRemain)
    {
    }

    /// Their seats.
    const std::vector<int>& ActivePlayer() const { return _activePlayer; }
    /// In seconds.
    int TimeRemain() const { return _timeRemain; }

private:
    std::vector<int> _activePlayer;
    int _timeRemain;
};

/// The result of a round.
class ShowScoreCardEvent : public Notification<ShowScoreCardEvent> {
public:
    ShowScoreCardEvent(int winnerSeatIndex, std::vector<ScoreRow> scoreData, std::vector<int> kickedOutPlayer)
        : Cloneable(SHOW_SCORECARD),
          _winnerSeatIndex(winnerSeatIndex),
          _scoreData(std::move(scoreData)),
          _kickedOutPlayer(std::move(kickedOutPlayer))
    {
    }

    /// -1 unless the whole game is over.
    int WinnerSeatIndex() const { return _winnerSeatIndex; }
    /// The winner's row comes last.
    const std::vector<ScoreRow>& ScoreData() const { return _scoreData; }
    /// The seats of those who are out of the game.
    const std::vector<int>& KickedOutPlayer() const { return _kickedOutPlayer; }

private:
    int _winnerSeatIndex;
    std::vector<ScoreRow> _scoreData;
    std::vector<int> _kickedOutPlayer;
};

/// What quitting now would earn and cost.
class QuitXPEvent : public Notification<QuitXPEvent> {
public:
    QuitXPEvent(int quitXP, int loseXP, double penalty)
        : Cloneable(QUIT_XP_EVENT), _quitXP(quitXP), _loseXP(loseXP), _penalty(penalty)
    {
    }

    int QuitXP() const { return _quitXP; }
    int LoseXP() const { return _loseXP; }
    double Penalty() const { return _penalty; }

private:
    int _quitXP;
    int _loseXP;
    double _penalty;
};

/// A player has dropped out of the round.
class PlayerDroppedEvent : public Notification<PlayerDroppedEvent> {
public:
    explicit PlayerDroppedEvent(int seatNumber) : Cloneable(PLAYER_DROPPED), _seatNumber(seatNumber) {}

    int SeatNumber() const { return _seatNumber; }

private:
    int _seatNumber;
};

/// A player has lost the connection.
class PlayerDisconnectedEvent : public Notification<PlayerDisconnectedEvent> {
public:
    explicit PlayerDisconnectedEvent(int seatNumber) : Cloneable(PLAYER_DISCONNECTED), _seatNumber(seatNumber) {}

    int SeatNumber() const { return _seatNumber; }

private:
    int _seatNumber;
};

/// A player is out of the game.
class PlayerLostEvent : public Notification<PlayerLostEvent> {
public:
    PlayerLostEvent(QString facebookID, int leftPlayerSeatNo)
        : Cloneable(PLAYER_LOST), _facebookID(std::move(facebookID)), _leftPlayerSeatNo(leftPlayerSeatNo)
    {
    }

    const QString& FacebookID() const { return _facebookID; }
    int LeftPlayerSeatNo() const { return _leftPlayerSeatNo; }

private:
    QString _facebookID;
    int _leftPlayerSeatNo;
};

/// Somebody has quit the table.
class PlayerLeftEvent : public Notification<PlayerLeftEvent> {
public:
    PlayerLeftEvent(QString facebookID, int leftPlayerSeatNo)
        : Cloneable(PLAYER_LEFT_GAME), _facebookID(std::move(facebookID)), _leftPlayerSeatNo(leftPlayerSeatNo)
    {
    }

    const QString& FacebookID() const { return _facebookID; }
    /// -1 for a watcher.
    int LeftPlayerSeatNo() const { return _leftPlayerSeatNo; }

private:
    QString _facebookID;
    int _leftPlayerSeatNo;
};

/// A seat wins because the others have gone.
class WinByDefaultEvent : public Notification<WinByDefaultEvent> {
public:
    explicit WinByDefaultEvent(int seatNumber) : Cloneable(WIN_BY_DEFAULT), _seatNumber(seatNumber) {}

    int SeatNumber() const { return _seatNumber; }

private:
    int _seatNumber;
};

/// The player is removed from the game.
class KickOutFromGameEvent : public Notification<KickOutFromGameEvent> {
public:
    KickOutFromGameEvent() : Cloneable(KICK_OUT_FROM_GAME) {}
};

/// A line of the table's chat, led by its sender's name.
class ChatMsgEvent : public Notification<ChatMsgEvent> {
public:
    explicit ChatMsgEvent(QString message) : Cloneable(CHAT_MSG_RECEIVED), _message(std::move(message)) {}

    const QString& Message() const { return _message; }

private:
    QString _message;
};

} // namespace kardelo
