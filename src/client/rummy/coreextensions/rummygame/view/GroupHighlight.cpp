#include "client/rummy/coreextensions/rummygame/view/GroupHighlight.h"

#include "client/common/utils/Half.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/core/sorter/Sorter.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr std::array CAPTIONS{"", "Impure Set", "Pure Set", "Impure Seq", "Pure Seq"};
constexpr int CAPTION_RISE = 3;

QPointF markOf(const Sprite& bracket, const QString& name)
{
    return bracket.position() + bracket.child(name)->position();
}

} // namespace

GroupHighlight::GroupHighlight(QPointF left, QPointF right, int level, Piece piece, bool withCaption)
    : _isPure(level == Sorter::LEVEL_SET || level == Sorter::LEVEL_SEQ)
{
    const auto leftBracket = addChild(createPiece(RummyAssets::DECK_HIGHLIGHT_LEFT_MC, left));
    const auto rightBracket = addChild(createPiece(RummyAssets::DECK_HIGHLIGHT_RIGHT_MC, right));

    const QPointF topStart = markOf(*leftBracket, "markUp");
    addLine(topStart, markOf(*rightBracket, "markUp").x() - topStart.x());

    // The caption sits in the bottom line: at the top it would hide the rank of a selected card, which is raised.
    const QPointF start = markOf(*leftBracket, "markDown");
    const double span = markOf(*rightBracket, "markDown").x() - start.x();
    addLine(start, span);
    if (withCaption) {
        _title = createPiece(RummyAssets::DECK_HIGHLIGHT_TITLE, start + QPointF(half(span), -CAPTION_RISE));
        _title->child<TextField>("txt")->setText(CAPTIONS.at(level));
    }

    // A group that is split reads as one frame, which is open where the row ends.
    if (piece != Piece::Whole)
        removeChild(piece == Piece::FirstRow ? rightBracket : leftBracket);
}

Ref<MovieClip> GroupHighlight::createPiece(const QString& linkageName, QPointF position) const
{
    const auto piece = RummyAssetManager::getInstance()->getAsset(linkageName);
    piece->setName(linkageName);
    piece->setPosition(position);
    piece->gotoAndStop(_isPure ? "pure" : "impure");
    return piece;
}

void GroupHighlight::addLine(QPointF start, double extent)
{
    const auto line = createPiece(RummyAssets::DECK_HIGHLIGHT_LINE, start);
    line->child("line")->setX(extent);
    addChildAt(line, 0);
}

} // namespace kardelo
