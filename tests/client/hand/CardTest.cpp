/*
 * Checks playing cards from the model through the factory to the drawn view and its gestures. A
 * model carries rank and suit, the factory picks a controller by the model's class name, and the
 * view redraws its parts when given another model. The gesture test plays presses and moves frame
 * by frame and compares the events that the view sends.
 */
#include "client/hand/HandTest.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/core/events/CardCoreEvent.h"
#include "client/rummy/coreextensions/rummygame/controller/KardeloCardController.h"
#include "client/rummy/coreextensions/rummygame/model/MeldAreaModel.h"

namespace kardelo {

namespace {

using CardTest = HandTest;

TEST_F(CardTest, AModelNamesItsCardAndSurvivesOneThatDoesNotExist)
{
    // The model takes the rank first, while CardData lists the suit first: (8, 4) turns into {4,
    // 8}, the eight of clubs.
    const KardeloCardModel eight(8, 4);
    EXPECT_EQ(eight.data(), (CardData{4, 8}));
    EXPECT_EQ(eight.identifier(), "8_Club");
    EXPECT_EQ(eight.toString(), "8 ♣");

    for (const auto [rank, suit] : {std::array{0, 0}, {14, 5}, {-3, 99}}) {
        const auto model = make<KardeloCardModel>(rank, suit);
        EXPECT_EQ(model->identifier(), "_");
        EXPECT_FALSE(ControllerFactory::createController<CardController>(model)->getView()->open());
    }

    const auto shared = std::make_shared<CardData>(CardData{1, 1});
    // The model works on the shared data and not on a copy, so update() changes what the other
    // owners see.
    CardModel(shared).update(modelOf("QD"));
    EXPECT_EQ(nameOf(*shared), "QD");
}

TEST_F(CardTest, TheFactoryGoesByTheExactClassName)
{
    // Returns the error text in place of a class name, so that refusals can be compared in the
    // same way as successes.
    const auto made = [](const Ref<BaseModel>& model) {
        try {
            return ControllerFactory::createController(model)->className();
        } catch (const Error& error) {
            return error.message();
        }
    };
    EXPECT_EQ(made(make<MeldAreaModel>(area)), "SmartPhoneHandCardsController");
    EXPECT_EQ(made(make<ScoreCardMeldAreaModel>(area)), "MeldAreaController");
    EXPECT_EQ(made(make<HandCardsModel>()), "HandCardsController");
    EXPECT_EQ(made(make<FloatingGroupModel>()), "SmartPhoneFloatingGroupController");
    EXPECT_EQ(made(make<GroupModel>()), "Attempt to create old LogicalGroupController");
    EXPECT_EQ(made(make<BaseModel>()), "Factory not implemented: BaseModel");
}

TEST_F(CardTest, AViewIsRedrawnForAnotherCard)
{
    RummyHandCardsController::setJoker(modelOf("QS"));
    const auto view = newCard("QD");
    // Looks the part up by name on each call, so the checks after init() do not rely on parts from
    // the earlier drawing.
    const auto part = [&](const QString& name) { return view->face()->child<MovieClip>(name); };
    EXPECT_EQ(part("faceCards")->currentFrame(), 7);
    EXPECT_FALSE(part("suit")->visible());
    EXPECT_EQ(part("cardRank")->colorTransform(), ColorTransform::solid(0xAD0000));
    EXPECT_FALSE(part("jokerHighlight")->visible());
    // QD has the rank of the joker QS, so its highlight shows once enabled. 10C does not, and
    // hides it again although the setting was not switched off.
    view->setJokerHighlightEnabled(true);
    EXPECT_TRUE(part("jokerHighlight")->visible());
    for (const auto* over : {"jokerHighlight", "cover"})
        EXPECT_GT(view->face()->getChildIndex(part(over)), view->face()->getChildIndex(part("faceCards"))) << over;

    view->setOpen(false);
    // A card that lies face down is redrawn too, so its face is right when it is next turned up.
    view->init(modelOf("10C"));
    EXPECT_EQ(nameOf(view->model()->data()), "10C");
    EXPECT_EQ(part("cardRank")->currentFrame(), 10);
    EXPECT_EQ(part("suit")->currentFrame(), 4);
    EXPECT_TRUE(part("suit")->visible());
    for (const auto* hidden : {"faceCards", "jokerHighlight", "cover"})
        EXPECT_FALSE(part(hidden)->visible()) << hidden;
}

TEST_F(CardTest, APressIsATapUntilItMovesThreePixels)
{
    const auto view = stage()->addChild(newCard("5S"));
    view->setHighlightEnabled(true);
    QStringList heard;
    for (const auto* type :
         {CardCoreEvent::CARD_SELECTED, CardCoreEvent::CARD_MOVED, CardCoreEvent::CARD_DISCARD_SELECTED_CARDS_N_MOVE})
        view->addEventListener(type, this, [&](const Event& event) { heard << event.type(); });
    const auto gesture = [&](QPointF move, int frames = 1) {
        const QPointF start(30, 50);
        press(start);
        moveTo(start + move);
        advanceFrames(frames);
        release(start + move);
        // Two more frames give late events time to arrive, so that they count for this gesture and
        // not for the next.
        advanceFrames(2);
        return std::exchange(heard, {}).join(' ');
    };

    EXPECT_EQ(gesture({3, 0}), "discardSelectedCardsNMove");
    EXPECT_EQ(gesture({300, 0}, 0), "") << "A flick that ends between two frames";
    // (2, -2) is about 2.83 pixels away in a straight line, just under three, so it still counts
    // as a tap.
    EXPECT_EQ(gesture({2, -2}), "cardSelected");
    EXPECT_EQ(view->face()->y(), -12.35);
    // On a raised card a press held for one frame is reported as a move even without any distance.
    // Released before the next frame it is a tap, which lowers the card again.
    EXPECT_EQ(gesture({0, 0}), "cardMoved");
    EXPECT_EQ(gesture({0, 0}, 0), "cardSelected");
    EXPECT_EQ(view->face()->y(), 0);

    press({30, 50});
    // Switching selection off in the middle of a press also drops that press, so the gesture after
    // it stays silent.
    view->enableSelection(false);
    EXPECT_EQ(gesture({9, 0}), "");
}

TEST_F(CardTest, TheWholeDeckIsDrawn)
{
    setScreenSize(1560, 760);
    RummyHandCardsController::setJoker(modelOf("5S"));
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const auto view = stage()->addChild(newCard(nameOf({suit, rank})));
            // The first card lands at (18, 16). Steps of 118 and 148 leave gaps between cards 105
            // wide and under 145 high, and the card back below takes a fifth row at 5 * 148 - 132
            // = 608.
            view->setPosition(rank * 118 - 100, suit * 148 - 132);
            view->setJokerHighlightEnabled(true);
            EXPECT_EQ(view->width(), 105);
            EXPECT_LT(view->height(), 145);
        }
    }
    const auto back = stage()->addChild(newCard("KS"));
    back->setPosition(18, 608);
    back->setOpen(false);
    saveScreen("deck");
}

} // namespace

} // namespace kardelo
