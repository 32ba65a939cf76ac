#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

#include <QStringView>

namespace kardelo {

/// The display container: children from bottom (index 0) to top, over a drawing of its own.
/// A bad index, a missing child and an object that is not a child all throw.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Adding takes the child from its old parent. It is handed back: `_icon = addChild(make<Bitmap>())`.
    void addChild(const Ref<DisplayObject>& child);
    template<class T>
    Ref<T> addChild(const Ref<T>& child)
    {
        addChild(Ref<DisplayObject>(child));
        return child;
    }
    void addChildAt(const Ref<DisplayObject>& child, int index);
    void removeChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return int(_children.size()); }
    /// A copy, so the children may be changed while it is walked.
    std::vector<Ref<DisplayObject>> children() const { return _children; }
    Ref<DisplayObject> getChildAt(int index) const;
    /// The lowest child of that name; empty when there is none.
    Ref<DisplayObject> getChildByName(QStringView name) const;
    Ref<DisplayObject> getChildByName(const QString& name) const { return getChildByName(QStringView(name)); }
    int getChildIndex(const Ref<DisplayObject>& child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
    /// True for this object itself and for everything below it, at any depth.
    bool contains(const Ref<DisplayObject>& object) const;

    /// A descendant by its dotted path: `child<TextField>("chat_box.chatInputTxt")`. Throws when it is missing or of
    /// another class.
    template<class T = DisplayObject>
    Ref<T> child(const QString& path) const
    {
        auto found = findChild<T>(path);
        if (!found)
            throwNoChild(path, typeid(T));
        return found;
    }

    /// As `child`, but empty where that would throw.
    template<class T = DisplayObject>
    Ref<T> findChild(const QString& path) const
    {
        return descendant(path).template as<T>();
    }

    /// When off, taps on the children count as taps on this object.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// Switches the pointer input of the object and of its children together.
    void setInputEnabled(bool enabled);

    Graphics& graphics();

    const Content* content() const override { return _graphics.get(); }
    std::span<const Ref<DisplayObject>> childSpan() const override { return _children; }

private:
    Ref<DisplayObject> descendant(const QString& path) const;
    [[noreturn]] void throwNoChild(const QString& path, const std::type_info& wanted) const;
    void checkIndex(int index, int count) const;
    void detach(DisplayObject& child);
    static void announceAdded(DisplayObject& object);
    static void announceRemoved(DisplayObject& object);

    std::vector<Ref<DisplayObject>> _children;
    std::unique_ptr<Graphics> _graphics;
    bool _mouseChildren = true;
};

} // namespace kardelo
