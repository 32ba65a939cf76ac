/*
 * Collects the named parts of a designed table, fits them to the screen and builds the decks and
 * seats around them. The constructor works from the outside in: the deck comes first, because the
 * joker, both decks and the information texts are looked up inside it. Placing the submit button
 * is left to init(), which needs _btnSubmit to be set by then.
 */
#include "client/rummy/ui/screens/game/GameTableMobile.h"

#include "client/rummy/data/GameData.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/RoomKind.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

// Given in the design's units; init() multiplies it, so a scale of 0.5 puts the button at 425,
// 250.
constexpr QPointF SUBMIT_POSITION{850, 500};

// Moves a part without resizing it. With a width scale of 1.5 and a height scale of 2, a part at
// 100, 50 goes to 150, 100.
void placeInProportion(DisplayObject& part)
{
    const auto platform = PlatformDetails::getInstance();
    part.setPosition(part.x() * platform->widthScale(), part.y() * platform->heightScale());
}

} // namespace

GameTableMobile::GameTableMobile(const Ref<Sprite>& display) : AbstractGameTable(display)
{
    const auto fitted = [this]<class T>(Ref<T> part) {
        arrangeItem(part);
        return part;
    };
    const auto button = [&](const char* name) { return fitted(display->child<Button>(name)); };
    const auto placed = [&](const char* name) {
        auto part = display->child<MovieClip>(name);
        placeInProportion(*part);
        return part;
    };

    stretchBackground();
    meldArea = fitted(display->child<Sprite>("meldArea"));
    deck = placed("deck");
    joker = fitted(deck->child<Sprite>("joker"));
    btnSeqSort = button("btnSeqSort");
    btnSetSort = button("btnSetSort");
    btnDropButton = button("btnDrop");
    btnDeclareButton = button("btnDeclare");
    btnChat = button("btnChat");
    btnGameLog = button("btnGameLog");
    seqArrow = placed("seqArrow");
    setArrow = placed("setArrow");
    closeDeckArrow = placed("closeDeckArrow");
    openDeckArrow = placed("openDeckArrow");
    decArrow = placed("decArrow");
    discardArrow = placed("discardArrow");
    openDeck = fitted(make<OpenDeck>(deck->child<Sprite>("openDeck")));
    closedDeck = fitted(make<ClosedDeck>(deck->child<Sprite>("closedDeck")));
    tableInfoMc = fitted(deck->child<Sprite>("tableInfoMc"));
    // The texts begin where the closed deck ends: at x 120 with a width of 80, that is 200. The
    // deck must therefore have been built and fitted already.
    tableInfoMc->setX(closedDeck->x() + closedDeck->width());
    showRoomDetails();

    // The index is also the design's name for the seat, so seats[0] is "seat0" and seats[4] is
    // "seat4".
    for (int i = 0; i < SEAT_COUNT; ++i)
        seats.push_back(make<PlayerSeat>(display->child<Sprite>(QString("seat%1").arg(i))));

    // A dragged card has to pass over everything else.
    display->addChild(meldArea);
}

void GameTableMobile::init()
{
    const double scale = PlatformDetails::getInstance()->minimumScale();
    _btnSubmit->scaleBy(scale);
    _btnSubmit->setPosition(SUBMIT_POSITION * scale);
}

void GameTableMobile::stretchBackground()
{
    const auto platform = PlatformDetails::getInstance();
    bg = _display->child<Sprite>("bg");
    bg->setScaleX(platform->widthScale());
    bg->setScaleY(platform->minimumScale());
    bg->setY(bg->y() * platform->heightScale());
}

// Needs tableInfoMc and a current room, both of which it uses without a check.
void GameTableMobile::showRoomDetails()
{
    const auto field = [this](const char* name, const QString& text) {
        auto found = tableInfoMc->child<TextField>(name);
        found->setText(text);
        return found;
    };
    const room::Room& room = *GameData::get().room;
    gameType_txts = field("gameType_txt", room.variables.getText("GameTypeName"));
    betAmount_txts = field("betAmount_txt", QString::number(room.variables.getInt("Bet")));
    tableName_txts = field("tableName_txt", isQuickPlayRoom(room) ? QUICK_PLAY_NAME : room.name);
}

} // namespace kardelo
