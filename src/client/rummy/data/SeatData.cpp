/*
 * Parses the mandatory gift position up front; the optional positions are looked up on demand.
 */
#include "client/rummy/data/SeatData.h"

#include "client/common/utils/Utilities.h"

namespace kardelo {

SeatData::SeatData(const Value& record)
{
    readRecord(record);
    _giftPos = Utilities::parsePoint(record["giftPos"]);
}

} // namespace kardelo
