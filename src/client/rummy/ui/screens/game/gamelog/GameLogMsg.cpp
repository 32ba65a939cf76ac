/*
 * Builds one row of the log from text fields and a suit symbol. The constructor writes time and
 * message into a single wrapping field and then formats parts of it by character index. A valid
 * card follows in fields of its own, placed by measuring where the finished text ends, so the text
 * must be complete first.
 */
#include "client/rummy/ui/screens/game/gamelog/GameLogMsg.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/managers/LocaleManager.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Display.h"
#include <QDateTime>

namespace kardelo {

namespace {

constexpr double TEXT_WIDTH = 215;
constexpr double TEXT_SIZE = 8;
constexpr Color BLACK = 0x000000;
constexpr Color RED = 0xFF0000;
constexpr Color FAINT = 0x7A6F58;

} // namespace

GameLogSuits::GameLogSuits(int suit) : KardeloSprite(RummyEmbeddedAssets::GameScreen_GameLog_Suits)
{
    // The suit's number is used directly as the frame to show.
    clip()->gotoAndStop(suit);
}

GameLogMsg::GameLogMsg(const QString& message, const Ref<KardeloCardModel>& card, int spanStart, int spanEnd)
{
    setDisplay(make<Sprite>());
    const auto locale = LocaleManager::getInstance();
    const QString time = QDateTime::fromMSecsSinceEpoch(Clock::now()).toString("[HH:mm:ss]");
    const int timeEnd = int(time.size());
    // For "[14:05:09]" the time takes 10 characters and the blank one more, so the message starts
    // at 11, and a span of 0 to 5 in it becomes 11 to 16 in the field.
    const int messageStart = timeEnd + 1;

    const auto text = addField("text");
    locale->setCurrentFormat(text);
    text->setWordWrap(true);
    text->setWidth(TEXT_WIDTH);
    text->setText(time + ' ' + message);
    // Formats for a range come after setText, because they address characters that must already be
    // there.
    locale->setEngFormat(text, 0, timeEnd);
    text->setTextFormat({.color = FAINT}, 0, timeEnd);
    if (spanStart != spanEnd)
        locale->setEngFormat(text, messageStart + spanStart, messageStart + spanEnd);

    if (card && card->isValid())
        appendCard(*card, *text);
}

Ref<TextField> GameLogMsg::addField(const QString& name)
{
    const auto field = _display->addChild(make<TextField>());
    field->setName(name);
    field->setDefaultTextFormat({.size = TEXT_SIZE, .color = BLACK});
    field->setAutoSize(TextField::AutoSize::Left);
    return field;
}

void GameLogMsg::appendCard(const KardeloCardModel& card, const TextField& text)
{
    const bool isRed = card.suit() == CardModel::SUIT_HEART || card.suit() == CardModel::SUIT_DIAMOND;
    // Even an empty message leaves the time and the blank, so there is a last character to
    // measure.
    const QRectF lastCharacter = text.getCharBoundaries(text.length() - 1);

    const auto rank = addField("rank");
    rank->setDefaultTextFormat(
        LocaleManager::getInstance()->getEngFormat().merged({.color = isRed ? RED : BLACK, .bold = true}));
    rank->setText(card.rankName());
    // The boundaries are relative to the text field, hence its position is added. The rank's field
    // has a gutter above its own text, which is taken off to bring both onto one line.
    rank->setPosition(text.position() + QPointF(lastCharacter.right(), lastCharacter.y() - TextField::GUTTER));

    const auto suit = _display->addChild(make<GameLogSuits>(card.suit()));
    suit->setName("suit");
    // The rank's width is known only now that its text is set, since the field sizes itself to it.
    suit->setPosition(rank->x() + rank->width(), rank->y());
}

} // namespace kardelo
