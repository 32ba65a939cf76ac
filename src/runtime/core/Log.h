#pragma once

#include <QString>

#include <functional>

namespace kardelo {

/// The one road of every log line. Lines go to standard error unless a sink takes them.
class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, const QString&)>;

    static void info(const QString& line);
    static void error(const QString& line);

    /// Returns the sink that was there. An empty sink means standard error.
    static Sink setSink(Sink sink);
};

} // namespace kardelo
