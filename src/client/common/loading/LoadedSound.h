#pragma once

#include "runtime/core/Object.h"

#include <QByteArray>

namespace kardelo {

/// A sound that came inside a downloaded movie.
class LoadedSound : public Object {
public:
    explicit LoadedSound(QByteArray bytes) : _bytes(std::move(bytes)) {}

    /// The sound file.
    const QByteArray& bytes() const { return _bytes; }

private:
    QByteArray _bytes;
};

} // namespace kardelo
