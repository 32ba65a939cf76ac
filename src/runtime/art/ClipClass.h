#pragma once

#include "runtime/core/Ref.h"

#include <QString>

#include <functional>

namespace kardelo {

class DisplayObject;
class MovieClip;

/// A designed class: a named factory of one clip or button. It keeps working after its bundle was unloaded.
class ClipClass : public Object {
public:
    using Factory = std::function<Ref<DisplayObject>()>;

    ClipClass(QString name, Factory factory) : _name(std::move(name)), _factory(std::move(factory)) {}

    /// The linkage name.
    const QString& name() const { return _name; }

    /// A new instance, whatever its kind.
    Ref<DisplayObject> instantiate() const { return _factory(); }

    /// A new instance as a `T`; throws when the class makes something else.
    template<class T = MovieClip>
    Ref<T> create() const
    {
        return instantiate().template cast<T>();
    }

private:
    QString _name;
    Factory _factory;
};

} // namespace kardelo
