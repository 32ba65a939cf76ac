#pragma once

#include "client/rummy/externals/Communicator.h"

namespace kardelo {

class Popup;

/// One group of the listeners of `SFSEventsHandler`. A subclass starts listening in its constructor.
class HandlerConcern : public Object {
protected:
    using PopupMaker = std::function<Ref<Popup>()>;

    /// Hears the hub's events of one type, with a method of the subclass or with a lambda.
    template<class Owner, class Handler>
    static void listen(const QString& type, Owner* owner, Handler handler)
    {
        Communicator::getInstance()->addEventListener(type, owner, handler);
    }

    /// During start-up a popup has neither its art nor its texts, so these make it only when the lobby is ready.
    /// The maker must therefore capture by value.
    void queuePopup(PopupMaker maker) { addPopup(std::move(maker), false); }
    void showPopup(PopupMaker maker) { addPopup(std::move(maker), true); }

private:
    void addPopup(PopupMaker maker, bool immediate);
};

} // namespace kardelo
