/*
 * Shows one place at the table: its occupant, pictures, turn dial and menus. setData() has to run
 * first, since it provides the name label and the dial that other methods use unchecked.
 * takeSeat() fills the seat and updateSeat() or enableSeat() frees it, each switching the face
 * through showFace(), which also wipes the name and hides the dial. Taps on an opponent's picture
 * lead to the profile or the context menu, and a dial running low is reported to listeners as a
 * GameEvent.
 */
#include "client/rummy/ui/screens/game/PlayerSeat.h"

#include "client/Global.h"
#include "client/common/ui/ViewPort.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/UIUtils.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/TableData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/invitations/InGameBuddyInvitePopup.h"
#include "client/rummy/ui/screens/game/PlayerSeatContextMenu.h"
#include "client/rummy/ui/screens/game/TurnDial.h"
#include "client/rummy/ui/screens/game/ingamebuddyinvite/InGameBuddyInviteList.h"
#include "client/utils/ImageLoader.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

// Serves both as the button's name in the design and as the argument with which the gift shop is
// opened.
constexpr auto SEND_GIFT_BUTTON = "sendGift_ingame";
constexpr QPointF MENU_POSITION{-5, 80};
constexpr double LIST_MARGIN = 10;
constexpr auto WAITING_FOR_BOT = " Waiting for %n% to accept your buddy invite.";
constexpr double DROPPED_BRIGHTNESS = 0.4;

/// The server writes "null" into the address of a picture that does not exist.
void replacePicture(Ref<ImageLoader>& picture, const Ref<Sprite>& holder, const QString& address)
{
    // The old picture goes even if no new one follows, so afterwards the reference is null exactly
    // when nothing is shown.
    Utilities::removeChild(std::exchange(picture, nullptr));
    if (address.isEmpty() || address.contains("null"))
        return;
    const QSizeF size = holder->bounds().size();
    picture = holder->addChild(make<ImageLoader>(size.width(), size.height(), address));
}

} // namespace

// The label and the dial are assigned before showFace() runs, because it writes to both.
void PlayerSeat::setData(const Ref<SeatData>& data)
{
    _data = data;
    playerName = _display->child<TextField>("player_name_label");
    _dial = make<TurnDial>(_display->child<MovieClip>("timer"), Callback<>{this, &PlayerSeat::onTimeRunningOut});
    setIsPlayerDroped(false);
    showFace(EMPTY);
}

// Replaces the layout data alone; the occupant, face and dial stay as they are.
void PlayerSeat::updatePos(const Ref<TableData>& layout, int index)
{
    guarded("PlayerSeat.updatePos()", [&] { _data = layout->seats().at(index); });
}

void PlayerSeat::cleanUp()
{
    stopTimer();
    closeContextMenu();
    closeInviteList();
}

void PlayerSeat::takeSeat(const Ref<Player>& player)
{
    // An invitation was for whoever sat here before.
    if (player->FacebookID() != fbID)
        isAddbuddyInvited = false;

    _player = player;
    fbID = player->FacebookID();
    isBot = player->IsBot();
    isOccupied = true;
    if (player->InGameSeatNumber() == seatNo)
        closeInviteList();

    // Comes before the name is set, as showFace() clears the label.
    showFace(OCCUPIED);
    setIsPlayerDroped(false);
    playerName->setText(player->FacebookName());

    const auto pictureHolder = _display->child<Sprite>("imgHolder");
    replacePicture(_profilePicture, pictureHolder, player->ProfilePic());
    replacePicture(_giftPicture, _display->child<Sprite>("gifts"), player->GiftPath());
    _display->child(SEND_GIFT_BUTTON)->addEventListener(PointerEvent::TAP, this, &PlayerSeat::onSendGift);

    // The player's own picture gets no tap handler, so there is no menu for inviting oneself. For
    // a bot the buddy list isn't asked, and _isBuddy is false.
    if (fbID != Global::player()->FacebookID()) {
        pictureHolder->addEventListener(PointerEvent::TAP, this, &PlayerSeat::onPictureTap);
        pictureHolder->setButtonMode(true);
        _isBuddy = !isBot && SmartFoxClient::getInstance()->getUserIsMyBuddy(fbID);
    }
}

// Goes further than updateSeat(), which leaves the profile picture in place.
void PlayerSeat::enableSeat()
{
    Utilities::removeChild(std::exchange(_profilePicture, nullptr));
    updateSeat();
}

