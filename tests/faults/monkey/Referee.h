#pragma once

#include "faults/monkey/SlowLink.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {

/// Holds what the client shows against what the server knows, and notes what the player has come to see.
class Referee : public Object {
public:
    Referee(TableJourney& journey, SlowLink& link, QString playerId);

    /// Throws when something is amiss.
    void inspect();
    /// Notes the open popups by their class names. Cheap enough for every moment.
    void notePopups();

    void note(const QString& event);
    /// The latest acts and messages, a line each.
    QString diary() const { return _diary.join('\n'); }

    /// What the server holds, whatever the client has heard so far. Never true in the demo, which has no clock.
    bool isPlayersTurn() const;

    /// How often each popup was seen and each response was heard.
    const QMap<QString, int>& sights() const { return _sights; }
    int handsCompared() const { return _handsCompared; }
    /// How long the server has not answered or told anything about the table.
    Milliseconds silence() const { return Clock::elapsed() - _lastNews; }

private:
    void hear(const QString& command, const TypedObject& parameters);
    void comparePlace() const;
    void compareSeats(const server::Company& company) const;
    void compareHand(const server::Round& round, int seat);
    static void compareTurn(const server::Round& round, int seat);

    TableJourney& _journey;
    const SlowLink& _link;
    QString _playerId;
    /// From the deal until the player is out of the round, by what the client has been told.
    bool _holdsCards = false;
    int _handsCompared = 0;
    Milliseconds _lastNews = 0;
    QStringList _diary;
    QMap<QString, int> _sights;
    std::vector<WeakRef<Popup>> _openPopups;
};

} // namespace kardelo
