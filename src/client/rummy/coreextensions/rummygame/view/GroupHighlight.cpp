#include "client/rummy/coreextensions/rummygame/view/GroupHighlight.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/core/sorter/Sorter.h"
#include "client/rummy/core/utils/Half.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr std::array CAPTIONS{"", "Impure Set", "Pure Set", "Impure Seq", "Pure Seq"};
constexpr int CAPTION_RISE = 3;
/// Between the caption and the line on either side of it.
constexpr int CAPTION_MARGIN = 3;

QPointF markOf(const Sprite& bracket, const QString& name)
{
    return bracket.position() + bracket.child(name)->position();
}

double distance(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

} // namespace

GroupHighlight::GroupHighlight(QPointF left, QPointF right, int level, Piece piece, bool withCaption)
    : _isPure(level == Sorter::LEVEL_SET || level == Sorter::LEVEL_SEQ)
{
    const auto leftBracket = addChild(createPiece(RummyAssets::DECK_HIGHLIGHT_LEFT_MC, left));
    const auto rightBracket = addChild(createPiece(RummyAssets::DECK_HIGHLIGHT_RIGHT_MC, right));

    const QPointF topStart = markOf(*leftBracket, "markUp");
    const QPointF topEnd = markOf(*rightBracket, "markUp");
    const double span = distance(topStart, topEnd);
    if (withCaption) {
        _title = createPiece(RummyAssets::DECK_HIGHLIGHT_TITLE, left + QPointF(half(span), -CAPTION_RISE));
        const auto text = _title->child<TextField>("txt");
        text->setText(CAPTIONS.at(level));
        const double resumeX = _title->x() + half(text->textWidth()) + CAPTION_MARGIN;
        addLine(topStart, half(span - text->textWidth()) - CAPTION_MARGIN);
        addLine({resumeX, topStart.y()}, topEnd.x() - resumeX);
    } else {
        addLine(topStart, span);
    }

    const QPointF bottomStart = markOf(*leftBracket, "markDown");
    addLine(bottomStart, distance(bottomStart, markOf(*rightBracket, "markDown")));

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
