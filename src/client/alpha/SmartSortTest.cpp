/*
 * Sets up a hand outside any game, with buttons that sort or clear it and an editor that replaces
 * its cards. init() needs a fixed order: a language first, then the hand, then the controls that
 * act on it. The buttons and the editor share one controller, which stays the same while its
 * groups come and go.
 */
#include "client/alpha/SmartSortTest.h"

#include "client/alpha/CardsChangeTool.h"
#include "client/alpha/TestAssets.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"
#include "client/rummy/coreextensions/rummygame/model/MeldAreaModel.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/managers/LocaleVO.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

constexpr QPointF HAND_PLACE(SmartSortTest::WIDTH / 2, 350);
constexpr double FIRST_BUTTON_Y = 84;
constexpr double BUTTON_STEP = 62;

constexpr int SPADE = CardModel::SUIT_SPADE;
constexpr int DIAMOND = CardModel::SUIT_DIAMOND;
constexpr int CLUB = CardModel::SUIT_CLUB;
/// The first card is the open joker as well.
constexpr CardData TEST_HAND[] = {{SPADE, 11},  {SPADE, 7},    {SPADE, 8},    {SPADE, 9}, {SPADE, 10},
                                  {DIAMOND, 1}, {DIAMOND, 12}, {DIAMOND, 11}, {CLUB, 1},  {CLUB, 13},
                                  {CLUB, 12},   {CLUB, 11},    {SPADE, 13}};

/// No start-up has loaded a language, and selected cards ask for the caption of their button.
void useBuiltInLanguage()
{
    // Holds just the one text that this screen needs.
    const auto language = make<LocaleVO>(Xml::parse("<locale><code>en</code></locale>"));
    language->setDetailedXML(
        Xml::parse(R"(<language><data><String name="group_btn_label">Group</String></data></language>)"));
    LocaleManager::getInstance()->setCurrentLanguage(language);
}

} // namespace

void SmartSortTest::init()
{
    // A language that has already been chosen is kept.
    if (!LocaleManager::getInstance()->currentLanguage())
        useBuiltInLanguage();
    dealHand();
    addButtons();
    // Comes after dealHand(), which creates the controller passed here. The default argument
    // applies, so new cards also change the joker.
    addChild(make<CardsChangeTool>(_hand));
}

void SmartSortTest::setSort()
{
    _hand->sort(SortTypes::SET);
}

void SmartSortTest::seqSort()
{
    _hand->sort(SortTypes::SEQUENCE);
}

void SmartSortTest::newSort()
{
    _hand->sort(SortTypes::MERGED);
}

void SmartSortTest::clearCards()
{
    // Takes away the groups but keeps the controller, so the editor can fill the same hand again.
    _hand->removeAllChildren();
}

void SmartSortTest::dealHand()
{
    const CardList cards(std::begin(TEST_HAND), std::end(TEST_HAND));
    _hand = ControllerFactory::createController<MeldAreaController>(make<MeldAreaModel>(this));
    // The first card is {SPADE, 11}, so the jack of spades becomes the joker. The model takes rank
    // before suit, the other way round from CardData.
    RummyHandCardsController::setJoker(make<KardeloCardModel>(rankOf(cards.front()), suitOf(cards.front())));
    // The thirteen cards start as one group in the order of the table, which leaves the grouping
    // to the sorts.
    _hand->appendChild(ControllerFactory::createController(make<RummyLogicalGroupModel>(cards)));

    _container->setPosition(HAND_PLACE);
    _container->addChild(_hand->getView());
    // The hand has put its highlights on the screen by now, and they belong under the cards.
    addChild(_container);
    // Comes last, when the view of the hand is already in its container and on this screen.
    _hand->centerStage();
}

void SmartSortTest::addButtons()
{
    // Pairs each caption with a member function, so that another button takes just one more line
    // here.
    constexpr std::pair<const char*, void (SmartSortTest::*)()> BUTTONS[] = {
        {"Clear Cards", &SmartSortTest::clearCards},
        {"SET Sort", &SmartSortTest::setSort},
        {"SEQ Sort", &SmartSortTest::seqSort},
    };
    double top = FIRST_BUTTON_Y;
    for (const auto& [label, action] : BUTTONS) {
        const auto button = addChild(Utilities::setBtnText(TestAssets::Btn_1->create<Button>(), label, std::nullopt));
        // Uses the current height and moves on to the next in one step, which puts the buttons at
        // 84, 146 and 208.
        button->setY(std::exchange(top, top + BUTTON_STEP));
        button->addEventListener(PointerEvent::TAP, this, action);
    }
}

} // namespace kardelo
