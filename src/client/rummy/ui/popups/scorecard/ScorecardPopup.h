#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"
#include "runtime/core/Timer.h"

namespace kardelo {

struct ScoreRow;

/// Ends a round with every player's cards and points, and counts down to the next round or to the lobby.
///
/// Making one closes the one before. When the count-down ends it dispatches `GameEvent::CLOSE_SCOREPOPUP`, with the
/// argument true if the game is over for the player. A card that is closed from outside dispatches nothing.
class ScorecardPopup : public RummyPopup {
public:
    ScorecardPopup();

    void resetScoreCardAnimation();
    /// The message is the game's outcome for the player; it is empty when another round follows.
    void init(int rowCount, const QString& message = {}, bool countsDown = true);
    /// Fills one row. The seat, the points and the winnings are those of `score`.
    void addPlayer(const QString& name, const QString& pictureUrl, const ScoreRow& score, int rowIndex, int mySeatNum);

    void stopCountDownAndExit();
    void close() override;

private:
    /// The two parts of a row: the player with the points, and the cards.
    struct Row {
        Ref<Sprite> player;
        Ref<Sprite> cards;
    };

    void buildRows(int rowCount);
    void showJoker();
    void setTexts();
    void showWinnings(const ScoreRow& score);
    void onSecond();
    void writeCountDown();

    std::vector<Row> _rows;
    QString _message;
    int _count = 0;
    Timer _countDown;
};

} // namespace kardelo
