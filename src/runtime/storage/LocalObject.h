#pragma once

#include "runtime/core/Value.h"

namespace kardelo {

/// A named set of plain keys and values that the device keeps between runs.
class LocalObject {
public:
    /// Opens the object. One that is absent starts empty, and so does one that is damaged, which is logged.
    explicit LocalObject(const QString& name);

    /// None when the key is absent.
    Value value(const QString& key) const { return _data[key]; }
    /// Writes through at once, and throws when that fails.
    void setValue(const QString& key, Value value);

private:
    QString _file;
    Value _data = Value::map();
};

} // namespace kardelo
