#pragma once

#include "runtime/core/Error.h"

#include <QMap>
#include <QStringList>

#include <vector>

namespace kardelo::packer {

/// A mistake in an art file. Its message begins with the file and line.
class ArtError : public Error {
public:
    using Error::Error;
};

/// One element of art after its templates, repeats and expressions were worked out.
struct Element {
    QString tag;
    QMap<QString, QString> attributes;
    QString text;
    std::vector<Element> children;
    /// The "file:line" where it was written, followed by those of the template uses that led there.
    QStringList trail;

    bool has(const QString& name) const { return attributes.contains(name); }
    QString get(const QString& name, const QString& fallback = {}) const { return attributes.value(name, fallback); }
    double number(const QString& name, double fallback = 0) const;
    void setNumber(const QString& name, double value);

    /// Removes those of the space-separated attributes that are there, and returns them.
    QMap<QString, QString> take(const QString& names);
    /// Fails on any attribute that is not among the space-separated names.
    void allowOnly(const QString& names) const;
    [[noreturn]] void fail(const QString& message) const;

    QString toXml() const;
};

QString formatNumber(double value);
QStringList words(const QString& text);

} // namespace kardelo::packer
