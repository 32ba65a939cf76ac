#pragma once

#include <functional>

namespace kardelo {

/// The door through which the outside (input, timers, sockets) enters the application.
class EventLoop {
public:
    /// Runs one turn: logs whatever escapes `work`, and afterwards destroys the objects that were released.
    /// Every Qt signal or window event that reaches an `Object` goes through here.
    static void runTurn(const std::function<void()>& work);

    /// Exists while another thread works on an answer, so that a test can tell when everything has arrived.
    class PendingAnswer {
    public:
        PendingAnswer();
        PendingAnswer(const PendingAnswer&) = delete;
        ~PendingAnswer();
    };
    static int pendingAnswerCount();
};

} // namespace kardelo
