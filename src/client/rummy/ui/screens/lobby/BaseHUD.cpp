/*
 * Keeps the bar of the lobby in step with the player's data by polling. Taps on its controls are
 * passed on with the control's name, while a timer calls timerListener, which compares the player
 * with the values last shown and updates the texts, the experience bar and the gift counter. The
 * time of the last tick doubles as a sign that there has been one, so the first tick loads the
 * picture and does not animate the level. The tooltip for the king of the day works apart from
 * this, by a request and a later call.
 */
#include "client/rummy/ui/screens/lobby/BaseHUD.h"

#include "client/Global.h"
#include "client/common/controllers/TimerManager.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/screens/lobby/ExperienceBar.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

// Amounts with more digits than this are shown as a fixed text.
constexpr int MOST_DIGITS = 6;

} // namespace

BaseHUD::BaseHUD(const Ref<Sprite>& display)
    : Asset(display), _experienceBar(make<ExperienceBar>(display->child<MovieClip>("playerInfo.levelBar")))
{
    updateLocale();

    using Name = const QString&;
    onTap("buyChips_btn", [](Name control) { RummyController::getInstance()->openWithCurrencyDetails(control); });
    onTap("Freechip_btn", [](Name control) { RummyController::getInstance()->openWithFreshCurrencyDetails(control); });
    onTap("playerInfo", [](Name control) { RummyController::getInstance()->openWithProfile(control); });
    onTap("btnInbox", [](Name control) { RummyController::raiseHudEvent(control); });
    onTap("btnSettings", [](Name control) { RummyController::raiseHudEvent(control); });

    // Registered last, because a tick uses the fields and the experience bar that are set up
    // above.
    TimerManager::getInstance()->registerListener(this);
}

// The action is a plain function pointer, so the lambdas given to it cannot capture anything; the
// control's name reaches them as the argument. The listener keeps its own copy of that name, since
// it outlives this call.
void BaseHUD::onTap(const QString& control, void (*action)(const QString&))
{
    _display->child(control)->addEventListener(PointerEvent::TAP, this, [control, action] {
        playButtonSound();
        action(control);
    });
}

void BaseHUD::updateLocale()
{
    // The name of the button and the key of its caption differ here, so both are spelled out.
    LocaleManager::getInstance()->setButtonText(_display->child<Button>("Freechip_btn"), "free_chips_btn_label");
    LocaleManager::getInstance()->setButtonText(_display->child<Button>("buyChips_btn"), "buy_chips_btn_label");
}

void BaseHUD::timerListener(Milliseconds time)
{
    const Ref<Player> player = Global::player();
    // A null name means there is none yet, and the field keeps what it shows.
    if (!player->FacebookName().isNull())
        write("playerInfo.txtName", player->FacebookName());
    refreshLevel(*player);
    // The exchange stores the new amount and returns the former one, so setChips runs only on a
    // change.
    if (std::exchange(previousChips, player->Chips()) != player->Chips())
        setChips(player->Chips());
    previousGold = player->GoldBars();
    const auto& gifts = GameData::get().receivedGiftList;
    write("messageCount.txtMessageCount", QString::number(gifts.size()));
    _display->child<MovieClip>("messageCount")->gotoAndStop(gifts.empty() ? "empty" : "waiting");

    // A negative time means that no tick has finished yet, so the picture is requested once and
    // not on every tick.
    if (_lastUpdateTime < 0)
        showPicture(_display->child<Sprite>("playerInfo.profilePic.image"), GameData::get().playerProfileLink);
    // This has to stay the last step, because refreshLevel and the picture above still test the
    // old value.
    _lastUpdateTime = time;
}

void BaseHUD::refreshLevel(const Player& player)
{
    const int level = player.Level();
    const auto experience = Experience::at(level, player.Experience());
    if (level != previousLevel) {
        // On the first tick there is no level shown before from which the bar could run, so only
        // the text is written.
        if (_lastUpdateTime >= 0)
            _experienceBar->runToNewLevel({previousXP, double(GameData::CummulativeXP(level - 1))}, experience);
        write("playerInfo.txtLevel", QString::number(level) + " " + GameData::getLevelsName(level));
        previousLevel = level;
    } else if (experience.gathered != previousXP) {
        _experienceBar->runWithinLevel(previousXP, experience);
        previousXP = experience.gathered;
    }
}

void BaseHUD::setChips(qint64 chips)
{
    _chips = chips;
    // 999999 has six digits and goes through chipsText, while 1000000 has seven and becomes
    // "$999999+". The full amount stays in _chips.
    write("coinBox.txtChips", QString::number(chips).size() > MOST_DIGITS ? "$999999+" : chipsText(chips));
}

void BaseHUD::write(const QString& path, const QString& text)
{
    // Setting even the same text lays it out again, and this runs on every tick.
    const auto field = _display->child<TextField>(path);
    if (field->text() != text)
        field->setText(text);
}

// A roll-over sends the request and notes that an answer is awaited; a call with null shows the
// result. The exchange clears the note, so a null call without a roll-over before it does nothing,
// and a second one does not show the tooltip again.
void BaseHUD::handleMouseRollOver(const PointerEvent* rollOver)
{
    const bool wasWaiting = std::exchange(_isWaitingForKing, rollOver != nullptr);
    if (rollOver)
        Communicator::getInstance()->sendRequest(LeaderboardRequest());
    else if (wasWaiting)
        showKingOfTheDay();
}

void BaseHUD::showKingOfTheDay()
{
    const GameData& data = GameData::get();
    showPicture(_display->child<Sprite>("kingOfTheDaytoolTip.image"), GameData::getFacebookPath(data.kingFacebookID));
    write("kingOfTheDaytoolTip.name_txt", data.kingOfTheDayName);
    write("kingOfTheDaytoolTip.count_txt", QString::number(data.kingTotalWonGame));
    // Only exactly 1 takes the singular; 0 and 5 both read "Games Won".
    write("kingOfTheDaytoolTip.caption_txt", data.kingTotalWonGame == 1 ? "Game Won" : "Games Won");
    // Shown only after its fields are filled, so the former king's texts do not appear.
    _display->child("kingOfTheDaytoolTip")->setVisible(true);
}

} // namespace kardelo
