/*
 * Assembles the table, the HUD, the game log, the chat and the view of the play into one screen,
 * and takes them apart again. The log and the chat are pages on either side of the table, and the
 * whole screen slides to show them. Messages take two routes: call-outs go to the HUD and hide the
 * banner for a while, and log lines go to the game log. The constructor builds in a fixed order,
 * because the seats need their layout and the play view takes parts of the table.
 */
#include "client/rummy/ui/screens/game/GameScreen.h"

#include "client/BuildType.h"
#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/rummy/advertisement/AdFactory.h"
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/TableData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "client/rummy/ui/screens/game/HUDGameplay.h"
#include "client/rummy/ui/screens/game/PlayerChat.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/boxes/CountDownScreen.h"
#include "client/rummy/ui/screens/game/boxes/DemoBoxes.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"
#include "client/rummy/ui/screens/game/rummygame/Joker.h"
#include "client/rummy/ui/screens/game/rummygame/MeldArea.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"
#include "client/rummy/ui/screens/lobby/roomdetails/RoomDetailsPopup.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomListPopup.h"
#include "runtime/display/Button.h"
#include "runtime/display/PropertyTween.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr Milliseconds SLIDE_TIME = 1000;
constexpr Milliseconds BANNER_PAUSE = 7000;
constexpr std::array QUIT_XP_FIELDS{"getXP_txt", "lossXP_txt", "penalty_txt"};

/// The number came as a float, so more digits than a float has would only show its rounding.
QString shortestText(double number)
{
    // A float has 6 reliable digits: 0.1 sent as a float arrives as 0.10000000149 and is shown as
    // 0.1.
    return QString::number(number, 'g', std::numeric_limits<float>::digits10);
}

} // namespace

// The capacity is held between 0 and the number of seats the table has, whatever the room says.
GameScreen::GameScreen(int capacity)
    : _capacity(std::clamp(capacity, 0, Table::SEAT_COUNT)), _seats(_table->seats), _back2Lobby(_hud->btnQuit)
{
    RoomListPopup::closePopup();
    RoomDetailsPopup::closePopup();
    if (Global::get().buildType == BuildType::IOS)
        _back2Lobby->setY(_back2Lobby->y() - IOS_OFFSET);
    _back2Lobby->addEventListener(PointerEvent::TAP, this, &GameScreen::askToLeave);
    AdFactory::getAdManagerInstance()->showAdTopCenter();

    for (const auto* name : QUIT_XP_FIELDS)
        arrangeItem(_display->child(name));
    buildPages();

    // The table gets the layout first, then the seats their records from the same one.
    const auto layout = make<TableData>(LAYOUT_ID);
    _table->setData(layout);
    setSeats(layout->seats());
    buildPlayView();

    AdFactory::getAdManagerInstance()->showAdBottomCenter();
}

void GameScreen::cleanUp()
{
    // The table is set to null at the end, so a second call finds nothing to do.
    if (!_table)
        return;

    closePopups();
    dropWaitingBoxes();
    dropBox(_validShowMsg);
    dropBox(_demoMeg);
    // Ends a slide between the pages that is still under way.
    PropertyTween::stopAllOf(this);
    // A running timer means that the banner is still hidden. It is brought back now, since the
    // timer must not fire for a screen that is gone.
    if (_calltime.running())
        restoreBanner();

    for (const auto& seat : _seats) {
        seat->removeEventListeners(this);
        seat->cleanUp();
    }
    // These are the buttons that the constructor and buildPages() gave listeners.
    for (const auto& button :
         {_back2Lobby, _table->btnChat, _table->btnGameLog, _playerChat->btnQuit, _gameChatBox->btnQuit})
        button->removeEventListeners(this);

    // The play view goes before the table, whose decks, joker and meld area it was given.
    _rummyGameView->cleanUp();
    _rummyGameView = nullptr;
    _table->cleanUp();
    _table = nullptr;
}

void GameScreen::showCallOut(const QString& text, int start, int end)
{
    // The call-out makes room for itself by hiding the banner; replaceStalePrompt() writes to the
    // same place without touching it.
    HideAd();
    _hud->AddChatMessage(text, start, end);
}

void GameScreen::replaceStalePrompt(const QString& key)
{
    _hud->AddChatMessage(localised(key));
}

void GameScreen::displayChatMessage(const QString& text)
{
    for (const auto& seat : seatsInUse()) {
        // The colon is part of the match, so a player "Ann" does not claim a line that begins with
        // "Anna:". It is also part of the highlighted span, 0 to 4 for "Ann:". A line from nobody
        // at the table is dropped.
        const QString sender = seat->shownName() + ':';
        if (seat->isOccupied && text.startsWith(sender)) {
            _playerChat->writeChat(text, 0, int(sender.length()));
            return;
        }
    }
}

void GameScreen::quitXPHandler(int quitXP, int loseXP, double penalty)
{
    _display->child<TextField>("getXP_txt")->setText(QString("Quit XP: %1").arg(quitXP));
    _display->child<TextField>("lossXP_txt")->setText(QString("Lose XP: %1").arg(loseXP));
    _display->child<TextField>("penalty_txt")->setText("Penalty: " + shortestText(penalty));
}

