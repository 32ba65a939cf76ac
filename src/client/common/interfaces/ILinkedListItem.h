#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "runtime/core/Ref.h"

namespace kardelo {

/// An item of a `LinkedListBase`, which carries its own link. Whoever implements it is an `Object` as well.
///
/// The list owns its items, so an item keeps its links as `WeakRef`s.
class ILinkedListItem : public ICleanable {
public:
    virtual Ref<ILinkedListItem> next() const = 0;
    virtual void setNext(const Ref<ILinkedListItem>& item) = 0;
    /// A copy without links.
    virtual Ref<ILinkedListItem> clone() const = 0;
    virtual QString toString() const = 0;
};

} // namespace kardelo
