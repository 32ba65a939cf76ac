#pragma once

#include <QByteArray>
#include <QStringList>

namespace kardelo {

/// The fonts that text formats can name. A name that was not registered, such as "Tahoma", means Noto Sans, and
/// Devanagari that a font lacks comes from Noto Sans Devanagari.
class Fonts {
public:
    /// Takes the bytes of a TrueType or OpenType file, and throws on anything else. Registering several files of one
    /// family under the same name adds their weights.
    static void registerFont(const QString& name, const QByteArray& bytes);
    static bool isRegistered(const QString& name);

    /// The families that are tried, in order, for a text in the font of that name.
    static QStringList families(const QString& name, QStringView text);
};

} // namespace kardelo