void GameScreen::stopAllDials()
{
    // The numbers index _seats directly, so each must be a valid position there.
    for (const int seat : _allPlayerSeatNo)
        _seats[seat]->stopTimer();
}

void GameScreen::buildPages()
{
    _gameChatBox = make<GameLog>(_display->child<Sprite>("gameLog"));
    _playerChat = make<PlayerChat>(_display->child<Sprite>("chatBox"));

    const auto platform = PlatformDetails::getInstance();
    // The pages are moved by the same scale that slideTo() uses for its distance, so that a slide
    // ends exactly on a page.
    for (const Ref<Sprite>& page : {Ref<Sprite>(_gameChatBox), Ref<Sprite>(_playerChat)})
        page->setPosition(page->x() * platform->widthScale(), page->y() * platform->heightScale());

    _table->btnGameLog->addEventListener(PointerEvent::TAP, this, [this] { slideTo(Page::Log); });
    _table->btnChat->addEventListener(PointerEvent::TAP, this, [this] { slideTo(Page::Chat); });
    _gameChatBox->btnQuit->addEventListener(PointerEvent::TAP, this, &GameScreen::showTable);
    _playerChat->btnQuit->addEventListener(PointerEvent::TAP, this, &GameScreen::showTable);
}

void GameScreen::buildPlayView()
{
    _rummyGameView = addChild(make<RummyGameView>(this));
    // A watcher has the open pile in the view's layer, and the seats' menus must still stand above it.
    const auto seatMenus = addChild(make<Sprite>());
    seatMenus->setName("seatMenus");
    for (const auto& seat : _seats)
        seat->setMenuLayer(seatMenus);
    // The joker and the meld area are placed inside the table but handed to the play view, which
    // works with them from then on.
    const auto joker = _table->joker->addChild(make<Joker>(0));
    const auto meldArea = _table->meldArea->addChild(make<MeldArea>());
    _rummyGameView->init(joker, meldArea, _table->openDeck, _table->closedDeck);
}

void GameScreen::slideTo(Page page)
{
    PopupController::getInstance()->closeAllPopups();
    const double pageWidth = PlatformDetails::DESIGN_WIDTH * PlatformDetails::getInstance()->widthScale();
    // The screen moves against the page: the log lies to the left, so everything goes right by one
    // page width, and the chat lies to the right.
    PropertyTween::start(this, SLIDE_TIME, {.x = page == Page::Log ? pageWidth : -pageWidth});
}

void GameScreen::showTable()
{
    // A slide that is still under way would take the table away again.
    PropertyTween::stopAllOf(this);
    setX(0);
}

void GameScreen::HideAd()
{
    const auto banner = AdFactory::getAdManagerInstance();
    banner->toggleAdVisibility(false);
    // The first call-out moves the banner from the bottom to the top for good; exchange() keeps
    // later ones from repeating it.
    if (std::exchange(_isShowingInBottomCenter, false))
        banner->showAdTopCenter();
    // A call-out during the pause does not extend it. With call-outs at 0 and 5 seconds, the
    // banner is back at 7.
    if (!_calltime.running())
        _calltime.startOnce(BANNER_PAUSE, {this, &GameScreen::restoreBanner});
}

void GameScreen::restoreBanner()
{
    // Needed when cleanUp() calls this ahead of time; from the timer itself the pause is over
    // anyway.
    _calltime.stop();
    AdFactory::getAdManagerInstance()->toggleAdVisibility(true);
}

void GameScreen::callOut(const QString& key)
{
    showCallOut(localised(key));
}

void GameScreen::log(const QString& text, const Card& card)
{
    _gameChatBox->AddChatMessage(text, card);
}

void GameScreen::announce(const QString& key)
{
    // The key goes to the HUD and to the log, each time as localised text.
    callOut(key);
    log(localised(key));
}

void GameScreen::callOutAbout(const QString& name, const QString& rest)
{
    // Nothing is put between the two parts, so `rest` has to bring its own space, unlike the key
    // in logAbout(). The span covers the name alone.
    showCallOut(name + rest, 0, int(name.length()));
}

void GameScreen::logAbout(const QString& name, const QString& key)
{
    _gameChatBox->AddChatMessage(name + ' ' + localised(key), nullptr, 0, int(name.length()));
}

void GameScreen::adopt(const Ref<MessageBox>& box)
{
    box->show();
    addChild(box);
}

void GameScreen::dropWaitingBoxes()
{
    // For the boxes that belong to the wait before play. cleanUp() drops the other two by itself.
    dropBox(_countDown);
    dropBox(_welcomeBotMeg);
}

Ref<RummyGameController> GameScreen::controller() const
{
    // Must not be called after cleanUp(), which sets the view to null.
    return _rummyGameView->controller();
}

bool GameScreen::isMe(const QString& playerId)
{
    // Players are told apart by their Facebook ID, so `playerId` has to be one, not a seat number
    // or a name.
    return playerId == Global::player()->FacebookID();
}

} // namespace kardelo
