#pragma once

#include "localserver/tables/Card.h"
#include "localserver/tables/GameRoom.h"

namespace kardelo::server {

/// The guided game against a bot. It follows a script, has no time-outs, and costs the player nothing.
class DemoTable : public GameRoom {
public:
    /// What the bot pays the player for finishing.
    static constexpr int PRIZE = 250;
    static constexpr int PLAYER_SEAT = 0;
    static constexpr int BOT_SEAT = 1;

    using GameRoom::GameRoom;

    void arrive(Session& session, int offeredSeat) override;
    void serve(const Request& request) override;
    void depart(Session& session) override;
    void close() override;

private:
    using Step = void (DemoTable::*)();
    using Move = void (DemoTable::*)(const TypedObject&);

    void tell(const QString& command, const TypedObject& parameters = {}) const;
    void after(Milliseconds pause, Step step);
    /// The moves that may come next, by command. Any other is ignored.
    void await(std::map<QString, Move> moves) { _awaited = std::move(moves); }

    void bringBot();
    void countDown();
    void deal();
    void onSortedBySequence(const TypedObject&);
    void onSortedBySet(const TypedObject&);
    void announceBotTurn();
    void playBotTurn();
    void onDraw(const TypedObject& values);
    void onDiscard(const TypedObject& values);
    void onSortedForShow(const TypedObject&);
    void onShow(const TypedObject&);
    void onDeclare(const TypedObject& values);
    void onDrop(const TypedObject&);
    void showScoreCard(const Groups& playerGroups);

    Cards _hand;
    /// False in the first turn, in which the player learns to take the open card.
    bool _isLastTurn = false;
    Card _cardToDraw;
    std::map<QString, Move> _awaited;
    Timer _timer;
};

} // namespace kardelo::server
