#pragma once

#include <QByteArray>
#include <QString>

namespace kardelo {

/// The bytes of a bundle that holds one font file. It stands alone, so that a server can use it without the runtime.
inline QByteArray packFont(const QString& linkageName, const QByteArray& fontFile)
{
    return "<bundle version=\"1\"><font name=\"" + linkageName.toHtmlEscaped().toUtf8() + "\">" + fontFile.toBase64() +
           "</font></bundle>";
}

} // namespace kardelo
