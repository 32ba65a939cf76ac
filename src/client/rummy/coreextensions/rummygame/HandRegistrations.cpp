/*
 * Fills the `ControllerFactory` with pairs of a model's name and a controller class. The names are
 * plain strings that the compiler cannot check, so a change to a name elsewhere has to be repeated
 * here.
 */
#include "client/rummy/coreextensions/rummygame/HandRegistrations.h"

#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/DeckController.h"
#include "client/rummy/coreextensions/rummygame/controller/KardeloCardController.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneFloatingGroupController.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneLogicalGroupController.h"

namespace kardelo {

void registerHandControllers()
{
    // Three kinds of hand model share one controller class, so a change to that class reaches all
    // of them.
    ControllerFactory::addHash<SmartPhoneHandCardsController>("MeldAreaModel");
    ControllerFactory::addHash<SmartPhoneHandCardsController>("RummyHandCardsModel");
    ControllerFactory::addHash<SmartPhoneHandCardsController>("HandCardsModel");
    ControllerFactory::addHash<SmartPhoneLogicalGroupController>("RummyLogicalGroupModel");
    ControllerFactory::addHash<KardeloCardController>("KardeloCardModel");
    ControllerFactory::addHash<ClosedDeckController>("ClosedDeckModel");
    ControllerFactory::addHash<OpenDeckController>("OpenDeckModel");
    ControllerFactory::addHash<DeckController>("DeckModel");
    ControllerFactory::updateHash<SmartPhoneFloatingGroupController>("FloatingGroupModel");
    // The score card has model names of its own, which lets its groups be shown by controllers
    // other than the `SmartPhone` ones used for the hand.
    ControllerFactory::addHash<MeldAreaController>("ScoreCardMeldAreaModel");
    ControllerFactory::addHash<RummyLogicalGroupController>("ScoreCardLogicalGroupModel");
}

} // namespace kardelo
