/*
 * Reads one table's entry from the game settings into fields during construction, with one
 * SeatData per seat. The deck assets are loaded later, on request, from the same record.
 */
#include "client/rummy/data/TableData.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/generic/GameSettingsXml.h"

namespace kardelo {

TableData::TableData(const QString& id)
{
    // Fields after a fault keep their defaults: a bad open deck position leaves the closed deck at
    // NOWHERE and the seat list empty.
    guarded("TableData.TableData()", [&] { parse(GameSettingsXml::getInstance()->getTableById(id)); });
}

void TableData::parse(const Value& entry)
{
    readRecord(entry);
    _cardsPosition = Utilities::parsePoint(entry["cards"]["pos"]);
    _jokerPosition = Utilities::parsePoint(entry["joker"]["pos"]);
    // The angle is optional. Without it the field stays NaN, which equals nothing, so test it with
    // isnan.
    if (const Value angle = entry["joker"]["angle"]; !angle.isNone())
        _jokerAngle = angle.toNumber();
    _openDeckPosition = Utilities::parsePoint(entry["openDeck"]["pos"]);
    _closedDeckPosition = Utilities::parsePoint(entry["closedDeck"]["pos"]);

    const Value seats = entry["seats"]["seat"];
    if (seats.isNone())
        throw Error("The table has no seats");
    for (const auto& [seatId, seat] : seats.entries())
        _seats.push_back(make<SeatData>(seat));
}

void TableData::getOpenDeckAsset(const AssetCallback& callback, const Value& data) const
{
    loadAsset(record()["openDeck"], callback, data);
}

void TableData::getClosedDeckAsset(const AssetCallback& callback, const Value& data) const
{
    loadAsset(record()["closedDeck"], callback, data);
}

} // namespace kardelo
