/*
 * Packs a discard offer into a `Value` for an event and unpacks it again. Both directions must
 * keep the same order: x, y, width, height.
 */
#include "client/rummy/coreextensions/rummygame/DiscardOffer.h"

namespace kardelo {

Value DiscardOffer::toValue() const
{
    auto data = Value::map({{"card", card}});
    if (rect)
        data.set("rect", Value::list({rect->x(), rect->y(), rect->width(), rect->height()}));
    return data;
}

DiscardOffer DiscardOffer::fromValue(const Value& data)
{
    DiscardOffer offer{.card = data["card"].as<KardeloCardView>()};
    // Without a list, `rect` stays empty.
    if (const Value rect = data["rect"]; rect.isList())
        offer.rect.emplace(rect[0].toNumber(), rect[1].toNumber(), rect[2].toNumber(), rect[3].toNumber());
    return offer;
}

} // namespace kardelo
