#include "PaintedJourney.h"
#include "client/preloader/LoadingScreen.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace kardelo {

namespace {

using benchmark::State;

/// Runs a part of an iteration that is not to be measured.
void untimed(State& state, const std::function<void()>& work)
{
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

/// The yardstick: a plain copy of one picture of the screen.
void FrameCopy(State& state)
{
    QImage source(PaintedJourney::SCREEN, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage copy = source.copy();
    for (auto _ : state) {
        std::memcpy(copy.bits(), source.constBits(), size_t(source.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

void TableFullRepaint(State& state)
{
    PaintedJourney journey;
    journey.openLobby();
    journey.drawAtFullTable();
    for (auto _ : state)
        journey.paintEverything();
}

/// A card is carried to and fro over a sorted hand, so that it keeps entering and leaving groups.
void DragStep(State& state)
{
    constexpr int STEPS_ACROSS = 60;
    PaintedJourney journey;
    journey.openLobby();
    journey.drawAtFullTable();
    journey.sortBySequence();
    const QPointF from = journey.gripOf(journey.card(journey.handCards().first()));
    const QPointF to = journey.gripOf(journey.card(journey.handCards().last()));
    const auto pointAt = [&](int step) {
        return from + (to - from) * std::abs(step % (2 * STEPS_ACROSS) - STEPS_ACROSS) / STEPS_ACROSS;
    };

    journey.press(pointAt(0));
    journey.moveTo(pointAt(5));
    journey.advanceFrames();
    journey.paint();
    int step = 5;
    for (auto _ : state) {
        journey.moveTo(pointAt(++step));
        journey.paint();
    }
}

/// Each iteration sorts a hand that was newly dealt.
void SortBySequence(State& state)
{
    PaintedJourney journey;
    journey.openLobby();
    for (auto _ : state) {
        QPointF button;
        untimed(state, [&] {
            journey.drawAtFullTable();
            button = journey.centerOf(journey.table()->btnSeqSort);
        });
        journey.tap(button);
        journey.paint();
        untimed(state, [&] { journey.quitTable(); });
    }
}

/// The clock jumps from one timer to the next, and the loading screen is painted on the way.
void StartToLobby(State& state)
{
    PaintedJourney journey;
    journey.openLobby();
    for (auto _ : state) {
        untimed(state, [&] {
            journey.quit();
            journey.launch();
            journey.advance(LoadingScreen::SPLASH_TIME - 1);
            journey.paint();
        });
        journey.await("the lobby", [&] {
            journey.paint();
            return journey.isStartUpOver();
        });
    }
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    // The whole process counts, since web requests run on a thread of their own.
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

BENCHMARK(FrameCopy)->Apply(inMilliseconds);
BENCHMARK(TableFullRepaint)->Apply(inMilliseconds);
BENCHMARK(DragStep)->Apply(inMilliseconds);
BENCHMARK(SortBySequence)->Apply(inMilliseconds)->Iterations(20);
BENCHMARK(StartToLobby)->Apply(inMilliseconds)->Iterations(5);

} // namespace

} // namespace kardelo
