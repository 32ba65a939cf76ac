#pragma once

#include <QStringList>

namespace kardelo {

/// The settings file: hosts, keys, ids and the simulated device. config/kardelo.ini documents every key.
///
/// A key is "section/name", and a value may contain another as ${section/name}. Whatever was neither loaded nor set
/// has the value of the copy of that file in the application's folder. Asking for an unknown key throws.
class Configuration {
public:
    /// Throws when the file cannot be read or has a line that makes no sense.
    static void load(const QString& path);
    static void set(const QString& key, const QString& value);

    static QString text(const QString& key);
    static int number(const QString& key);
    /// True for "true".
    static bool flag(const QString& key);
    /// The items of a comma-separated value.
    static QStringList list(const QString& key);
};

} // namespace kardelo
