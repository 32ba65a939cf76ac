#pragma once

#include "client/rummy/ui/screens/game/AbstractGameTable.h"

namespace kardelo {

class Button;
class ClosedDeck;
class OpenDeck;
class PlayerSeat;
class TextField;

/// The parts of the designed table, fitted to the screen, with the seats and the decks built around theirs.
class GameTableMobile : public AbstractGameTable {
public:
    static constexpr int SEAT_COUNT = 5;

    explicit GameTableMobile(const Ref<Sprite>& display);

    Ref<Sprite> bg;
    /// The slots for the hand and for the joker.
    Ref<Sprite> meldArea, joker;
    /// Holds the decks, the joker's slot and the information texts.
    Ref<Sprite> deck;
    Ref<OpenDeck> openDeck;
    Ref<ClosedDeck> closedDeck;
    Ref<Sprite> tableInfoMc;
    Ref<TextField> gameType_txts, betAmount_txts, tableName_txts;
    Ref<Button> btnSeqSort, btnSetSort, btnDropButton, btnDeclareButton, btnChat, btnGameLog;
    Ref<MovieClip> seqArrow, setArrow, closeDeckArrow, openDeckArrow, decArrow, discardArrow;
    std::vector<Ref<PlayerSeat>> seats;

protected:
    /// Sizes and places the submit button.
    void init();

    Ref<Button> _btnSubmit;

private:
    void stretchBackground();
    void showRoomDetails();
};

} // namespace kardelo
