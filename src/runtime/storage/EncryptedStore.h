#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kardelo {

/// The application's encrypted key-value store. Its key is made at random for each installation, and kept beside the
/// items in a file that only its owner can read.
class EncryptedStore {
public:
    /// An item that is damaged or was tampered with is logged, and reads as absent.
    static std::optional<QByteArray> item(const QString& name);
    /// Throws when the item cannot be written.
    static void setItem(const QString& name, const QByteArray& bytes);
    static void removeItem(const QString& name);
};

} // namespace kardelo
