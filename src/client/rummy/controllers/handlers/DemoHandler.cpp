/*
 * Steers a demo game by turning server events into prompts on the game screen and, for some of
 * them, restricting which card can move. The constructor wires everything: plain prompts go
 * straight to a screen method, while others first run a small function on the hand. Sort prompts
 * are counted in a counter held by `SFSEventsHandler`, and that count decides both when sorting
 * locks the hand and whether a show is guided.
 */
#include "client/rummy/controllers/handlers/DemoHandler.h"

#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/RummyEvent.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"

namespace kardelo {

namespace {

/// The hand is free during so many sort prompts.
constexpr int FREE_SORTS = 2;

void demoCardMovementDisable(GameScreen& table, const QString& movableCard)
{
    table.rummyGameView()->controller()->meldAreaController()->enableCardMovement(false, movableCard);
}

void lockHand(GameScreen& table)
{
    demoCardMovementDisable(table, RummyGameController::DEMO_FIRST_DISCARD);
}

// Starting from 0, the first two prompts raise the counter to 2 and leave the hand free; a third
// finds 2 and locks it, and the counter stays at 2.
void countSort(GameScreen& table)
{
    int& sorts = SFSEventsHandler::getInstance()->seqCounter;
    if (sorts < FREE_SORTS)
        ++sorts;
    else
        lockHand(table);
}

/// Only a demo game has sort prompts, so the shows of other games pass unnoticed.
void guideShow(GameScreen& table, const Event&)
{
    if (SFSEventsHandler::getInstance()->seqCounter < FREE_SORTS)
        return;
    demoCardMovementDisable(table, RummyGameController::DEMO_LAST_DISCARD);
    table.showdiscardAtDeclare();
}

} // namespace

DemoHandler::DemoHandler()
{
    forward(RummyEvent::DEMO_START, &GameScreen::showBotWelcomeMsg);
    listen(RummyEvent::DEMO_OPPENENT_JOINED, this, [] {
        // Cleared outside the screen check, so the flag drops even when there is no screen to show
        // the message.
        GameData::get().isPlayDemo = false;
        if (const auto table = screen())
            table->showDemoMsg(localised("OPPONENT_JOINED"));
    });
    prompt(RummyEvent::SORT_BY_SEQUENCE, countSort, &GameScreen::showSortSeq);
    prompt(RummyEvent::SORT_BY_SET, countSort, &GameScreen::showSortSet);
    prompt(RummyEvent::BOT_TURN, lockHand, &GameScreen::showBotTurnMeg);
    forward(RummyEvent::DEMO_PICK_CLOSE_CARD, &GameScreen::showCloseDeckArrow);
    forward(RummyEvent::DEMO_PICK_OPEN_CARD, &GameScreen::showOpenDeckArrow);
    prompt(RummyEvent::DEMO_DISCARD_CARD, lockHand, &GameScreen::showDiscardArrow);
    prompt(RummyEvent::DEMO_DECLARE_GAME, lockHand, &GameScreen::showDecArrow);
    forward<Event>(RummyEvent::SHOW, guideShow);
}

void DemoHandler::prompt(const QString& type, void (*prepare)(GameScreen&), void (GameScreen::*show)())
{
    // Going through `forward` means that without a screen the preparation is skipped too, so a
    // sort prompt is then not counted.
    forward<Event>(type, [prepare, show](GameScreen& table, const Event&) {
        prepare(table);
        (table.*show)();
    });
}

} // namespace kardelo
