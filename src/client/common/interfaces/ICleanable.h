#pragma once

namespace kardelo {

/// Something that lets go of its listeners, children and timers when its owner is about to drop it.
class ICleanable {
public:
    virtual ~ICleanable() = default;

    virtual void cleanUp() = 0;
};

} // namespace kardelo
