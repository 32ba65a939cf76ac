/*
 * Runs scheduled calls in the order of their due times, either from a single Qt timer or by hand
 * through `advanceTo`. Both ways take the first entry of one sorted map and run it in a turn of
 * the event loop. While `manualTime` is set, both clocks are read from it and the timer is not
 * started again.
 */
#include "runtime/core/Clock.h"

#include "runtime/core/EventLoop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>

namespace kardelo {

namespace {

struct ManualTime {
    Milliseconds elapsed = 0;
    Milliseconds wallOffset = 0;
};

std::optional<ManualTime> manualTime;
quint64 lastSequence = 0;

std::map<Clock::Ticket, Callback<>>& scheduledCalls()
{
    // Never destroyed, since timers may still be stopped while the program's statics go.
    static auto* calls = new std::map<Clock::Ticket, Callback<>>;
    return *calls;
}

void runFirstCall()
{
    // The call leaves the map before it runs, so it may freely schedule or cancel others, and
    // cancelling its own ticket does nothing.
    EventLoop::runTurn([] {
        const auto call = scheduledCalls().extract(scheduledCalls().begin());
        call.mapped()();
    });
}

void setAlarm();

void onAlarm()
{
    // Calls scheduled from here on wait for the next alarm, so that input and sockets are never starved.
    const Clock::Ticket last{Clock::elapsed(), lastSequence};
    // Tickets compare by due time, then by sequence. If the alarm goes off at 100 with 7 as the
    // last sequence, a call scheduled without delay in that millisecond gets {100, 8} and waits.
    while (!scheduledCalls().empty() && scheduledCalls().begin()->first <= last)
        runFirstCall();
    setAlarm();
}

void setAlarm()
{
    // The application owns the timer and deletes it; the pointer then turns null, and a later
    // application gets a new one.
    static QPointer<QTimer> alarm;
    if (manualTime || scheduledCalls().empty() || !QCoreApplication::instance())
        return;
    if (!alarm) {
        alarm = new QTimer(QCoreApplication::instance());
        alarm->setSingleShot(true);
        alarm->setTimerType(Qt::PreciseTimer);
        alarm->callOnTimeout(&onAlarm);
    }
    constexpr Milliseconds LONGEST_SLEEP = 3'600'000;
    // An overdue call gives 0. Waking early after the longest sleep does no harm: nothing is due
    // yet, and `onAlarm` sets the alarm again.
    alarm->start(int(std::clamp<Milliseconds>(*Clock::nextDue() - Clock::elapsed(), 0, LONGEST_SLEEP)));
}

} // namespace

Milliseconds Clock::now()
{
    return manualTime ? manualTime->wallOffset + manualTime->elapsed : QDateTime::currentMSecsSinceEpoch();
}

Milliseconds Clock::elapsed()
{
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return manualTime ? manualTime->elapsed : duration_cast<milliseconds>(steady_clock::now() - start).count();
}

Clock::Ticket Clock::schedule(Milliseconds due, Callback<> callback)
{
    const Ticket ticket{due, ++lastSequence};
    scheduledCalls().emplace(ticket, std::move(callback));
    // Only a new first call changes when the alarm must go off.
    if (scheduledCalls().begin()->first == ticket)
        setAlarm();
    return ticket;
}

void Clock::cancel(Ticket ticket)
{
    scheduledCalls().erase(ticket);
}

int Clock::scheduledCount()
{
    return int(std::ranges::count_if(scheduledCalls(), [](const auto& call) { return bool(call.second); }));
}

void Clock::takeOver(Milliseconds wallTime)
{
    scheduledCalls().clear();
    manualTime = ManualTime{0, wallTime};
}

void Clock::setWallTime(Milliseconds wallTime)
{
    // With 500 elapsed, a wall time of 10000 gives an offset of 9500, and both clocks move on
    // together from there. Throws when the clock was not taken over.
    manualTime.value().wallOffset = wallTime - elapsed();
}

bool Clock::advanceTo(Milliseconds elapsed)
{
    ManualTime& time = manualTime.value();
    bool called = false;
    // The next due time is looked up afresh each round, so calls scheduled on the way are made too
    // if they fall due in time. Moving from 0 to 100, a call at 40 that asks for another 30 later
    // gets it at 70.
    for (auto due = nextDue(); due && *due <= elapsed; due = nextDue()) {
        time.elapsed = std::max(time.elapsed, *due);
        runFirstCall();
        called = true;
    }
    time.elapsed = std::max(time.elapsed, elapsed);
    return called;
}

std::optional<Milliseconds> Clock::nextDue()
{
    if (scheduledCalls().empty())
        return std::nullopt;
    return scheduledCalls().begin()->first.first;
}

void callLater(Milliseconds delay, Callback<> callback)
{
    Clock::schedule(Clock::elapsed() + std::max<Milliseconds>(delay, 0), std::move(callback));
}

void callLater(Callback<> callback)
{
    callLater(0, std::move(callback));
}

} // namespace kardelo
