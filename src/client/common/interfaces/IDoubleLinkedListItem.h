#pragma once

#include "client/common/interfaces/ILinkedListItem.h"

namespace kardelo {

/// An item of a `DoubleLinkedList`.
class IDoubleLinkedListItem : public ILinkedListItem {
public:
    virtual Ref<ILinkedListItem> previous() const = 0;
    virtual void setPrevious(const Ref<ILinkedListItem>& item) = 0;
};

} // namespace kardelo
