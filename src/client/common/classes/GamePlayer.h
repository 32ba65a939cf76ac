#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "runtime/core/EventDispatcher.h"

namespace kardelo {

/// The base of the local player's record.
class GamePlayer : public EventDispatcher, public ITimerListener {
public:
    explicit GamePlayer(QString id) : _id(std::move(id)) {}

    /// The id given at construction; for an Android guest, the login id that is stored on the device.
    QString id() const;
    virtual QString name() const { return {}; }
    virtual QString firstName() const { return {}; }
    virtual QString lastName() const { return {}; }
    virtual QString amfBatchCredentials() const { return {}; }

    void timerListener(Milliseconds) override {}

protected:
    QString _id;
};

} // namespace kardelo