// fbID keeps the last occupant's value, so if the same person sits down again, takeSeat() leaves
// the note of an earlier buddy invitation standing.
void PlayerSeat::updateSeat()
{
    showFace(EMPTY);
    Utilities::removeChild(std::exchange(_giftPicture, nullptr));
    isOccupied = false;
    // Neither of these makes sense on a free seat.
    setIsPlayerDroped(false);
    closeContextMenu();
}

// Reads the label, not the player, so it is empty once showFace() has run. Whoever needs the name
// of a leaving player must fetch it before the seat is freed.
QString PlayerSeat::shownName() const
{
    return playerName->text();
}

void PlayerSeat::setIsPlayerDroped(bool isDropped)
{
    _isDropped = isDropped;
    _display->setColorTransform(ColorTransform::brightness(isDropped ? DROPPED_BRIGHTNESS : 0));
}

// For the player's own seat: the address is also recorded in the player's data, then the picture
// changes as it does for an opponent.
void PlayerSeat::giftUpdate(const QString& address, const QString& imageName)
{
    Global::player()->updateSpecificInfo(Player::GIFT_PATH, address);
    giftUpdateForOppnent(address, imageName);
}

void PlayerSeat::giftUpdateForOppnent(const QString& address, const QString& imageName)
{
    // An address that replacePicture() refuses leaves no picture to name, hence the test after it.
    replacePicture(_giftPicture, _display->child<Sprite>("gifts"), address);
    if (_giftPicture)
        _giftPicture->setName(imageName);
}

void PlayerSeat::startTimer()
{
    _dial->start();
}

void PlayerSeat::startTimerForOpponent(int secondsLeft)
{
    _dial->startWith(secondsLeft);
}

void PlayerSeat::stopTimer()
{
    _dial->stop();
}

void PlayerSeat::removeTimerListener()
{
    _dial->freeze();
}

bool PlayerSeat::isTimeRunning() const
{
    return _dial->isRunning();
}

void PlayerSeat::closeContextMenu()
{
    if (const auto menu = std::exchange(_contextMenu, nullptr)) {
        menu->removeEventListeners(this);
        if (const auto standIn = menu->parent()) {
            standIn->removeEventListeners(this);
            standIn->removeFromParent();
        }
    }
}

// The face is switched before the button is looked up, as the button belongs to that face;
// updateInviteID() allows for its absence on others.
void PlayerSeat::enableInviteButton()
{
    showFace(INVITE);
    _display->child("inviteBtn")->addEventListener(PointerEvent::TAP, this, &PlayerSeat::openInviteList);
}

void PlayerSeat::disableInviteButton()
{
    closeInviteList();
    showFace(EMPTY);
}

// An open invitation locks the button and a reset frees it: 7 with reset false stores 7 and
// disables, while 7 with reset true stores -1 and enables.
void PlayerSeat::updateInviteID(int invitationId, bool reset)
{
    invitationID = reset ? -1 : invitationId;
    if (const auto button = _display->findChild("inviteBtn"))
        UIUtils::enableDisplay(button, reset, -100, -45, -180, -100);
}

void PlayerSeat::showFace(Face face)
{
    clip()->gotoAndStop(face);
    playerName->setText({});
    _dial->hide();
    if (face == EMPTY) {
        for (const auto* label : {"sit_here_label", "shadow.sit_here_shadow_label"})
            LocaleManager::getInstance()->setFieldText(_display->child<TextField>(label), "sit_here_label");
    }
}

// GameScreen::onTimeRunningOut() compares the first argument with TIME_RUNNING, so it must stay in
// that place.
void PlayerSeat::onTimeRunningOut()
{
    dispatchEvent(GameEvent(GameEvent::HANDLE_CALLOUT_TIMER, false, true, {TIME_RUNNING}));
}

// The receiver is recorded in GameData before the shop opens, since the opening call itself
// carries nothing about the seat.
void PlayerSeat::onSendGift()
{
    GameData& game = GameData::get();
    game.isSendingGiftToBot = isBot;
    game.giftReceiverName = shownName();
    game.receiverGiftFBID = fbID;
    RummyController::getInstance()->openWithGiftShop(SEND_GIFT_BUTTON);
}

