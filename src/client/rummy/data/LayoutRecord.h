#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "client/rummy/utils/RummyUtilities.h"
#include "runtime/core/Value.h"

#include <QPointF>

#include <limits>

namespace kardelo {

/// What the layouts of a table and of a seat share: an entry of the game settings with an id, a place and an asset.
class LayoutRecord : public Object, public ICleanable {
public:
    using AssetCallback = RummyUtilities::AssetCallback;

    /// A position that the settings do not give.
    static constexpr QPointF NOWHERE{std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::quiet_NaN()};

    int id() const { return _id; }
    QPointF position() const { return _position; }
    void getAsset(const AssetCallback& callback, const Value& data = {}) const { loadAsset(_record, callback, data); }

    void cleanUp() override {}

protected:
    /// Takes the entry with its id and its place. Throws when it has no place.
    void readRecord(const Value& record);
    const Value& record() const { return _record; }

    static QPointF optionalPoint(const Value& text);
    static void loadAsset(const Value& element, const AssetCallback& callback, const Value& data);

private:
    Value _record;
    int _id = 0;
    QPointF _position = NOWHERE;
};

} // namespace kardelo
