#pragma once

#include "client/rummy/data/LayoutRecord.h"

namespace kardelo {

/// The layout of one seat of a table.
class SeatData : public LayoutRecord {
public:
    /// Throws when the entry lacks the place of the seat or of its gift.
    explicit SeatData(const Value& record);

    QPointF giftPos() const { return _giftPos; }
    QPointF namePos() const { return optionalPoint(record()["namePos"]); }
    QPointF deckPos() const { return optionalPoint(record()["deckPos"]); }
    QPointF menuPos() const { return optionalPoint(record()["menuPos"]); }

private:
    QPointF _giftPos;
};

} // namespace kardelo
