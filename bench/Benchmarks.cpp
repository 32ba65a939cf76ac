#include "PaintedJourney.h"
#include "client/preloader/LoadingScreen.h"
#include "client/rummy/core/view/FloatingGroupView.h"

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

/// A card is carried to and fro along the top row of a sorted hand, so that it keeps entering and leaving groups.
void DragStep(State& state)
{
    constexpr int STEPS_ACROSS = 60;
    PaintedJourney journey;
    journey.openLobby();
    journey.drawAtFullTable();
    journey.sortBySequence();
    const auto card = journey.card(journey.handCards().first());
    const QPointF start = journey.gripOf(card);
    const QPointF stride(PaintedJourney::SCREEN.width() / 2.0 / STEPS_ACROSS, 0);
    int step = 0;
    const auto moveOn = [&] {
        journey.moveTo(start + stride * (STEPS_ACROSS - std::abs(++step % (2 * STEPS_ACROSS) - STEPS_ACROSS)));
    };

    // A drag begins on the frame after the pointer has left its place.
    journey.press(start);
    while (step < STEPS_ACROSS / 2) {
        moveOn();
        journey.advanceFrames();
    }
    EXPECT_TRUE(card->parent().as<FloatingGroupView>()) << "The card is not being dragged";
    journey.paint();

    for (auto _ : state) {
        moveOn();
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
