/*
 * Passes the client's frames on at once, but queues the server's frames and delivers each after a
 * random delay. Every queued frame gets its own timer, and each timer sends the oldest frame, so
 * the order holds. Observers hear extension messages just before delivery.
 */
#include "faults/monkey/SlowLink.h"

#include "localserver/web/WebServices.h"
#include "runtime/room/Frame.h"
#include "runtime/room/Operations.h"

namespace kardelo {

SlowLink::SlowLink(TestServer& server, unsigned seed) : _relay(server.roomPort()), _chance(seed)
{
    server.web().setRoomServer(_relay.port(), server::RoomService::ZONE);
    _relay.toServer = [this](const QByteArray& frame) {
        report(frame, onRequest);
        return frame;
    };
    _relay.toClient = [this](const QByteArray& frame) {
        holdBack(frame);
        return std::nullopt;
    };
}

void SlowLink::holdBack(const QByteArray& frame)
{
    _held.push_back(frame);
    // Never earlier than the frame before: if that is due at 1300 ms, one drawn for 1150 also
    // waits until 1300.
    _lastDue = std::max(_lastDue, Clock::elapsed() + drawDelay());
    Clock::schedule(_lastDue, {this, &SlowLink::passOldest});
}

void SlowLink::passOldest()
{
    report(_held.front(), onResponse);
    _relay.sendToClient(_held.front());
    _held.pop_front();
}

Milliseconds SlowLink::drawDelay()
{
    constexpr int LONGEST_STALL = 8000;
    // A new lag stays for later frames, whereas a stall is drawn for a single one.
    if (_chance.percent(3))
        _lag = _chance.pick<int>({1, 60, 60, 300, 1000, 3000});
    return _chance.below(_chance.percent(2) ? LONGEST_STALL : _lag);
}

void SlowLink::report(const QByteArray& frame, const std::vector<Observer>& observers)
{
    const TypedObject message = room::frame::decode(frame);
    if (message.getText("op") != room::operation::EXTENSION)
        return;
    for (const Observer& observer : observers)
        observer(message.getText("command"), message.getObject("parameters"));
}

} // namespace kardelo
