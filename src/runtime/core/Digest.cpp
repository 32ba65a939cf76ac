/*
 * Encodes the text before hashing, because MD5 works on bytes, not characters.
 */
#include "runtime/core/Digest.h"

#include <QCryptographicHash>

namespace kardelo {

QString md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace kardelo
