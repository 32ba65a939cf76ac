#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "runtime/core/EventDispatcher.h"

namespace kardelo {

class RummyLogicalGroupController;

/// The quick judge that a group runs whenever it gains or loses a card, and by which the sequence sort weighs its
/// splits. Unlike the judge of `RummyLogicalGroupModel`, it knows the ace only as low and puts no cap on a set.
class GroupSorter : public EventDispatcher, public ICleanable {
public:
    explicit GroupSorter(const Ref<RummyLogicalGroupController>& group);

    /// Sets the group's level. Does nothing without an open joker.
    virtual void groupDirtyListener();
    void cleanUp() override {}

private:
    WeakRef<RummyLogicalGroupController> _group;
};

} // namespace kardelo
