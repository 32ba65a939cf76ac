#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <source_location>
#include <typeinfo>

namespace kardelo {

/// What the runtime and the game throw. It is always safe to catch one and carry on.
class Error : public std::exception {
public:
    explicit Error(const QString& message, std::source_location where = std::source_location::current());

    QString message() const { return QString::fromUtf8(_message); }
    /// The message, followed by the file and line that threw it.
    QString stackTrace() const;
    const char* what() const noexcept override { return _message.constData(); }

private:
    QByteArray _message;
    std::source_location _where;
};

/// The name of a class without its namespaces, such as "Sprite".
QString nameOfType(const std::type_info& type);

} // namespace kardelo
