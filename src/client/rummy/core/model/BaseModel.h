#pragma once

#include "client/rummy/core/utils/LinkedList.h"
#include "runtime/core/Ref.h"

namespace kardelo {

/// The base of the hand's, the groups' and the cards' models: a node with an ordered list of children.
class BaseModel : public Object {
public:
    void appendChild(const Ref<BaseModel>& child) { _children.append(child); }
    void insertAtPos(const Ref<BaseModel>& child, int pos) { _children.insertAtPos(child, pos); }
    virtual void remove(const Ref<BaseModel>& child) { _children.remove(child); }
    void removeAtPos(int pos) { remove(getChildAtPos(pos)); }

    /// Empty past the end.
    Ref<BaseModel> getChildAtPos(int pos) const { return _children.getAtPos(pos); }
    int getNumChildren() const { return _children.getSize(); }
    const LinkedList<Ref<BaseModel>>& children() const { return _children; }

    /// Lets go of the children, without destroying them.
    void destroy() { _children.destroy(); }

private:
    LinkedList<Ref<BaseModel>> _children;
};

} // namespace kardelo
