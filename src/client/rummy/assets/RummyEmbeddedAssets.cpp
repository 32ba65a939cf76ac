/*
 * Looks up a slot first among the classes set at run time, then in the embedded bundle.
 */
#include "client/rummy/assets/RummyEmbeddedAssets.h"

#include "runtime/art/Bundle.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

Static<QMap<QString, Ref<ClipClass>>> writtenSlots;

} // namespace

Ref<ClipClass> RummyEmbeddedAssets::get(const QString& slotName)
{
    // Tests for the key, so a slot set to empty stays empty.
    if (writtenSlots->contains(slotName))
        return writtenSlots->value(slotName);
    return Bundle::embedded()->findClass(slotName);
}

void RummyEmbeddedAssets::set(const QString& slotName, Ref<ClipClass> designClass)
{
    writtenSlots->insert(slotName, std::move(designClass));
}

} // namespace kardelo