// A buddy's profile opens directly, as the menu's offer to invite would be pointless. For others a
// second tap closes the menu again.
void PlayerSeat::onPictureTap()
{
    if (_isBuddy) {
        requestProfile();
    } else if (_contextMenu) {
        closeContextMenu();
    } else {
        openContextMenu();
    }
}

void PlayerSeat::openContextMenu()
{
    _contextMenu = make<PlayerSeatContextMenu>(_data->id(), isAddbuddyInvited);
    _contextMenu->setPosition(MENU_POSITION);
    _contextMenu->addEventListener(PlayerSeatContextMenu::PROFILE_VIEW_CLICK, this, &PlayerSeat::requestProfile);
    _contextMenu->addEventListener(PlayerSeatContextMenu::ADD_BUDDY_CLICK, this, &PlayerSeat::inviteAsBuddy);

    // The stand-in takes the seat's place in the layer, so the menu stands where it would as the seat's own child.
    const auto standIn = make<Sprite>();
    standIn->addChild(_contextMenu);
    // Repositioning on each frame keeps the menu with its seat if the seat moves. The direct call
    // below places it at once instead of leaving it at the layer's origin until the next frame.
    standIn->addEventListener(ENTER_FRAME, this, &PlayerSeat::placeContextMenu);
    (_menuLayer ? Ref<Sprite>(_menuLayer) : Ref<Sprite>(this))->addChild(standIn);
    placeContextMenu();
}

void PlayerSeat::placeContextMenu()
{
    // Seats are scaled for the screen, but never turned.
    const auto layer = _contextMenu->parent()->parent();
    const QPointF origin = layer->globalToLocal(localToGlobal({0, 0}));
    const QPointF unit = layer->globalToLocal(localToGlobal({1, 1})) - origin;
    const auto standIn = _contextMenu->parent();
    standIn->setPosition(origin);
    standIn->setScaleX(unit.x());
    standIn->setScaleY(unit.y());
}

void PlayerSeat::requestProfile()
{
    Communicator::getInstance()->sendRequest(GetPlayerInfoRequest(fbID));
    closeContextMenu();
}

// A bot gets no request over the network, just a local popup saying that its answer is awaited.
// The flag is set in both cases and handed to the next menu that opens.
void PlayerSeat::inviteAsBuddy()
{
    if (isBot) {
        MainSoundManager::getInstance()->playSound(MainSoundManager::BUDDY_INVITE_POPUP, 1);
        InGameBuddyInvitePopup::notify(fbID, shownName(), QString(WAITING_FOR_BOT).replace("%n%", shownName()));
    } else {
        SmartFoxClient::getInstance()->sendAddBuddyRequestInvitation(fbID, shownName());
        KontagentManager::playerEvent("PlayerSeat_AddBuddyEvent", fbID);
    }
    isAddbuddyInvited = true;
    closeContextMenu();
}

void PlayerSeat::openInviteList()
{
    const auto platform = PlatformDetails::getInstance();
    const auto list = make<InGameBuddyInviteList>(seatNo);
    list->scaleBy(platform->minimumScale());
    // The list's own height would include the rows that are scrolled out of sight.
    const QSizeF size = list->display()->globalBounds().size();
    const QPointF origin = localToGlobal({0, 0});
    const QRectF bounds = globalBounds();

    // Centres the list on a quarter of the seat's width, then keeps it on the screen. With the
    // seat at x 900, 200 wide, and a list 300 wide, left is 900 + 50 - 150 = 800; on a screen 1024
    // wide it would end at 1100, so it moves to 1024 - 300 - 10 = 714.
    double left = std::trunc(origin.x() + bounds.width() / 4 - size.width() / 2);
    if (left + size.width() > platform->screenWidth())
        left = platform->screenWidth() - size.width() - LIST_MARGIN;
    const double top = std::trunc(origin.y() + bounds.height() + LIST_MARGIN);
    // A list that would reach below the screen is raised: for a top of 660, a screen height of 768
    // and a list height of 400, it lands at 358.
    list->setPosition(std::max(left, 0.0), std::min(top, platform->screenHeight() - size.height() - LIST_MARGIN));
    Global::viewPort()->gameContainer()->addChild(list);
}

// The call names no seat, so it isn't limited to a list that this seat opened.
void PlayerSeat::closeInviteList()
{
    InGameBuddyInviteList::closeInstance();
}

} // namespace kardelo
