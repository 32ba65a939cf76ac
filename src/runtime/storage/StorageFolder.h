#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kardelo {

/// Whole files in the application's private folder (the setting "device/storage").
///
/// Any text will do as a name: it is escaped, so it can never lead out of the folder. Files are readable by their
/// owner only. A write is atomic, and throws when it fails.
class StorageFolder {
public:
    static bool exists(const QString& name);
    static std::optional<QByteArray> read(const QString& name);
    static void write(const QString& name, const QByteArray& bytes);
    static void remove(const QString& name);

    /// As UTF-8.
    static std::optional<QString> readText(const QString& name);
    static void writeText(const QString& name, const QString& text);

    /// Where the file of that name lies.
    static QString pathOf(const QString& name);
};

} // namespace kardelo
