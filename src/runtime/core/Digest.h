#pragma once

#include <QString>

namespace kardelo {

/// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hex digits.
QString md5Hex(const QString& text);

} // namespace kardelo
