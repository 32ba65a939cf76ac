#pragma once

#include "runtime/display/MovieClip.h"

namespace kardelo {

/// The frame around a valid group, or around the part of it that lies in one row, with the caption of its level.
class GroupHighlight : public Sprite {
public:
    enum class Piece { Whole, FirstRow, SecondRow };

    /// `left` and `right` are the positions of the first and the last card. Throws when a piece of art is missing.
    GroupHighlight(QPointF left, QPointF right, int level, Piece piece = Piece::Whole, bool withCaption = true);

    /// Empty for the levels that get no highlight.
    static QString captionOf(int level);

private:
    Ref<MovieClip> addPiece(const QString& linkageName, QPointF position);
    void addLine(QPointF start, double extent);
};

} // namespace kardelo
