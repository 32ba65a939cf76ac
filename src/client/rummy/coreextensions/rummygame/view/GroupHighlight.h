#pragma once

#include "runtime/display/MovieClip.h"

namespace kardelo {

/// The frame around a valid group, or around the part of it that lies in one row, with the caption of its level.
class GroupHighlight : public Sprite {
public:
    enum class Piece { Whole, FirstRow, SecondRow };

    /// `left` and `right` are the positions of the first and the last card. Throws when a piece of art is missing.
    GroupHighlight(QPointF left, QPointF right, int level, Piece piece = Piece::Whole, bool withCaption = true);

    /// The caption plate, or empty. It is not a child: the frame lies under the cards, and the plate over them.
    const Ref<MovieClip>& title() const { return _title; }

private:
    Ref<MovieClip> createPiece(const QString& linkageName, QPointF position) const;
    void addLine(QPointF start, double extent);

    bool _isPure;
    Ref<MovieClip> _title;
};

} // namespace kardelo
