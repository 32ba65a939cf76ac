/*
 * Carries an error's message with the place that threw it, and makes readable class names for
 * messages.
 */
#include "runtime/core/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace kardelo {

Error::Error(const QString& message, std::source_location where) : _message(message.toUtf8()), _where(where) {}

QString Error::stackTrace() const
{
    const QString file = QString::fromUtf8(_where.file_name()).section('/', -1);
    return QString("%1 at %2:%3").arg(message(), file, QString::number(_where.line()));
}

QString nameOfType(const std::type_info& type)
{
    // The demangler allocates with malloc, hence `free`, and returns null on failure.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const QString name = QString::fromUtf8(readable ? readable.get() : type.name());
    // Template arguments go first, since they may contain "::" themselves:
    // "kardelo::Cloneable<kardelo::PingEvent>" becomes "Cloneable".
    return name.section('<', 0, 0).section("::", -1).remove('*');
}

} // namespace kardelo
