#pragma once

#include "runtime/core/Clock.h"
#include "support/Printers.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace kardelo {

/// The base of every fixture: a fresh application, a clock that only the test moves, and a watched log.
///
/// The test fails on any logged error that it did not take, and on any object that outlives it. The fixture is an
/// `Object`, so `this` can own listeners and callbacks.
class RuntimeTest : public testing::Test, public Object {
public:
    /// Where the wall clock starts: noon UTC on 1 March 2025.
    static constexpr Milliseconds START_TIME = 1'740'830'400'000;

    RuntimeTest();
    ~RuntimeTest() override;

    /// Lets sockets, HTTP answers and calls that are due run until all is quiet. The clock stands still.
    void settle();
    /// Moves the clock, settling after every timer on the way.
    void advance(Milliseconds duration);
    /// Moves the clock until `condition` holds. Returns false when it still does not after `limit`.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Milliseconds limit = 60'000);
    /// Tells `settle` that up to so many HTTP requests will never be answered.
    void expectUnanswered(int count) { _unanswered = count; }

    /// Takes the logged errors that contain `text`, and says whether there were any.
    [[nodiscard]] bool takeError(const QString& text);
    /// Takes every error that was logged so far.
    QStringList takeErrors() { return std::exchange(_errors, {}); }

    /// A path inside a folder that goes with the test.
    QString temporaryPath(const QString& name = {}) const { return _folder.filePath(name); }
    /// A path inside the checkout.
    static QString sourcePath(const QString& name);

private:
    QTemporaryDir _folder;
    QStringList _errors;
    int _objectsAtStart = Object::liveCount();
    int _unanswered = 0;
};

} // namespace kardelo
