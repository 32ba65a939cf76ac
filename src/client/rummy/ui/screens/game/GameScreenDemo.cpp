/*
 * Walks the player through the demo game by pairing an instruction box with the one arrow and the
 * buttons or decks that the step needs. Steps go through `showDemoStep`, which takes down the old
 * arrows before it shows the text, so a step has to switch on its own arrow after that call. The
 * flags set in `Global` outlive the screen's steps and are set back by `forgetTheTable`.
 */
#include "client/rummy/ui/screens/game/GameScreen.h"

#include "client/Global.h"
#include "client/rummy/advertisement/AdFactory.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/HUDGameplay.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/boxes/DemoBoxes.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"

namespace kardelo {

namespace {

/// The banner would cover the instructions.
void switchBannerOff()
{
    AdFactory::getAdManagerInstance()->toggleAdVisibility(false);
}

} // namespace

void GameScreen::showBotWelcomeMsg()
{
    // While a welcome box is held, a repeated call makes no second one, but the message is called
    // out and logged again.
    if (!_welcomeBotMeg) {
        _welcomeBotMeg = make<DelearWelcomeScreen>(localised("DEMO_WELCOME_MEG"));
        adopt(_welcomeBotMeg);
    }
    announce("WELCOME_MESSAGE");
}

void GameScreen::showDemoMsg(const QString& text)
{
    switchBannerOff();
    _demoMeg = make<DemoMegsBox>(text);
    adopt(_demoMeg);
}

void GameScreen::showSortSeq()
{
    showDemoStep("SORT_SEQ_MESSAGE");
    _table->setSortSeqBtnEnabled(true);
    _table->setSortSetBtnEnabled(false);
    _table->setSortSeqArrowEnabled(true);
    Global::get().isDemoSort = true;
}

void GameScreen::showSortSet()
{
    showDemoStep("SORT_SET_MESSAGE");
    _table->setSortSeqBtnEnabled(false);
    _table->setSortSetBtnEnabled(true);
    _table->setSortSetArrowEnabled(true);
    Global::get().isDemoSort = true;
}

void GameScreen::showBotTurnMeg()
{
    // Skips `showDemoStep`, so arrows that are already showing stay.
    showDemoMsg(localised("BOT_TURN_MESSAGE"));
}

void GameScreen::showCloseDeckArrow()
{
    showDemoStep("PICK_CLOSEDECK_MESSAGE");
    // One deck is locked as the other is unlocked, so the player can draw only from the deck that
    // the text names.
    _table->openDeck->setCardEnabled(false);
    _table->closedDeck->setCardEnabled(true);
    _table->setCloseDeckArrowEnabled(true);
    Global::get().isDemoOpenClicked = true;
}

void GameScreen::showOpenDeckArrow()
{
    // Undoes `showNosortSetBtn`, which may have locked sorting.
    _table->setSortBtnEnabled(true);
    showDemoStep("PICK_OPENDECK_MESSAGE");
    _table->closedDeck->setCardEnabled(false);
    _table->openDeck->setCardEnabled(true);
    _table->setOpenDeckArrowEnabled(true);
    Global::get().isDemoOpenClicked = true;
}

void GameScreen::showDiscardArrow()
{
    showDemoStep("DISCARD_MESSAGE");
    _table->setDiscardArrowEnabled(true);
    Global::get().isDemoSort = true;
}

void GameScreen::showDecArrow()
{
    showDemoStep("DECLARE_MESSAGE");
    _table->setDecArrowEnabled(true);
}

void GameScreen::showdiscardAtDeclare()
{
    showDemoStep("DISCARD_AT_DECLARE_MESSAGE");
}

void GameScreen::showNoArrow()
{
    switchBannerOff();
    _table->hideArrows();
}

void GameScreen::showNosortSetBtn()
{
    _table->setSortBtnEnabled(false);
}

void GameScreen::showDemoStep(const QString& key)
{
    showNoArrow();
    showDemoMsg(localised(key));
}

} // namespace kardelo
