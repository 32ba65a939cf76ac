/*
 * Passes each log line to one shared sink, or to standard error when none is set.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <utility>

namespace kardelo {

namespace {

Log::Sink currentSink;

void write(Log::Level level, const QString& line)
{
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

} // namespace

void Log::info(const QString& line)
{
    write(Level::Info, line);
}

void Log::error(const QString& line)
{
    write(Level::Error, line);
}

Log::Sink Log::setSink(Sink sink)
{
    // Handing back the former sink lets the caller restore it later.
    return std::exchange(currentSink, std::move(sink));
}

} // namespace kardelo
