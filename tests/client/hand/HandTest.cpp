/*
 * Puts a hand controller on a stage and lets tests drive it with cards written as text. The
 * constructor registers the controllers, loads the language and builds the hand inside `area`.
 * After that deal() fills the hand, and select(), lift(), carryTo() and dragCard() send pointer
 * input to the stage. handText() reads the groups back in the notation that deal() takes, and a
 * listener collects the discard offers in `offers`.
 */
#include "client/hand/HandTest.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/HandRegistrations.h"
#include "client/rummy/coreextensions/rummygame/model/MeldAreaModel.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/managers/LocaleVO.h"
#include "client/rummy/utils/RummyUtilities.h"

#include <QFile>
#include <QRegularExpression>

namespace kardelo {

namespace {

// The index of a letter is its suit number, from H as 1 to C as 4; the question mark fills index
// 0.
constexpr auto SUIT_LETTERS = "?HSDC";

} // namespace

HandTest::HandTest()
{
    registerHandControllers();
    loadBundles({"Lobby"});
    useLanguage("en");

    stage()->setColor(0x12633F);
    // showHandOn() positions and scales this sprite, so it has to exist before that call.
    area = stage()->addChild(make<Sprite>());
    showHandOn(960, 640);
    hand = ControllerFactory::createController<SmartPhoneHandCardsController>(make<MeldAreaModel>(area));
    area->addChild(hand->getView());
    hand->addEventListener(RummyGameEvent::MELD_AREA_CARD_DISCARD, this, [this](const RummyGameEvent& event) {
        offers.push_back(DiscardOffer::fromValue(event.eventData()));
    });
}

HandTest::~HandTest() = default;

CardList HandTest::parseCards(const QString& text)
{
    const QStringList ranks(CardModel::rankNames.begin(), CardModel::rankNames.end());
    CardList cards;
    // "10S" gives suit 2 from its last letter, and the place of "10" among the rank names plus
    // one. An unknown letter gives suit -1 without an error, so tests can deal a card that does
    // not exist, such as "3X".
    for (const auto& name : text.split(' ', Qt::SkipEmptyParts))
        cards.push_back({int(QString(SUIT_LETTERS).indexOf(name.back())), int(ranks.indexOf(name.chopped(1))) + 1});
    return cards;
}

std::vector<CardList> HandTest::parseGroups(const QString& text)
{
    std::vector<CardList> groups;
    for (const auto& group : text.split('/', Qt::SkipEmptyParts))
        groups.push_back(parseCards(group));
    return groups;
}

Ref<KardeloCardModel> HandTest::modelOf(const QString& card)
{
    const auto data = parseCards(card).at(0);
    // The model takes the rank first, while the card data holds the suit first.
    return make<KardeloCardModel>(rankOf(data), suitOf(data));
}

Ref<KardeloCardView> HandTest::newCard(const QString& card)
{
    return RummyUtilities::getCard(modelOf(card));
}

QString HandTest::nameOf(const CardData& card)
{
    // The check comes first because a suit of -1 would index outside the letters.
    return CardModel::isValid(card) ? CardModel(card).rankName() + SUIT_LETTERS[suitOf(card)] : "??";
}

QString HandTest::describe(const std::vector<CardList>& groups)
{
    QStringList texts;
    for (const auto& group : groups) {
        QStringList names;
        std::ranges::transform(group, std::back_inserter(names), nameOf);
        texts << names.join(' ');
    }
    return texts.join(" / ");
}

void HandTest::useLanguage(const QString& code)
{
    QFile file(sourcePath("content/langs/" + code + ".xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto language = make<LocaleVO>(Xml());
    language->setDetailedXML(Xml::parse(file.readAll()));
    LocaleManager::getInstance()->setCurrentLanguage(language);
}

void HandTest::showHandOn(int width, int height)
{
    useScreen(width, height);
    area->setPosition(width * 0.46, height * 0.53);
    // The smaller ratio wins, so the hand fits both ways: 1280 by 720 gives min(1.33, 1.125) =
    // 1.125.
    area->setScale(std::min(width / 960.0, height / 640.0));
}

void HandTest::deal(const QString& groups, const QString& joker)
{
    hand->removeAllChildren();
    // The joker is static and outlives a hand, so each deal sets it anew; an empty text clears it.
    RummyHandCardsController::setJoker(joker.isEmpty() ? nullptr : modelOf(joker));
    for (const auto& cards : parseGroups(groups))
        hand->appendChild(ControllerFactory::createController(make<RummyLogicalGroupModel>(cards)));
    hand->centerStage();
}

QString HandTest::handText() const
{
    std::vector<CardList> groups;
    for (const auto& group : hand->groups())
        groups.push_back(group->cardData());
    return describe(groups);
}

std::vector<int> HandTest::levels() const
{
    std::vector<int> levels;
    for (const auto& group : hand->groups())
        levels.push_back(group->sortLevel());
    return levels;
}

QStringList HandTest::captions()
{
    // Drops texts that do not start with three characters without a space, such as a rank of "10".
    auto texts = visibleTexts().filter(QRegularExpression("^\\S{3}"));
    texts.sort();
    return texts;
}

Ref<KardeloCardView> HandTest::card(const QString& name) const
{
    return hand->getView()->child<KardeloCardView>(modelOf(name)->identifier());
}

void HandTest::select(const QString& cards)
{
    for (const auto& name : cards.split(' '))
        tap(gripOf(card(name)));
}

void HandTest::lift(const Ref<CardView>& card)
{
    const QPointF grip = gripOf(card);
    press(grip);
    // Four units of the layout, turned into stage pixels, so that the drag starts at any scale.
    moveTo(grip + QPointF(0, 4 * area->scaleY()));
    advanceFrames();
}

void HandTest::carryTo(QPointF point, int steps)
{
    // The start is read once, so the steps are even and the last one lands exactly on the point.
    const QPointF from = stage()->mousePosition();
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (point - from) * step / steps);
}

void HandTest::dragCard(const QString& name, QPointF to)
{
    lift(card(name));
    carryTo(to);
    release(to);
}

} // namespace kardelo
