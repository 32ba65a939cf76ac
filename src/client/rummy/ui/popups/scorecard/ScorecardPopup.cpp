/*
 * Lays out the result of a round and leaves by itself after 15 seconds, or sooner by the lobby
 * button. The calls have an order: the constructor replaces the previous card, init() builds the
 * rows, and only then can addPlayer() fill them. The message given to init() decides the rest:
 * whether the lobby button shows, what the count-down says and which argument the closing event
 * carries.
 */
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"

#include "client/apprating/AppRatingExtensionScript.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/data/TableRecords.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/DummyMeldArea.h"
#include "client/rummy/ui/screens/game/rummygame/Joker.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Display.h"

namespace kardelo {

namespace {

constexpr int MAX_ROWS = 5;
constexpr double ROW_SPACING = 72.5;
constexpr double CARD_SCALE = 0.5;
constexpr int COUNT_DOWN_SECONDS = 15;
constexpr qint64 BIG_WIN = 49'000;

/// Each is both the name of a field and the key of its text.
constexpr std::array COLUMN_TITLES{"player_name_tow_title", "card_decalre_column_title", "penalty_column_label",
                                   "total_column_label"};

// Weak, so that it does not keep a finished card alive.
Static<WeakRef<ScorecardPopup>> currentCard;

void tellStory(const ScoreRow& score)
{
    // A winner without chips has no story to tell, while a loser has one whatever the chips.
    // Exactly 49,000 chips still make "Won"; 49,001 make "WonBig".
    if (score.IsWinner && score.ChipsEarned <= 0)
        return;
    const auto* story = !score.IsWinner ? "Lost" : score.ChipsEarned > BIG_WIN ? "WonBig" : "Won";
    Communicator::getInstance()->sendRequest(OpenGraphFacebookRequest(story));
}

} // namespace

ScorecardPopup::ScorecardPopup() : RummyPopup(bundled(RummyAssets::SCORE_CARD_POPUP))
{
    // The new card is registered before the old one is closed. The old one goes through close(),
    // so it dispatches no event that could be taken for the end of this count-down.
    if (const auto previous = std::exchange(*currentCard, this))
        previous->close();
    _display->child("btnGoToLobby")->setVisible(false);

    placeAtScreenCenter();
}

void ScorecardPopup::resetScoreCardAnimation()
{
    _display->child("myWinnings")->setVisible(false);
}

void ScorecardPopup::init(int rowCount, const QString& message, bool countsDown)
{
    _message = message;
    _display->child("close_btn")->setVisible(false);
    const auto toLobby = _display->child("btnGoToLobby");
    toLobby->setVisible(!message.isEmpty());
    if (!message.isEmpty()) {
        // Compares whole texts, so the caller has to pass the localised message itself and not its
        // key.
        _display->child("myWinnings")->setVisible(message == localised("messages.e_GAME_WON"));
        toLobby->addEventListener(PointerEvent::TAP, this, [this] {
            playButtonSound();
            stopCountDownAndExit();
        });
    }

    buildRows(rowCount);
    // The clip has a frame for each number of rows, in falling order: five rows stop at frame 1,
    // two rows at frame 4.
    clip()->gotoAndStop(MAX_ROWS + 1 - rowCount);
    if (countsDown) {
        _count = COUNT_DOWN_SECONDS;
        writeCountDown();
        // The 15 ticks match _count: the first 14 bring it from 15 down to 1, and the last one
        // exits.
        _countDown.start(1000, {this, &ScorecardPopup::onSecond}, COUNT_DOWN_SECONDS);
    }
    showJoker();
    setTexts();
}

void ScorecardPopup::buildRows(int rowCount)
{
    const auto holder = _display->child<Sprite>("emptyCont");
    for (int i = 0; i < rowCount - 1; ++i) {
        const auto row = holder->addChild(RummyEmbeddedAssets::Popup_Scoreboard_Row->create<Sprite>());
        row->setPosition(0, i * ROW_SPACING);
        _rows.push_back({row->child<Sprite>("playerItem"), row->child<Sprite>("playerCards")});
    }
    // The round's winner comes last, and gets the one row that is designed into the card.
    const auto last = _display->child<Sprite>("mc1");
    _rows.push_back({last, last->child<Sprite>("playerCards")});
}

void ScorecardPopup::showJoker()
{
    const auto joker = _display->child<Sprite>("jokerCard")->addChild(make<Joker>(0));
    joker->setScale(CARD_SCALE);
    // The joker may be unknown, in which case the view is left as it was made.
    if (const auto card = RummyHandCardsController::joker())
        joker->init(card);
}

void ScorecardPopup::setTexts()
{
    localise("btnGoToLobby", "go_to_lobby_label");
    for (const auto* title : COLUMN_TITLES)
        localise(title, title);
    LocaleManager::getInstance()->setCurrentFormat(_display->child<TextField>("myWinnings.winner_prize_label"));
}

void ScorecardPopup::addPlayer(const QString& name, const QString& pictureUrl, const ScoreRow& score, int rowIndex,
                               int mySeatNum)
{
    // at() throws for a row that init() has not built. The winner's index is rowCount - 1.
    const auto& [player, cards] = _rows.at(rowIndex);
    showPicture(player->child<Sprite>("playerIcon.imgHolder"), pictureUrl, PictureSize::Natural);
    player->child<TextField>("playerName")->setText(name);
    player->child<TextField>("penalty_txt")->setText(QString::number(score.CurrentScore));
    player->child<TextField>("totalScore")->setText(QString::number(score.TotalScore));

    const auto hand = cards->addChild(make<DummyMeldArea>(score.Slots));
    hand->partGroups();
    hand->setScale(CARD_SCALE);
    hand->setEnabled(false);

    // The winnings and the story belong to the player's own row alone, so they appear once per
    // card.
    if (score.SeatNo == mySeatNum) {
        showWinnings(score);
        tellStory(score);
    }
}

void ScorecardPopup::showWinnings(const ScoreRow& score)
{
    const auto locale = LocaleManager::getInstance();
    const auto field = _display->child<TextField>("myWinnings.winner_prize_label");
    field->setText(locale->getComposedString("winner_prize_label", score.ExperienceEarned,
                                             "$" + QString::number(score.ChipsEarned)));
    // Only the separator itself, a single character, gets the English format.
    if (const int bar = int(field->text().indexOf('|')); bar >= 0)
        locale->setEngFormat(field, bar, bar + 1);
}

void ScorecardPopup::onSecond()
{
    // Exits at 1 instead of writing a 0, so "1" stays up for its full second.
    if (_count <= 1)
        return stopCountDownAndExit();
    --_count;
    writeCountDown();
}

void ScorecardPopup::writeCountDown()
{
    const auto field = _display->child<TextField>("mcCountDown.txtCount");
    LocaleManager::getInstance()->setCurrentFormat(field);
    field->setText((_message.isEmpty() ? localised("next_round_text") : _message) + ' ' + QString::number(_count) +
                   ' ' + localised(_count == 1 ? "second_text" : "seconds_text"));
    // Comes after the new text, as a format for the characters already in the field.
    field->setTextFormat({.bold = true});
}

void ScorecardPopup::stopCountDownAndExit()
{
    _countDown.stop();
    // Dispatched before the close, while the card is still up. The argument list is empty when
    // another round follows.
    dispatchEvent(
        GameEvent(GameEvent::CLOSE_SCOREPOPUP, true, false, _message.isEmpty() ? Value::List{} : Value::List{true}));
    close();
    AppRatingExtensionScript::offerOnce();
}

void ScorecardPopup::close()
{
    // A card closed from outside must not run on to its last second, where it would dispatch the
    // event after all.
    _countDown.stop();
    RummyPopup::close();
}

} // namespace kardelo
