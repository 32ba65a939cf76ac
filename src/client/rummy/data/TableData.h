#pragma once

#include "client/rummy/data/SeatData.h"

namespace kardelo {

/// The layout of a table, from the `tables` section of the game settings.
class TableData : public LayoutRecord {
public:
    /// A faulty entry is logged, and keeps what was read before the fault.
    explicit TableData(const QString& id);

    /// In the order of the settings file.
    const std::vector<Ref<SeatData>>& seats() const { return _seats; }

    QPointF cardsPosition() const { return _cardsPosition; }
    QPointF jokerPosition() const { return _jokerPosition; }
    double jokerAngle() const { return _jokerAngle; }
    QPointF openDeckPosition() const { return _openDeckPosition; }
    QPointF closedDeckPosition() const { return _closedDeckPosition; }

    QPointF seqSortBtnPosition() const { return optionalPoint(record()["btns"]["seqSort"]); }
    QPointF setSortBtnPosition() const { return optionalPoint(record()["btns"]["setSort"]); }
    QPointF showDropBtnPosition() const { return optionalPoint(record()["btns"]["show"]); }
    QPointF infoBtnPosition() const { return optionalPoint(record()["btns"]["info"]); }
    QPointF infoMcPosition() const { return optionalPoint(record()["infoTxt"]["pos"]); }
    QPointF dealerAnimPosition() const { return optionalPoint(record()["dealerAnimPos"]); }
    QPointF dealerIdlePosition() const { return optionalPoint(record()["dealerIdlePos"]); }

    void getOpenDeckAsset(const AssetCallback& callback, const Value& data = {}) const;
    void getClosedDeckAsset(const AssetCallback& callback, const Value& data = {}) const;

private:
    void parse(const Value& entry);

    QPointF _cardsPosition = NOWHERE;
    QPointF _jokerPosition = NOWHERE;
    double _jokerAngle = std::numeric_limits<double>::quiet_NaN();
    QPointF _openDeckPosition = NOWHERE;
    QPointF _closedDeckPosition = NOWHERE;
    std::vector<Ref<SeatData>> _seats;
};

} // namespace kardelo
