/*
 * Checks widgets of the card table with their gameplay art: the open deck, a seat, boxes with a
 * count-down, the callout and the game log. The tests drive them with taps and with a clock that
 * they advance themselves, then look at the events heard and the clips shown. The fixture loads
 * the bundles and the language first, so that designs and texts are there when a widget is made.
 */
#include "client/common/controllers/TimerManager.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/coreextensions/rummygame/HandRegistrations.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/boxes/Callout.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "client/rummy/ui/screens/game/gamelog/GameLogMsg.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"
#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"
#include "runtime/display/Display.h"
#include "support/ArtTest.h"
#include "support/Language.h"

#include <QDateTime>

namespace kardelo {
namespace {

using testing::ElementsAre;

class TableWidgets : public ArtTest {
public:
    TableWidgets()
    {
        useScreen(960, 640);
        loadBundles({"Lobby", "Gameplay"});
        loadLanguage();
        registerHandControllers();
    }

    static Ref<KardeloCardModel> card(int rank, int suit) { return make<KardeloCardModel>(rank, suit); }
    static Ref<KardeloCardModel> noCard() { return card(0, 0); }
};

TEST_F(TableWidgets, ADeckTellsTapsOnItsCardFromThoseThatFallThrough)
{
    const auto deck = stage()->addChild(make<OpenDeck>(make<Sprite>()));
    QStringList heard;
    for (const auto* type : {RummyGameEvent::DECK_CARD_CLICK, RummyGameEvent::DECK_UNDERLAY_CLICK})
        deck->addEventListener(type, this, [&](const Event& event) { heard << event.type(); });

    // The first tap meets an enabled card. The later two meet a disabled card and a reset deck,
    // and count as taps on what lies beneath.
    tap(centerOf(deck));
    deck->setCardEnabled(false);
    tap(centerOf(deck));
    // The card is enabled again so that the last tap falls through because of the reset alone.
    deck->setCardEnabled(true);
    deck->resetCard();
    tap(centerOf(deck));

    EXPECT_THAT(heard, ElementsAre("deckCardClick", "deckUnderlayClick", "deckUnderlayClick"));
}

TEST_F(TableWidgets, NoCardLeavesThePileAsItWas)
{
    const auto deck = stage()->addChild(make<OpenDeck>(make<Sprite>()));
    EXPECT_FALSE(deck->card()->open());

    deck->updateCard(card(CardModel::RANK_9, CardModel::SUIT_CLUB));
    // A model without a card must not clear the deck: the 9 of clubs stays on it, face up.
    deck->updateCard(noCard());
    EXPECT_TRUE(deck->card()->open());
    EXPECT_EQ(deck->card()->model()->identifier(), "9_Club");
}

TEST_F(TableWidgets, ASeatWarnsOfItsEndingTurnWithACancelableEventThatStaysOnIt)
{
    const auto seat = stage()->addChild(make<PlayerSeat>(RummyAssetManager::getInstance()->getAsset("Seat")));
    seat->setData(nullptr);
    QStringList heard;
    // This listener would add a word to the list if the event bubbled up to the stage, and the
    // comparison below would then fail.
    stage()->addEventListener(GameEvent::HANDLE_CALLOUT_TIMER, this, [&] { heard << "stage"; });
    // The text is taken from a clone, so a clone that lost the type, the flags or the arg would be
    // noticed.
    seat->addEventListener(GameEvent::HANDLE_CALLOUT_TIMER, this,
                           [&](const GameEvent& event) { heard << event.clone().cast<GameEvent>()->toString(); });

    seat->startTimer();
    advance(20'000);
    EXPECT_THAT(heard, ElementsAre("[CustomEvent type=\"HANDLE_CALLOUT_TIMER\" bubbles=false cancelable=true "
                                   "arg=timeRunning]"));
    seat->cleanUp();
}

TEST_F(TableWidgets, ACountDownStepsAtTheFirstTickAndEmptiesItselfASecondAfterZero)
{
    const auto slot = make<DiscardAreaDisplay>(3, "Here");
    const auto seconds = slot->display()->child<TextField>("timerMc.txt");
    EXPECT_EQ(seconds->text(), "3");
    advance(TimerManager::TIMER_DELAY);
    EXPECT_EQ(seconds->text(), "2");
    // At one step a second, 1 comes 1000 ms after the first tick and 0 comes after 2000 ms. At
    // 2960 ms the 0 still stands and the slot can still be hit.
    advance(2960);
    EXPECT_EQ(seconds->text(), "0");
    EXPECT_TRUE(slot->hitRect());

    advance(TimerManager::TIMER_DELAY);
    EXPECT_FALSE(slot->hitRect());
    EXPECT_EQ(slot->numChildren(), 0);
    slot->cleanUp();
}

TEST_F(TableWidgets, ABoxWithoutSecondsStaysAndMovesALongTextUp)
{
    const auto oneLine = make<CountDownScreen>();
    // With 0 seconds there is no count-down, so the box is still there after a minute. Its text
    // needs two lines, for which the field moves up from 14.5 to 3.
    const auto twoLines = make<CountDownScreen>(0, "Your show is valid! Waiting for the others' cards.");
    advance(60'000);

    EXPECT_FALSE(oneLine->display()->child("timerMc")->visible());
    EXPECT_EQ(oneLine->display()->child("mcTextDisplay.msg_txt")->y(), 14.5);
    EXPECT_EQ(twoLines->display()->child("mcTextDisplay.msg_txt")->y(), 3);
}

TEST_F(TableWidgets, ACalloutGrowsWithItsTextAndStaysLongerForIt)
{
    const auto callout = make<Callout>();
    const auto background = callout->display()->child("mcBackground");
    EXPECT_FALSE(callout->visible());

    callout->ShowCall("Your turn");
    // The height is copied now, because the next call resizes this same background.
    const double oneLine = background->height();
    advance(3000);
    EXPECT_FALSE(callout->visible());

    callout->ShowCall("A sequence is 3 or more cards of one suit in a row.");
    EXPECT_GT(background->height(), oneLine);
    // The short text was gone by 3000 ms, while the longer one lasts until 6000 ms.
    advance(5999);
    EXPECT_TRUE(callout->visible());
    advance(1);
    EXPECT_FALSE(callout->visible());
}

TEST_F(TableWidgets, ALogRowHasTheTimeTheNameInEnglishAndItsCard)
{
    Clock::setWallTime(QDateTime({2025, 3, 1}, {9, 5, 7}).toMSecsSinceEpoch());
    // The last two arguments mark the name within the message, here its first 6 characters.
    const auto row = make<GameLogMsg>("Vikram discarded ", card(CardModel::RANK_10, CardModel::SUIT_DIAMOND), 0, 6);

    const auto text = row->display()->child<TextField>("text");
    EXPECT_EQ(text->text(), "[09:05:07] Vikram discarded ");
    QString fonts;
    for (int i = 0; i < 19; ++i)
        fonts += text->getTextFormat(i).font == "Tahoma" ? 'E' : '-';
    // The time takes 10 characters and a space, which moves the name from 0 to 11. So 0 to 9 and
    // 11 to 16 are in Tahoma, while the spaces at 10 and 17 and the d at 18 are not.
    EXPECT_EQ(fonts, "EEEEEEEEEE-EEEEEE--");

    const auto rank = row->display()->child<TextField>("rank");
    EXPECT_EQ(rank->text(), "10");
    EXPECT_EQ(rank->textColor(), 0xFF0000u);
    EXPECT_GT(rank->x(), text->textWidth());
    EXPECT_EQ(row->display()->child<GameLogSuits>("suit")->clip()->currentFrame(), 3);

    EXPECT_EQ(make<GameLogMsg>("Vikram discarded ", noCard(), 0, 6)->display()->numChildren(), 1);
}

TEST_F(TableWidgets, TheLogFollowsItsNewestRow)
{
    const auto log = stage()->addChild(make<GameLog>(RummyAssetManager::getInstance()->getAsset("GameLogPanel")));
    for (int row = 1; row <= 40; ++row)
        log->AddChatMessage(QString("Row %1.").arg(row));
    advanceFrames(3);

    EXPECT_TRUE(shows("Row 40."));
    // The full stop keeps this text from being the beginning of Row 10. to Row 19. as well.
    EXPECT_FALSE(shows("Row 1."));
}

} // namespace
} // namespace kardelo
