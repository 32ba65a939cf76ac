/*
 * Reads the fields that layout entries share and fetches an entry's asset by its "astId".
 */
#include "client/rummy/data/LayoutRecord.h"

#include "client/common/utils/Utilities.h"

namespace kardelo {

// The record and the id are already stored when a bad place makes parsing throw.
void LayoutRecord::readRecord(const Value& record)
{
    _record = record;
    _id = record["id"].toInt();
    _position = Utilities::parsePoint(record["pos"]);
}

// Test the result with isnan on a coordinate: NOWHERE holds NaN, which does not compare equal even
// to itself.
QPointF LayoutRecord::optionalPoint(const Value& text)
{
    return text.isNone() ? NOWHERE : Utilities::parsePoint(text);
}

void LayoutRecord::loadAsset(const Value& element, const AssetCallback& callback, const Value& data)
{
    RummyUtilities::getAssetById(element["astId"].toString(), callback, data);
}

} // namespace kardelo
