/*
 * Keeps an ordered list of children together with their links back to the parent, and tells
 * objects when they enter or leave the stage. Adding detaches from the old parent, inserts and
 * then announces; removing announces while the child is still attached and then detaches.
 * Listeners may change the tree during either, so parent and index are checked again after they
 * have run.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Stage.h"

namespace kardelo {

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    for (const auto& child : _children) {
        if (child)
            child->_parent = nullptr;
    }
}

void Sprite::addChild(const Ref<DisplayObject>& child)
{
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(const Ref<DisplayObject>& child, int index)
{
    // The caller's reference may be one that a listener below overwrites.
    const Ref<DisplayObject> added = &*child;
    checkIndex(index, numChildren() + 1);
    // With 3 children, adding one of them again at index 3 moves it to 2, the top place, since
    // setChildIndex takes no index past the last child.
    if (added->_parent == this)
        return setChildIndex(added, std::min(index, numChildren() - 1));
    // Checked before the child leaves its old parent, so a refusal changes nothing.
    if (added->dependsOn(*this))
        throw Error(added->path() + " cannot be added to itself, to one of its children or to its mask");

    added->removeFromParent();
    // A listener may have given it yet another parent on its way out.
    if (added->_parent)
        added->parent()->detach(*added);
    // The list may have shrunk since the index was checked, as when listeners removed other
    // children.
    _children.insert(_children.begin() + std::min(index, numChildren()), added);
    added->_parent = this;
    invalidate();
    if (stage())
        announceAdded(*added);
}

void Sprite::removeChild(const Ref<DisplayObject>& child)
{
    removeChildAt(getChildIndex(child));
}

Ref<DisplayObject> Sprite::removeChildAt(int index)
{
    const Ref<DisplayObject> child = getChildAt(index);
    // Focus inside the departing branch is dropped while the branch is still attached.
    if (const auto root = stage()) {
        if (const auto branch = child.as<Sprite>(); branch ? branch->contains(root->focus()) : child == root->focus())
            root->setFocus(nullptr);
        announceRemoved(*child);
    }
    // A listener may already have moved or removed the child; its new parent then keeps it.
    if (child->_parent == this)
        detach(*child);
    return child;
}

void Sprite::removeChildren()
{
    for (const auto& child : children()) {
        if (child->_parent == this)
            removeChild(child);
    }
}

// Callers hold a reference of their own, since erasing may drop the last one in the tree.
void Sprite::detach(DisplayObject& child)
{
    child._parent = nullptr;
    std::erase(_children, &child);
    invalidate();
}

// Listeners may rebuild the tree while the news goes down it; the flag lets each object hear it exactly once.
void Sprite::announceAdded(DisplayObject& object)
{
    if (!object.stage())
        return;
    if (!std::exchange(object._wasAnnouncedOnStage, true))
        object.dispatchEvent(Event(ADDED_TO_STAGE));
    for (const auto& child : std::vector(object.childSpan().begin(), object.childSpan().end()))
        announceAdded(*child);
}

void Sprite::announceRemoved(DisplayObject& object)
{
    if (std::exchange(object._wasAnnouncedOnStage, false))
        object.dispatchEvent(Event(REMOVED_FROM_STAGE));
    // The copy keeps the walk valid when listeners change the list; a child that has left
    // meanwhile is skipped.
    for (const auto& child : std::vector(object.childSpan().begin(), object.childSpan().end())) {
        if (child->_parent == &object)
            announceRemoved(*child);
    }
}

Ref<DisplayObject> Sprite::getChildAt(int index) const
{
    checkIndex(index, numChildren());
    return _children[index];
}

Ref<DisplayObject> Sprite::getChildByName(QStringView name) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

int Sprite::getChildIndex(const Ref<DisplayObject>& child) const
{
    if (child->_parent != this)
        throw Error(child->path() + " is not a child of " + path());
    return int(std::ranges::find(_children, child) - _children.begin());
}

void Sprite::setChildIndex(const Ref<DisplayObject>& child, int index)
{
    checkIndex(index, numChildren());
    const auto from = _children.begin() + getChildIndex(child);
    const auto to = _children.begin() + index;
    // From A B C D, moving A to 2 gives B C A D and moving D to 1 gives A D B C; the others keep
    // their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (from != to)
        invalidate();
}

void Sprite::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second)
{
    std::swap(_children[getChildIndex(first)], _children[getChildIndex(second)]);
    invalidate();
}

bool Sprite::contains(const Ref<DisplayObject>& object) const
{
    const DisplayObject* ancestor = object.get();
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent.get();
    return ancestor != nullptr;
}

void Sprite::setInputEnabled(bool enabled)
{
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

Graphics& Sprite::graphics()
{
    if (!_graphics)
        _graphics = std::make_unique<Graphics>(*this);
    return *_graphics;
}

Ref<DisplayObject> Sprite::descendant(const QString& path) const
{
    // The path is taken one name at a time: `a.b.c` looks for `b.c` inside `a`, which has to be a
    // Sprite.
    const qsizetype dot = path.indexOf('.');
    if (dot < 0)
        return getChildByName(path);
    const auto branch = getChildByName(QStringView(path).left(dot)).as<Sprite>();
    return branch ? branch->descendant(path.mid(dot + 1)) : nullptr;
}

void Sprite::throwNoChild(const QString& childPath, const std::type_info& wanted) const
{
    if (const auto found = descendant(childPath))
        throw Error(QString("%1 is a %2, not a %3").arg(found->path(), found->className(), nameOfType(wanted)));
    throw Error(QString("%1 has no child \"%2\"").arg(path(), childPath));
}

void Sprite::checkIndex(int index, int count) const
{
    // `count` itself is out of range, which is why addChildAt passes one more than the number of
    // children, to allow the place on top.
    if (index < 0 || index >= count)
        throw Error(QString("%1 has no child index %2").arg(path()).arg(index));
}

} // namespace kardelo
