/*
 * Sets up the handlers that listen to the server's events and sends a few of the player's
 * requests. initialize() has to come before any request, because it fetches the communicator that
 * all of them use. The handlers are held in _concerns, which keeps them alive as long as this
 * object.
 */
#include "client/rummy/controllers/SFSEventsHandler.h"

#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/handlers/BuddyHandler.h"
#include "client/rummy/controllers/handlers/DemoHandler.h"
#include "client/rummy/controllers/handlers/EconomyHandler.h"
#include "client/rummy/controllers/handlers/NoticeHandler.h"
#include "client/rummy/controllers/handlers/PlayerDataHandler.h"
#include "client/rummy/controllers/handlers/TableHandler.h"
#include "client/rummy/externals/sfs/requests/TableRequests.h"

namespace kardelo {

void SFSEventsHandler::initialize()
{
    // The exchange marks the handler as initialized while testing it, so a repeated call cannot
    // create a second set of listeners.
    if (std::exchange(_initialized, true))
        return;
    communicatorObj = Communicator::getInstance();

    // Where two of them hear the same event, they do so in this order.
    _concerns.push_back(make<NoticeHandler>());
    _concerns.push_back(make<BuddyHandler>());
    _concerns.push_back(make<PlayerDataHandler>());
    _concerns.push_back(make<EconomyHandler>());
    _concerns.push_back(make<DemoHandler>());
    _concerns.push_back(make<TableHandler>());
}

void SFSEventsHandler::pickCardRequest(int pile)
{
    // The sound follows at once, without waiting for the server to grant the card.
    communicatorObj->sendRequest(PickCardRequest(pile));
    MainSoundManager::getInstance()->playSound(MainSoundManager::CARD_PICK);
}

void SFSEventsHandler::demoSortSeqRequest(int criterion)
{
    communicatorObj->sendRequest(DemoSortSeqRequest(criterion));
}

void SFSEventsHandler::demoSortSetRequest(int criterion)
{
    communicatorObj->sendRequest(DemoSortSetRequest(criterion));
}

} // namespace kardelo
